#pragma once
// Window geometry is designed in twips; the screen is taken at 15 twips to a
// pixel everywhere in the program.

#include <QFont>
#include <QRect>
#include <cmath>

class QWidget;

namespace twips {

constexpr int kPerPixel = 15;

inline int px(double tw)
{
    return int(std::lround(tw / kPerPixel));
}

inline double tw(int pixels)
{
    return double(pixels) * kPerPixel;
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Places a control at Left, Top, Width, Height given in twips.
void place(QWidget *w, double left, double top, double width, double height);
void move(QWidget *w, double left, double top);

double left(const QWidget *w);
double top(const QWidget *w);
double width(const QWidget *w);
double height(const QWidget *w);

// The designed fonts name point sizes; "Verdana" falls back to the system sans.
inline QFont font(const QString &family, double points, bool bold = false, bool underline = false)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

inline QFont verdana(double points, bool bold = false, bool underline = false)
{
    return font(QStringLiteral("Verdana"), points, bold, underline);
}

// The designed system font of the dialogs and small windows.
inline QFont sansSerif(double points, bool bold = false)
{
    return font(QStringLiteral("MS Sans Serif"), points, bold);
}

} // namespace twips

#pragma once
// Window geometry is designed in twips; the screen is taken at 15 twips to a
// pixel everywhere in the program.

#include <QFont>
#include <QRect>
#include <QWidget>
#include <cmath>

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
inline void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(rect(left, top, width, height));
}

inline void move(QWidget *w, double left, double top)
{
    w->move(px(left), px(top));
}

inline double left(const QWidget *w) { return tw(w->x()); }
inline double top(const QWidget *w) { return tw(w->y()); }
inline double width(const QWidget *w) { return tw(w->width()); }
inline double height(const QWidget *w) { return tw(w->height()); }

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

} // namespace twips

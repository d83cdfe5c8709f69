#pragma once
// Small widgets the designed windows are built from: labels that act as
// links or take clicks, and colour helpers.

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

// A label that reports clicks.  As a link it shows the hand pointer and is
// underlined.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text = QString(), QWidget *parent = nullptr)
        : QLabel(text, parent)
    {
    }

    void setLink(bool link)
    {
        setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QFont f = font();
        f.setUnderline(link);
        setFont(f);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

namespace colours {
inline const QColor purple{74, 29, 180};
inline const QColor buttonGrey{224, 224, 224};
inline const QColor lightYellow{255, 255, 192};

// Background and text colours of a widget, filled in.
inline void paint(QWidget *w, const QColor &background, const QColor &text = QColor())
{
    QPalette p = w->palette();
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Button, background);
        w->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
    }
    w->setPalette(p);
}
} // namespace colours

#include "platform/Twips.h"
#include <QLineEdit>

namespace controls {

// A bold caption placed in twips.
inline QLabel *boldLabel(const QString &text, QWidget *parent, double l, double t, double w, double h)
{
    auto *label = new QLabel(text, parent);
    label->setFont(twips::verdana(8.25, true));
    twips::place(label, l, t, w, h);
    return label;
}

// A box of the querent's details, "aa" at design.  Filled from code, it
// shows the start of a text wider than itself.
inline QLineEdit *querentBox(QWidget *parent, double l, double t, double w, double h)
{
    auto *box = new QLineEdit(QStringLiteral("aa"), parent);
    box->setFont(twips::verdana(8.25));
    twips::place(box, l, t, w, h);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    return box;
}

} // namespace controls

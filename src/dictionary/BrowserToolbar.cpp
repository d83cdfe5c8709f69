/*
 * Draws each toolbar picture in code and turns the toolbar's buttons into commands. draw paints a
 * 48 x 48 canvas for a key, and picture marks it as double density so it shows at 24 x 24.
 * addButtons adds one action per key in kKeys order, storing the key as the action's data and
 * object name. It also routes every triggered action of the toolbar to TB_ButtonClick, which hands
 * a known key to frmIstrelleMain's runCommand.
 */
#include "dictionary/BrowserToolbar.h"
#include "dictionary/frmIstrelleMain.h"
#include "platform/Controls.h"
#include "shell/Icons.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>

namespace {

// Arrows, a stop sign, a turning arrow, a house and a magnifying glass, in
// the program's violet, on 24 x 24 pixels (drawn at twice that size).
QPixmap draw(const QString &key)
{
    // Painted at twice the toolbar's 24-pixel icon size; picture() sets the ratio that brings it
    // back down.
    const int s = 48;
    QPixmap pixmap = icons::canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor &ink = colours::purple;
    QPen pen(ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // The path is a left-pointing arrow, tip at (6, 24); Forward reuses it, mirrored.
    if (key == QLatin1String("Back") || key == QLatin1String("Forward")) {
        QPainterPath arrow;
        arrow.moveTo(6, 24);
        arrow.lineTo(22, 8);
        arrow.lineTo(22, 17);
        arrow.lineTo(42, 17);
        arrow.lineTo(42, 31);
        arrow.lineTo(22, 31);
        arrow.lineTo(22, 40);
        arrow.closeSubpath();
        // x' = 48 - x mirrors about the vertical middle: the tip at x 6 lands at 42, so the arrow
        // points right.
        if (key == QLatin1String("Forward"))
            p.setTransform(QTransform(-1, 0, 0, 1, s, 0));
        p.setPen(QPen(ink.darker(130), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPath(arrow);
    } else if (key == QLatin1String("Stop")) {
        QPolygonF octagon;
        // Eight corners, 45 degrees apart on a radius of 20 about (24, 24), starting at 22.5
        // degrees so the top, bottom and sides are flat edges; i = 0 gives about (42.5, 31.7).
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45 * i) * M_PI / 180;
            octagon << QPointF(24 + 20 * std::cos(a), 24 + 20 * std::sin(a));
        }
        p.setPen(QPen(QColor(0x8c, 0x10, 0x10), 2.5));
        p.setBrush(QColor(0xd2, 0x22, 0x22));
        p.drawPolygon(octagon);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(16, 16, 32, 32);
        p.drawLine(32, 16, 16, 32);
    } else if (key == QLatin1String("Refresh")) {
        p.setPen(QPen(QColor(0x1f, 0x7a, 0x3a), 6, Qt::SolidLine, Qt::FlatCap));
        // Angles are in sixteenths of a degree: the ring starts at 100 degrees, just left of the
        // top, and sweeps 290 degrees counter-clockwise, leaving a gap at the upper right; the
        // arrowhead below sits on the 100-degree end.
        p.drawArc(QRectF(9, 9, 30, 30), 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x7a, 0x3a));
        p.drawPolygon(QPolygonF{QPointF(20, 2), QPointF(32, 11), QPointF(19, 18)});
    } else if (key == QLatin1String("Home")) {
        // The house's body is filled pale and outlined with the 6-pixel violet pen set at the
        // start.
        p.setBrush(QColor(0xe8, 0xe0, 0xfa));
        p.drawPolygon(QPolygonF{QPointF(11, 22), QPointF(11, 42), QPointF(37, 42), QPointF(37, 22)});
        p.setBrush(ink);
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF{QPointF(4, 24), QPointF(24, 6), QPointF(44, 24)});
        p.setBrush(ink);
        p.drawRect(QRectF(20, 30, 8, 12));
    } else if (key == QLatin1String("Search")) {
        p.setBrush(QColor(0xe8, 0xf2, 0xff));
        p.drawEllipse(QPointF(20, 20), 13, 13);
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x10), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(30, 30, 42, 42);
    }
    // Painting must finish before the pixmap is handed back.
    p.end();
    return pixmap;
}

} // namespace

// An unknown key gives the canvas with nothing drawn on it.
QIcon browsertoolbar::picture(const QString &key)
{
    QPixmap pixmap = draw(key);
    // Without this ratio the 48-pixel picture would fill twice the 24 x 24 icon size set in
    // addButtons.
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

QList<QAction *> browsertoolbar::addButtons(QToolBar *TB)
{
    TB->setIconSize(QSize(24, 24));
    TB->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QList<QAction *> buttons;
    for (const QString &key : kKeys) {
        QAction *a = TB->addAction(picture(key), key);
        // The key in data is what TB_ButtonClick compares; the caption shows the same key.
        a->setData(key);
        a->setObjectName(key);
        buttons << a;
    }
    // Tall enough for a picture and its caption.
    TB->setFixedHeight(std::max(TB->height(), TB->sizeHint().height()));
    // The lambda captures nothing and runs for any action the toolbar triggers; TB_ButtonClick
    // filters by key.
    QObject::connect(TB, &QToolBar::actionTriggered, TB, [](QAction *a) { TB_ButtonClick(a); });
    return buttons;
}

void browsertoolbar::TB_ButtonClick(QAction *Button)
{
    // Any other key does nothing, and loads nothing.
    if (Button && kKeys.contains(Button->data().toString()))
        form<frmIstrelleMain>().runCommand(Button->data().toString());
}

/*
 * Draws the program and tool icons with QPainter onto transparent square pixmaps instead of
 * loading image files. Each picture is drawn on a 32-unit grid and scaled to the requested size,
 * so program(64) draws the same shapes at twice the scale. star builds the five-pointed stars used
 * by the program icon and by the tarot-terms icon.
 */
#include "shell/Icons.h"
#include "platform/Controls.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The path alternates outer and inner radius over 2 × points vertices, starting straight up at
// -π/2 and stepping π/points: five points give ten vertices 36 degrees apart.
QPainterPath star(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QPixmap icons::canvas(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap icons::program(int size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on the 32-unit grid; a size of 16 halves them.
    p.scale(size / 32.0, size / 32.0);
    QRadialGradient ball(QPointF(13, 11), 16);
    ball.setColorAt(0, QColor(200, 190, 255));
    ball.setColorAt(1, colours::purple);
    p.setBrush(ball);
    p.setPen(QPen(QColor(40, 10, 100), 1));
    p.drawEllipse(QRectF(3, 1, 26, 26));
    p.setBrush(QColor(150, 100, 40));
    p.drawRoundedRect(QRectF(8, 26, 16, 5), 2, 2);
    p.setBrush(QColor(255, 230, 90));
    p.setPen(Qt::NoPen);
    p.drawPath(star(QPointF(16, 14), 8, 3.4, 5));
    return pm;
}

QPixmap icons::tool(int index, int size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // Indexes 0 and 2 share the open book and differ only in page colour and emblem; index 3 and
    // any other value fall through to the three-card fan.
    switch (index) {
    case 0: // psychic terms: an open book with an eye
    case 2: // tarot terms: an open book with a star
        p.setPen(QPen(QColor(60, 30, 10), 1));
        p.setBrush(index == 0 ? QColor(120, 200, 255) : QColor(255, 200, 120));
        p.drawRect(QRectF(2, 6, 13, 20));
        p.drawRect(QRectF(17, 6, 13, 20));
        p.setBrush(colours::purple);
        if (index == 0) {
            p.drawEllipse(QRectF(19, 12, 9, 6));
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(22, 13.5, 3, 3));
        } else {
            p.drawPath(star(QPointF(23.5, 16), 5, 2, 5));
        }
        break;
    case 1: // ability test: a question mark in a circle
        p.setBrush(QColor(0, 160, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
        break;
    default: // tarot reading: a fan of three cards
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(16, 28);
            // Each card turns about the point (16, 28) near the bottom centre, by -20, 0 and 20
            // degrees, and only the middle card is gold.
            p.rotate(-20 + 20 * i);
            p.setPen(QPen(QColor(80, 60, 0), 1));
            p.setBrush(i == 1 ? QColor(255, 220, 100) : QColor(180, 60, 60));
            p.drawRoundedRect(QRectF(-6, -24, 12, 20), 2, 2);
            p.restore();
        }
        break;
    }
    return pm;
}

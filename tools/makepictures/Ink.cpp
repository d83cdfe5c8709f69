/*
 * Carries out the Ink drawing calls on the shared painter in one of two manners, and supplies path
 * builders and fitted lettering. Each Ink method saves the painter, sets its pen, brush, clip or
 * transform for the manner, draws, and restores, so the calls can come in any order without one
 * leaking state into the next. colour maps each Role to a fixed colour per manner and also gives
 * the woodcut its dark outline colour. The geo functions only build QPainterPaths in the caller's
 * coordinates and draw nothing. lettering::fitted turns text into a path, scales and places it in
 * a box, then paints it.
 */
#include "Ink.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The woodcut table returns from inside its switch, so the painted table is reached only when the
// manner is not woodcut; the final black is reached only for a value outside the enum.
QColor Ink::colour(Role r) const
{
    if (woodcut()) {
        switch (r) {
        case Role::Gold: return QColor(0xE8, 0xB5, 0x3A);
        case Role::Red: return QColor(0xC2, 0x3B, 0x22);
        case Role::Blue: return QColor(0x3A, 0x6E, 0xB5);
        case Role::Green: return QColor(0x6B, 0x9A, 0x4A);
        case Role::Skin: return QColor(0xF3, 0xCF, 0xA6);
        case Role::White: return QColor(0xF6, 0xEE, 0xD8);
        case Role::Grey: return QColor(0xB8, 0xB1, 0x9C);
        case Role::Dark: return QColor(0x1E, 0x1A, 0x16);
        case Role::Brown: return QColor(0xA8, 0x5A, 0x2E);
        case Role::Purple: return QColor(0x3A, 0x6E, 0xB5);
        case Role::Sky: return QColor(0x8F, 0xB8, 0xD8);
        case Role::Orange: return QColor(0xE0, 0x7A, 0x2A);
        }
    }
    switch (r) {
    case Role::Gold: return QColor(0xE6, 0xB4, 0x3C);
    case Role::Red: return QColor(0xB8, 0x30, 0x2A);
    case Role::Blue: return QColor(0x2F, 0x5D, 0xA8);
    case Role::Green: return QColor(0x4E, 0x8A, 0x3A);
    case Role::Skin: return QColor(0xF1, 0xC7, 0x9B);
    case Role::White: return QColor(0xF8, 0xF4, 0xEA);
    case Role::Grey: return QColor(0x9A, 0xA0, 0xAA);
    case Role::Dark: return QColor(0x2A, 0x28, 0x33);
    case Role::Brown: return QColor(0x7A, 0x4B, 0x25);
    case Role::Purple: return QColor(0x6B, 0x3F, 0x8F);
    case Role::Sky: return QColor(0x7F, 0xB2, 0xE0);
    case Role::Orange: return QColor(0xE8, 0x7D, 0x22);
    }
    return Qt::black;
}

// Woodcut fills flat and outlines in Dark at lineWidth. Painted runs a gradient along the bounding
// box's diagonal, lighter at the top-left and darker at the bottom-right, and outlines in a much
// darker shade of the fill itself.
void Ink::shape(const QPainterPath &path, const QColor &fill) const
{
    p.save();
    if (woodcut()) {
        p.setBrush(fill);
        p.setPen(QPen(colour(Role::Dark), lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        const QRectF b = path.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, fill.lighter(135));
        g.setColorAt(0.45, fill);
        g.setColorAt(1, fill.darker(135));
        p.setBrush(g);
        p.setPen(QPen(fill.darker(230), lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.drawPath(path);
    p.restore();
}

// Each manner draws the same path more than once, widest first. In woodcut the Dark underlay is
// wider by twice lineWidth, leaving a 1.25 rim on each side: width 2 gives an underlay of 4.5. In
// painted, a darker underlay and the body are followed by a thin highlight at 35% of the width.
void Ink::stroke(const QPainterPath &path, qreal width, const QColor &c) const
{
    p.save();
    p.setBrush(Qt::NoBrush);
    if (woodcut()) {
        p.setPen(QPen(colour(Role::Dark), width + 2 * lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    } else {
        p.setPen(QPen(c.darker(200), width + 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(c.lighter(140), width * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Nudging the highlight up and to the left by 18% of the width makes it read as a sheen on
        // the upper side; restore undoes the translate.
        p.translate(-width * 0.18, -width * 0.18);
        p.drawPath(path);
    }
    p.restore();
}

// A negative width, the declared default, means the manner's lineWidth; painted uses a fixed dark
// colour rather than Dark.
void Ink::outline(const QPainterPath &path, qreal width) const
{
    p.save();
    p.setBrush(Qt::NoBrush);
    const QColor c = woodcut() ? colour(Role::Dark) : QColor(0x3A, 0x2A, 0x20);
    p.setPen(QPen(c, width < 0 ? lineWidth() : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void Ink::hatch(const QPainterPath &area, qreal angleDegrees, qreal spacing) const
{
    p.save();
    // Intersecting keeps any clip the caller already set, so hatching cannot escape an outer clip
    // either.
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF b = area.boundingRect();
    if (woodcut()) {
        p.setPen(QPen(colour(Role::Dark), 0.45));
        const QPointF c = b.center();
        // The lines are drawn in a frame rotated about the box centre, so they must reach half the
        // diagonal plus one spacing to cover the box at any angle. For a 30 by 40 box with spacing
        // 3, reach is 28 and 19 lines run from y = -28 to 26.
        const qreal reach = std::hypot(b.width(), b.height()) / 2 + spacing;
        p.translate(c);
        p.rotate(angleDegrees);
        for (qreal y = -reach; y <= reach; y += spacing)
            p.drawLine(QPointF(-reach, y), QPointF(reach, y));
    } else {
        // The painted manner ignores angle and spacing and darkens the clipped area from clear at
        // the top-left to translucent black at the bottom-right.
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillRect(b, g);
    }
    p.restore();
}

void Ink::glow(QPointF centre, qreal radius, const QColor &c) const
{
    p.save();
    if (woodcut()) {
        // Woodcut ignores c: 24 Dark ticks start at 0.78 of the radius and end alternately at the
        // full radius and at 0.92 of it.
        p.setPen(QPen(colour(Role::Dark), 0.6, Qt::SolidLine, Qt::RoundCap));
        const int n = 24;
        for (int i = 0; i < n; ++i) {
            const qreal a = 2 * M_PI * i / n;
            const qreal r1 = radius * 0.78, r2 = radius * (i % 2 ? 0.92 : 1.0);
            p.drawLine(centre + QPointF(r1 * std::cos(a), r1 * std::sin(a)),
                       centre + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
        }
    } else {
        // The radial gradient fades c from alpha 200 at the centre to fully clear at the radius,
        // with no outline.
        QRadialGradient g(centre, radius);
        QColor inner = c;
        inner.setAlpha(200);
        QColor outer = c;
        outer.setAlpha(0);
        g.setColorAt(0, inner);
        g.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    }
    p.restore();
}

namespace geo {

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotationDegrees)
{
    QPainterPath path;
    // 2 × points vertices alternate between the outer and inner radius, pi/points apart; with 5
    // points that is 10 vertices 36 degrees apart. Because y grows downward, the default rotation
    // of -90 puts the first point straight up.
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = qDegreesToRadians(rotationDegrees) + M_PI * i / points;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, r, r);
    return path;
}

// The first point starts the path, each later one is joined by a line, and closeSubpath joins the
// last back to the first.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath rays(QPointF c, qreal r1, qreal r2, int n, qreal offsetDegrees)
{
    QPainterPath path;
    // Each ray is its own open subpath from r1 to r2, so the result is meant to be stroked rather
    // than filled.
    for (int i = 0; i < n; ++i) {
        const qreal a = qDegreesToRadians(offsetDegrees) + 2 * M_PI * i / n;
        path.moveTo(c + QPointF(r1 * std::cos(a), r1 * std::sin(a)));
        path.lineTo(c + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    return path;
}

QPainterPath heart(QPointF c, qreal s)
{
    QPainterPath path;
    // The point sits 0.55 s below c and the dip between the lobes 0.3 s above it; the second curve
    // mirrors the first.
    path.moveTo(c + QPointF(0, s * 0.55));
    path.cubicTo(c + QPointF(-s * 0.9, s * 0.0), c + QPointF(-s * 0.6, -s * 0.75), c + QPointF(0, -s * 0.3));
    path.cubicTo(c + QPointF(s * 0.6, -s * 0.75), c + QPointF(s * 0.9, s * 0.0), c + QPointF(0, s * 0.55));
    path.closeSubpath();
    return path;
}

QPainterPath cloud(QPointF c, qreal w, qreal h)
{
    QPainterPath path;
    // WindingFill makes the overlapping ellipses one region, and simplified merges them into a
    // single outline, so shape draws one outer edge instead of each ellipse's rim.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c + QPointF(-w * 0.28, h * 0.05), w * 0.26, h * 0.38);
    path.addEllipse(c + QPointF(0, -h * 0.12), w * 0.28, h * 0.5);
    path.addEllipse(c + QPointF(w * 0.28, h * 0.05), w * 0.24, h * 0.36);
    path.addEllipse(c + QPointF(0, h * 0.18), w * 0.42, h * 0.3);
    return path.simplified();
}

QPainterPath crescent(QPointF c, qreal r, qreal cut, bool opensRight)
{
    QPainterPath outer = circle(c, r);
    // The inner circle, 0.88 of the radius, is shifted by cut towards the open side; subtracting
    // it leaves the crescent. A larger cut leaves a thicker crescent.
    QPainterPath inner = circle(c + QPointF(opensRight ? cut : -cut, 0), r * 0.88);
    return outer.subtracted(inner);
}

QPainterPath infinity(QPointF c, qreal w, qreal h)
{
    QPainterPath path;
    const qreal a = w / 2, b = h / 2;
    const int n = 64;
    // A lemniscate sampled at 65 points: i = n repeats the start point, so the loop closes without
    // closeSubpath. t = 0 gives c + (a, 0), and t = pi/2 passes through c, where the two loops
    // cross.
    for (int i = 0; i <= n; ++i) {
        const qreal t = 2 * M_PI * i / n;
        const qreal d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt = c + QPointF(a * std::cos(t) / d, b * 2 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

QPainterPath lobe(QPointF a, QPointF c1, QPointF c2, QPointF b, QPointF c3, QPointF c4)
{
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    path.cubicTo(c3, c4, a);
    path.closeSubpath();
    return path;
}

} // namespace geo

namespace lettering {

void fitted(QPainter &p, const QRectF &box, const QString &text, const QString &family, bool bold,
            qreal pixelHeight, const QColor &colour, qreal letterSpacing, const QColor &halo)
{
    // The text is laid out at a fixed 100-pixel size and scaled into place afterwards.
    QFont f(family);
    f.setPixelSize(100);
    f.setBold(bold);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * 100 / pixelHeight);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // Empty text gives an empty bounding box, and nothing is drawn.
    if (b.isEmpty())
        return;
    qreal s = pixelHeight / 100.0;
    qreal sx = 1.0;
    const qreal maxW = box.width();
    // Too-wide text is condensed horizontally down to 80%, and any further shrinking scales it
    // evenly. Text 500 wide at 100 px with pixelHeight 20 is 100 wide; in a box 60 wide sx is 0.6,
    // so s becomes 0.15 and sx 0.8, giving exactly 60.
    if (b.width() * s > maxW) {
        sx = maxW / (b.width() * s);
        if (sx < 0.8) {
            s *= sx / 0.8;
            sx = 0.8;
        }
    }
    // Centre on the box using the cap height of the font, not the glyphs' extent,
    // so that every card's title sits on the same base line.
    const qreal capTop = -0.73 * 100;
    const qreal w = b.width() * s * sx;
    // h is the cap height in final pixels; putting the base line h/2 below the box centre centres
    // the capitals vertically.
    const qreal h = -capTop * s;
    QTransform t;
    // The steps apply to points in reverse order: first the glyphs' left edge moves to x = 0, then
    // they are scaled, then moved into the box.
    t.translate(box.center().x() - w / 2, box.center().y() + h / 2);
    t.scale(s * sx, s);
    t.translate(-b.left(), 0);
    const QPainterPath placed = t.map(path);
    p.save();
    // The halo is stroked first at 1.6 wide; the fill painted over it hides its inner half,
    // leaving a rim around the letters.
    if (halo.isValid()) {
        p.setPen(QPen(halo, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(placed);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(placed);
    p.restore();
}

} // namespace lettering

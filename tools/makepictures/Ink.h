#pragma once
// Drawing helpers shared by the card faces and the spread pictures.  One
// geometry is inked in either of two manners: "painted" (soft gradients,
// thin dark outlines) or "woodcut" (flat colours, heavy black outlines,
// hatching).

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>

enum class Role { Gold, Red, Blue, Green, Skin, White, Grey, Dark, Brown, Purple, Sky, Orange };

enum class Manner { Painted, Woodcut };

class Ink
{
public:
    Ink(QPainter &painter, Manner manner) : p(painter), m(manner) {}

    QPainter &p;

    bool woodcut() const { return m == Manner::Woodcut; }
    QColor colour(Role r) const;

    // Fills a closed shape in the manner's way and outlines it.
    void shape(const QPainterPath &path, Role role) const { shape(path, colour(role)); }
    void shape(const QPainterPath &path, const QColor &fill) const;
    // A stroke only (staves, ropes, rays); the woodcut draws it outlined in black.
    void stroke(const QPainterPath &path, qreal width, Role role) const { stroke(path, width, colour(role)); }
    void stroke(const QPainterPath &path, qreal width, const QColor &c) const;
    // A plain outline in the manner's line colour.
    void outline(const QPainterPath &path, qreal width = -1) const;
    // Parallel shading lines inside a shape; the painted manner lays a soft shadow instead.
    void hatch(const QPainterPath &area, qreal angleDegrees, qreal spacing) const;
    // A soft glow (painted) or a ring of short strokes (woodcut) around a point.
    void glow(QPointF centre, qreal radius, const QColor &c) const;

    qreal lineWidth() const { return woodcut() ? 1.25 : 0.7; }

private:
    Manner m;
};

// Geometry helpers; all return paths in the caller's coordinates.
namespace geo {
QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotationDegrees = -90);
QPainterPath circle(QPointF c, qreal r);
QPainterPath ellipse(QPointF c, qreal rx, qreal ry);
QPainterPath rect(qreal x, qreal y, qreal w, qreal h);
QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath line(QPointF a, QPointF b);
QPainterPath rays(QPointF c, qreal r1, qreal r2, int n, qreal offsetDegrees = 0);
QPainterPath heart(QPointF c, qreal size);
QPainterPath cloud(QPointF c, qreal w, qreal h);
QPainterPath crescent(QPointF c, qreal r, qreal cut, bool opensRight);
QPainterPath infinity(QPointF c, qreal w, qreal h);
// A closed lobe (wing, plume, leaf): from a out to b along one curve and back
// to a along another.
QPainterPath lobe(QPointF a, QPointF c1, QPointF c2, QPointF b, QPointF c3, QPointF c4);
} // namespace geo

// Text set as a path so it can be fitted exactly into a box.
namespace lettering {
// Draws text centred in box, at most pixelHeight tall, condensed and then
// shrunk as needed to fit the box's width.
void fitted(QPainter &p, const QRectF &box, const QString &text, const QString &family, bool bold,
            qreal pixelHeight, const QColor &colour, qreal letterSpacing = 0,
            const QColor &halo = QColor());
} // namespace lettering

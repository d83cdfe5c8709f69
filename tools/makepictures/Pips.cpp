/*
 * Draws the four suit signs as painter paths handed to Ink, each built from a centre c and a
 * height h, and gives where 1 to 10 signs stand in a unit box. draw picks the helper for the suit
 * and scales h for it. Each helper uses ink.woodcut() to choose between the woodcut and painted
 * colours and ornaments. layout returns fractions that the caller maps into its own field.
 */
#include "Pips.h"

namespace pips {

namespace {

// Every coordinate is a fraction of h around c, so the bowl's rim at y - 0.46h and the foot at y +
// 0.48h make the cup about 0.94h tall, and the outline is mirrored about x.
void cup(const Ink &ink, QPointF c, qreal h)
{
    const qreal x = c.x(), y = c.y();
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // Bowl.
    body.moveTo(x - 0.34 * h, y - 0.46 * h);
    body.lineTo(x + 0.34 * h, y - 0.46 * h);
    body.cubicTo(x + 0.34 * h, y - 0.1 * h, x + 0.16 * h, y + 0.02 * h, x + 0.05 * h, y + 0.04 * h);
    body.lineTo(x + 0.05 * h, y + 0.28 * h);
    body.cubicTo(x + 0.1 * h, y + 0.33 * h, x + 0.26 * h, y + 0.38 * h, x + 0.27 * h, y + 0.48 * h);
    body.lineTo(x - 0.27 * h, y + 0.48 * h);
    body.cubicTo(x - 0.26 * h, y + 0.38 * h, x - 0.1 * h, y + 0.33 * h, x - 0.05 * h, y + 0.28 * h);
    body.lineTo(x - 0.05 * h, y + 0.04 * h);
    body.cubicTo(x - 0.16 * h, y + 0.02 * h, x - 0.34 * h, y - 0.1 * h, x - 0.34 * h, y - 0.46 * h);
    body.closeSubpath();
    ink.shape(body, Role::Gold);
    // Knot on the stem and the rim's opening.
    ink.shape(geo::ellipse(QPointF(x, y + 0.15 * h), 0.1 * h, 0.055 * h), Role::Gold);
    // The rim ellipse sits on the bowl's top edge; the painted deck darkens its blue by a factor
    // of 1.3.
    ink.shape(geo::ellipse(QPointF(x, y - 0.46 * h), 0.34 * h, 0.075 * h),
              ink.woodcut() ? ink.colour(Role::Blue) : ink.colour(Role::Blue).darker(130));
    if (ink.woodcut()) {
        // Intersecting the band with the body keeps the red band inside the bowl's curved sides
        // rather than as a plain rectangle jutting past them.
        QPainterPath band = geo::rect(x - 0.34 * h, y - 0.3 * h, 0.68 * h, 0.08 * h).intersected(body);
        ink.shape(band, Role::Red);
    } else {
        ink.shape(geo::star(QPointF(x, y - 0.22 * h), 0.09 * h, 0.04 * h, 4, -90), Role::Red);
    }
}

// The radius is h/2, and draw passes 0.8 of the sign height, so a coin is 0.8h across; at h = 40
// that is a radius of 16.
void coin(const Ink &ink, QPointF c, qreal h)
{
    const qreal r = h / 2;
    ink.shape(geo::circle(c, r), Role::Gold);
    ink.outline(geo::circle(c, r * 0.8), ink.woodcut() ? 0.9 : 0.6);
    QPainterPath star = geo::star(c, r * 0.74, r * 0.74 * 0.382, 5);
    if (ink.woodcut()) {
        ink.shape(star, Role::Red);
        // Ten ticks, one every 36 degrees, are rotated about the centre and run from 0.84r to
        // 0.96r inside the rim.
        for (int i = 0; i < 10; ++i) {
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(36 * i);
            ink.outline(t.map(geo::line(QPointF(0, -r * 0.84), QPointF(0, -r * 0.96))), 0.6);
        }
    } else {
        // save and restore keep this pen and empty brush from carrying into later drawing on the
        // shared painter.
        ink.p.save();
        ink.p.setPen(QPen(QColor(0x3A, 0x25, 0x10), std::max<qreal>(0.6, h * 0.045), Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
        ink.p.setBrush(Qt::NoBrush);
        QPainterPath pentagram;
        // Stepping 4π/5, or 144 degrees, from the top at -90 degrees joins every second pentagon
        // point; six points bring the line back to its start and close the star.
        for (int i = 0; i <= 5; ++i) {
            const qreal a = -M_PI / 2 + i * 4 * M_PI / 5;
            const QPointF pt = c + QPointF(r * 0.74 * std::cos(a), r * 0.74 * std::sin(a));
            i == 0 ? pentagram.moveTo(pt) : pentagram.lineTo(pt);
        }
        ink.p.drawPath(pentagram);
        ink.p.restore();
    }
}

void sword(const Ink &ink, QPointF c, qreal h)
{
    const qreal x = c.x(), y = c.y();
    // bw is the blade's half width; the point is at y - 0.5h and the guard begins at y + 0.16h.
    const qreal bw = 0.075 * h;
    QPainterPath blade = geo::polygon({{x, y - 0.5 * h},
                                       {x + bw, y - 0.4 * h},
                                       {x + bw, y + 0.17 * h},
                                       {x - bw, y + 0.17 * h},
                                       {x - bw, y - 0.4 * h}});
    ink.shape(blade, ink.woodcut() ? ink.colour(Role::White) : QColor(0xD8, 0xDE, 0xE6));
    ink.outline(geo::line(QPointF(x, y - 0.42 * h), QPointF(x, y + 0.15 * h)), 0.4);
    ink.shape(geo::rounded(x - 0.22 * h, y + 0.16 * h, 0.44 * h, 0.065 * h, 0.025 * h), Role::Gold);
    ink.shape(geo::rect(x - 0.04 * h, y + 0.225 * h, 0.08 * h, 0.165 * h),
              ink.woodcut() ? ink.colour(Role::Red) : ink.colour(Role::Brown));
    ink.shape(geo::circle(QPointF(x, y + 0.43 * h), 0.05 * h), Role::Gold);
}

void wand(const Ink &ink, QPointF c, qreal h)
{
    const qreal x = c.x(), y = c.y();
    // The rod is built about the origin, and t moves it to c and tilts it 12 degrees, so knots and
    // leaves tilt with it.
    QTransform t;
    t.translate(x, y);
    t.rotate(12);
    const qreal w = 0.065 * h;
    QPainterPath rod;
    rod.moveTo(-w * 0.8, -0.48 * h);
    rod.lineTo(w * 0.8, -0.48 * h);
    rod.lineTo(w * 1.1, 0.48 * h);
    rod.lineTo(-w * 1.1, 0.48 * h);
    rod.closeSubpath();
    ink.shape(t.map(rod), ink.woodcut() ? ink.colour(Role::Gold) : ink.colour(Role::Brown).lighter(120));
    // Knots along the rod.
    for (qreal k : {-0.22, 0.08, 0.3})
        ink.outline(t.map(geo::line(QPointF(-w, k * h), QPointF(w, k * h + 0.02 * h))), 0.5);
    // Fresh leaves sprouting from it.
    auto leaf = [&](qreal at, bool right) {
        QPainterPath l;
        // s mirrors a leaf to the rod's right or left edge; each leaf starts and ends on that edge
        // at height at*h.
        const qreal s = right ? 1 : -1;
        l.moveTo(s * w, at * h);
        l.quadTo(s * 0.22 * h, (at - 0.12) * h, s * 0.26 * h, (at - 0.02) * h);
        l.quadTo(s * 0.16 * h, (at + 0.04) * h, s * w, at * h);
        ink.shape(t.map(l), Role::Green);
    };
    leaf(-0.32, true);
    leaf(-0.1, false);
    leaf(0.18, true);
}

} // namespace

void draw(const Ink &ink, Suit suit, QPointF c, qreal h)
{
    // Coins shrink to 0.8h, while swords and wands are stretched to 1.15h.
    switch (suit) {
    case Suit::Cups: cup(ink, c, h); break;
    case Suit::Pentacles: coin(ink, c, h * 0.8); break;
    case Suit::Swords: sword(ink, c, h * 1.15); break;
    case Suit::Wands: wand(ink, c, h * 1.15); break;
    }
}

QList<QPointF> layout(int n)
{
    // l and r are the two side columns and m the centre; for 7 signs one sits at m, 0.31, and 8
    // adds its mirror at 0.69.
    const qreal l = 0.24, r = 0.76, m = 0.5;
    switch (n) {
    case 1: return {{m, m}};
    case 2: return {{m, 0.22}, {m, 0.78}};
    case 3: return {{m, 0.14}, {m, m}, {m, 0.86}};
    case 4: return {{l, 0.22}, {r, 0.22}, {l, 0.78}, {r, 0.78}};
    case 5: return {{l, 0.16}, {r, 0.16}, {m, m}, {l, 0.84}, {r, 0.84}};
    case 6: return {{l, 0.14}, {r, 0.14}, {l, m}, {r, m}, {l, 0.86}, {r, 0.86}};
    case 7: return {{l, 0.12}, {r, 0.12}, {m, 0.31}, {l, m}, {r, m}, {l, 0.88}, {r, 0.88}};
    case 8: return {{l, 0.12}, {r, 0.12}, {m, 0.31}, {l, m}, {r, m}, {m, 0.69}, {l, 0.88}, {r, 0.88}};
    case 9:
        return {{l, 0.1}, {r, 0.1}, {l, 0.37}, {r, 0.37}, {m, m}, {l, 0.63}, {r, 0.63}, {l, 0.9}, {r, 0.9}};
    case 10:
        return {{l, 0.1}, {r, 0.1}, {m, 0.235}, {l, 0.37}, {r, 0.37},
                {l, 0.63}, {r, 0.63}, {m, 0.765}, {l, 0.9}, {r, 0.9}};
    }
    // Any n outside 1..10, including 0, gives an empty list, so nothing is placed.
    return {};
}

} // namespace pips

/*
 * Fills the field of a numbered card with its count of suit signs, in a way chosen by the ink's
 * manner. draw is the entry point. Painted cards get a landscape band across the bottom, chosen by
 * suit, with the signs laid out by pips::layout in the area above it. Woodcut cards get a pattern
 * instead: crossed curved blades for Swords, a lattice of staves for Wands, and for Cups and
 * Pentacles the signs set on a flowering vine. Everything goes through the Ink in drawing order,
 * so later shapes cover earlier ones. The props and scene helpers work only from a base point,
 * sizes and the count.
 */
#include "PipCards.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QtMath>

namespace pipcards {

namespace {

using namespace geo;

// ------------------------------------------------------ ornaments and props

// A small five-petalled flower with a leaf either side.
void flower(const Ink &ink, QPointF c, qreal r, Role petals = Role::Red)
{
    // The leaves are drawn first so that the petals and gold centre cover their roots. Each lobe
    // sweeps from c out to 2.4 r to one side and 1.4 r down.
    ink.shape(geo::lobe(c, c + QPointF(-r, r * 0.2), c + QPointF(-r * 2.2, r * 0.6), c + QPointF(-r * 2.4, r * 1.4),
                        c + QPointF(-r * 1.4, r * 1.4), c + QPointF(-r * 0.6, r * 1.2)),
              Role::Green);
    ink.shape(geo::lobe(c, c + QPointF(r, r * 0.2), c + QPointF(r * 2.2, r * 0.6), c + QPointF(r * 2.4, r * 1.4),
                        c + QPointF(r * 1.4, r * 1.4), c + QPointF(r * 0.6, r * 1.2)),
              Role::Green);
    // Five circles of radius 0.5 r stand 0.62 r from c, the first straight up; winding fill and
    // simplified merge them into one outline.
    QPainterPath petal;
    petal.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 5;
        petal.addEllipse(c + QPointF(r * 0.62 * std::cos(a), r * 0.62 * std::sin(a)), r * 0.5, r * 0.5);
    }
    ink.shape(petal.simplified(), petals);
    ink.shape(circle(c, r * 0.34), Role::Gold);
}

void tree(const Ink &ink, QPointF base, qreal h, Role leaves = Role::Green)
{
    // base is the foot of the trunk, which is half of h tall and 0.12 h wide. The main crown
    // circle, 0.3 h in radius, is centred 0.68 h up, so h = 16 gives a trunk 8 tall and a top
    // about 15.7 above base.
    ink.shape(rect(base.x() - h * 0.06, base.y() - h * 0.5, h * 0.12, h * 0.5), Role::Brown);
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(base + QPointF(0, -h * 0.68), h * 0.3, h * 0.3);
    crown.addEllipse(base + QPointF(-h * 0.18, -h * 0.52), h * 0.2, h * 0.18);
    crown.addEllipse(base + QPointF(h * 0.18, -h * 0.52), h * 0.2, h * 0.18);
    ink.shape(crown.simplified(), leaves);
}

void house(const Ink &ink, QPointF base, qreal w)
{
    // base is the bottom centre. The body is w by 0.6 w, the roof overhangs it to 0.62 w each side
    // and peaks 1.05 w up, and the door is drawn last so it shows on the wall.
    ink.shape(rect(base.x() - w / 2, base.y() - w * 0.6, w, w * 0.6), Role::White);
    ink.shape(polygon({base + QPointF(-w * 0.62, -w * 0.58), base + QPointF(0, -w * 1.05),
                       base + QPointF(w * 0.62, -w * 0.58)}),
              Role::Red);
    ink.shape(rect(base.x() - w * 0.1, base.y() - w * 0.32, w * 0.2, w * 0.32), Role::Brown);
}

void castle(const Ink &ink, QPointF base, qreal w)
{
    // The towers come after the wall, centred on its two ends so that they overlap it, each topped
    // with a red roof; the gate comes last.
    ink.shape(rect(base.x() - w / 2, base.y() - w * 0.45, w, w * 0.45), Role::Grey);
    for (qreal dx : {-0.5, 0.5}) {
        const qreal x = base.x() + dx * w;
        ink.shape(rect(x - w * 0.13, base.y() - w * 0.78, w * 0.26, w * 0.78), Role::Grey);
        ink.shape(polygon({{x - w * 0.17, base.y() - w * 0.78}, {x, base.y() - w * 1.1}, {x + w * 0.17, base.y() - w * 0.78}}),
                  Role::Red);
    }
    QPainterPath gate = geo::rounded(base.x() - w * 0.1, base.y() - w * 0.26, w * 0.2, w * 0.26, w * 0.08);
    ink.shape(gate, Role::Dark);
}

void boat(const Ink &ink, QPointF c)
{
    // The boat has a fixed size in pixels: the hull is 18 wide at the waterline c and 12 at its
    // keel, 4 lower, with a 12-tall mast and the sail on its right.
    ink.shape(polygon({c + QPointF(-9, 0), c + QPointF(9, 0), c + QPointF(6, 4), c + QPointF(-6, 4)}), Role::Brown);
    ink.outline(line(c, c + QPointF(0, -12)), 0.8);
    ink.shape(polygon({c + QPointF(1, -11), c + QPointF(8, -2), c + QPointF(1, -2)}), Role::White);
}

void birds(const Ink &ink, QPointF c, int n)
{
    for (int i = 0; i < n; ++i) {
        // n birds are spaced 9 apart and centred on c, so n = 3 gives offsets -9, 0 and 9;
        // odd-numbered birds sit 4 lower.
        const QPointF b = c + QPointF(i * 9 - (n - 1) * 4.5, (i % 2) * 4);
        QPainterPath v;
        v.moveTo(b + QPointF(-3, -1.2));
        v.quadTo(b + QPointF(-1.2, -2), b);
        v.quadTo(b + QPointF(1.2, -2), b + QPointF(3, -1.2));
        ink.outline(v, 0.8);
    }
}

// A band of ground from height y to the bottom of r, rolling by bulge.
QPainterPath land(const QRectF &r, qreal y, qreal bulge, qreal phase = 0)
{
    QPainterPath g;
    // The ground runs 4 past the band's sides and bottom so that its outline never shows inside
    // the band. phase sets the ends' heights: at phase 0 the left end is at y and the right end at
    // y minus bulge.
    g.moveTo(r.left() - 4, y + bulge * std::sin(phase));
    g.cubicTo(r.left() + r.width() * 0.3, y - bulge * (1 + std::cos(phase)), r.left() + r.width() * 0.6,
              y + bulge, r.right() + 4, y - bulge * std::cos(phase));
    g.lineTo(r.right() + 4, r.bottom() + 4);
    g.lineTo(r.left() - 4, r.bottom() + 4);
    g.closeSubpath();
    return g;
}

// Where along a band the card's own detail stands, so that no two cards of
// a suit show the same scene.
qreal spot(const QRectF &band, int count, int step)
{
    const qreal margin = 16;
    const qreal span = band.width() - 2 * margin;
    // The detail moves count × step ninths of the span, wrapping around it. For a band 120 wide
    // the span is 88, and count 3 with step 7 gives 205.3 mod 88 = 29.3, so x is the left edge
    // plus 45.3.
    return band.left() + margin + std::fmod(count * step * span / 9.0, span);
}

// ------------------------------------------------- the painted deck's scenes

void lakeScene(const Ink &ink, const QRectF &b, int count)
{
    // Order matters: the far shore and its tree come first, then the water from 17 below the
    // band's top covers the land beneath the shoreline, leaving the tree standing at the water's
    // edge.
    ink.shape(land(b, b.top() + 12, 4, 0.5), QColor(0x9C, 0xC0, 0x8C));
    tree(ink, {spot(b, count, 7), b.top() + 17}, 16);
    ink.shape(rect(b.left() - 2, b.top() + 17, b.width() + 4, b.height()), ink.colour(Role::Sky));
    for (int i = 0; i < 6; ++i) {
        // Wave positions are spread by a modular step of 37 that count shifts by 11 per card, kept
        // within 10 of either side. They are drawn with a plain white pen straight on the painter,
        // whatever the manner.
        const QPointF w(b.left() + 10 + ((i * 37 + count * 11) % int(b.width() - 20)), b.top() + 22 + (i % 3) * 6);
        QPainterPath wave;
        wave.moveTo(w);
        wave.quadTo(w + QPointF(3, -2), w + QPointF(6, 0));
        ink.p.save();
        ink.p.setPen(QPen(Qt::white, 0.8));
        ink.p.drawPath(wave);
        ink.p.restore();
    }
    boat(ink, {spot(b, count, 4), b.top() + 26});
    // The near bank is drawn over the water's foot, and the reeds on it after it.
    const QPainterPath bank = land(b, b.bottom() - 9, 3, 2);
    ink.shape(bank, Role::Green);
    for (qreal x : {b.left() + 8, b.left() + 12, b.right() - 10})
        ink.stroke(line({x, b.bottom() - 6}, {x + 1.5, b.bottom() - 18}), 1, Role::Green);
}

void farmScene(const Ink &ink, const QRectF &b, int count)
{
    // The far field comes first, the house on it, and then the near field across the band from 26
    // down.
    ink.shape(land(b, b.top() + 14, 5, 1.2), QColor(0xA6, 0xC8, 0x88));
    house(ink, {spot(b, count, 5), b.top() + 22}, 14);
    const QPainterPath near = land(b, b.top() + 26, 3, 3);
    ink.shape(near, Role::Green);
    // A ploughed strip across the near field.
    QPainterPath field = polygon({{b.left() + 20, b.bottom() + 2}, {b.left() + 46, b.top() + 30},
                                  {b.left() + 70, b.top() + 30}, {b.left() + 78, b.bottom() + 2}});
    ink.shape(field, QColor(0xC8, 0xA0, 0x5A));
    // The strip's corners lie 58 apart along the bottom and 24 apart along the top, so steps of
    // 11.6 and 4.8 are fifths of each; i from 1 to 4 draws the four furrows that split it into
    // five.
    for (int i = 1; i < 5; ++i)
        ink.outline(line({b.left() + 20 + i * 11.6, b.bottom()}, {b.left() + 46 + i * 4.8, b.top() + 30}), 0.5);
    // The foreground tree comes last so it stands over the field.
    tree(ink, {spot(b, count, 2) , b.bottom() - 4}, 22);
}

void seaScene(const Ink &ink, const QRectF &b, int count)
{
    // Birds number from 1 to 3, from 1 + count mod 3. The grey triangle is a distant peak whose
    // base the sea, starting 16 down, then covers.
    birds(ink, {spot(b, count, 4), b.top() + 6}, 1 + count % 3);
    ink.shape(polygon({{b.right() - 40, b.top() + 18}, {b.right() - 26, b.top() + 6}, {b.right() - 10, b.top() + 18}}),
              QColor(0x9C, 0xA8, 0xBC));
    // The sea rectangle runs a full band height below its top edge, past the band's bottom.
    ink.shape(rect(b.left() - 2, b.top() + 16, b.width() + 4, b.height()), QColor(0x6C, 0x8C, 0xB0));
    for (int i = 0; i < 7; ++i) {
        const QPointF w(b.left() + 6 + ((i * 29 + count * 13) % int(b.width() - 16)), b.top() + 21 + (i % 3) * 6);
        QPainterPath wave;
        wave.moveTo(w);
        wave.quadTo(w + QPointF(3, -2.5), w + QPointF(6, 0));
        ink.outline(wave, 0.6);
    }
    // Rocks on the near shore.
    ink.shape(polygon({{b.left() - 2, b.bottom() + 2}, {b.left() - 2, b.bottom() - 14}, {b.left() + 12, b.bottom() - 18},
                       {b.left() + 26, b.bottom() - 8}, {b.left() + 36, b.bottom() + 2}}),
              Role::Grey);
    ink.shape(polygon({{b.right() - 30, b.bottom() + 2}, {b.right() - 20, b.bottom() - 12}, {b.right() - 6, b.bottom() - 9},
                       {b.right() + 2, b.bottom() + 2}}),
              Role::Grey);
}

void hillScene(const Ink &ink, const QRectF &b, int count)
{
    ink.shape(land(b, b.top() + 16, 7, 0.3), QColor(0xC8, 0xC0, 0x7A));
    // The castle stands on the far hill; the near land drawn next starts 30 down and covers
    // whatever lies below that line.
    castle(ink, {spot(b, count, 7), b.top() + 20}, 14);
    const QPainterPath near = land(b, b.top() + 30, 4, 2.4);
    ink.shape(near, QColor(0x8C, 0xA8, 0x4E));
    QPainterPath road;
    // The road starts below the band's bottom edge and curves up to end where the near land
    // starts.
    road.moveTo(b.left() + b.width() * 0.45, b.bottom() + 2);
    road.cubicTo(b.left() + b.width() * 0.3, b.top() + 40, b.left() + b.width() * 0.7, b.top() + 36,
                 b.left() + b.width() * 0.55, b.top() + 30);
    ink.stroke(road, 2.2, QColor(0xE8, 0xD4, 0xA0));
    tree(ink, {spot(b, count, 3), b.bottom() - 3}, 18, Role::Green);
}

// Where a card's signs stand, its sign layout spread over the area.
QList<QPointF> signSpots(int count, const QRectF &area)
{
    QList<QPointF> at;
    // Each point of pips::layout is scaled by the area's size and offset by its top-left, so (0.5,
    // 0.5) lands at the area's centre.
    for (QPointF u : pips::layout(count))
        at << QPointF(area.left() + u.x() * area.width(), area.top() + u.y() * area.height());
    return at;
}

void painted(const Ink &ink, Suit suit, int count, const QRectF &field)
{
    // The scene takes a band 46 tall across the field's bottom; the signs' area is inset 17 at the
    // sides and 10 at the top and stops 2 above the band.
    const QRectF band(field.left(), field.bottom() - 46, field.width(), 46);
    switch (suit) {
    case Suit::Cups: lakeScene(ink, band, count); break;
    case Suit::Pentacles: farmScene(ink, band, count); break;
    case Suit::Swords: seaScene(ink, band, count); break;
    case Suit::Wands: hillScene(ink, band, count); break;
    }
    const QRectF area = field.adjusted(17, 10, -17, -band.height() - 2);
    // Sign height falls as the count rises: 40 up to 3, 36 up to 6, 31 up to 8, and 28 beyond.
    const qreal h = count <= 3 ? 40 : count <= 6 ? 36 : count <= 8 ? 31 : 28;
    for (const QPointF &p : signSpots(count, area))
        pips::draw(ink, suit, p, h);
}

// ---------------------------------------------- the woodcut deck's patterns

// A flowering stem up the middle, curling out to the signs on either side,
// with a flower wherever the middle is free.
void vine(const Ink &ink, const QRectF &area, const QList<QPointF> &signs, qreal h)
{
    const qreal cx = area.center().x();
    QPainterPath stem(QPointF(cx, area.bottom() + 4));
    const int segments = 6;
    // The stem runs from 4 below the area to 4 above it in six curves, each bowing 5 to the side
    // opposite the last one.
    const qreal step = (area.height() + 8) / segments;
    for (int i = 0; i < segments; ++i) {
        const qreal y0 = area.bottom() + 4 - i * step, y1 = y0 - step;
        const qreal sway = i % 2 ? 5 : -5;
        stem.cubicTo(QPointF(cx + sway, y0 - step * 0.3), QPointF(cx + sway, y1 + step * 0.3), QPointF(cx, y1));
    }
    ink.stroke(stem, 1.4, Role::Green);
    for (const QPointF &s : signs) {
        // Signs within 4 of the middle sit on the stem itself and get no curl.
        if (std::abs(s.x() - cx) < 4)
            continue;
        const qreal dir = s.x() < cx ? -1 : 1;
        // A curl leaves the stem 0.3 h below its sign and ends at the sign's centre; woodcut draws
        // the signs after the vine, so they cover the curl's end.
        QPainterPath curl(QPointF(cx, s.y() + h * 0.3));
        curl.cubicTo(QPointF(cx + dir * 6, s.y() + h * 0.55), QPointF(s.x() - dir * 4, s.y() + h * 0.6), s);
        ink.stroke(curl, 1.1, Role::Green);
    }
    // The distinct sign rows are sorted, with one extra row above the area and one below, and the
    // middle of each gap between neighbouring rows is a candidate spot for a flower.
    QList<qreal> rows;
    for (const QPointF &s : signs)
        if (!rows.contains(s.y()))
            rows << s.y();
    std::sort(rows.begin(), rows.end());
    rows.prepend(area.top() - h * 0.3);
    rows.append(area.bottom() + h * 0.3);
    for (int i = 0; i + 1 < rows.size(); ++i) {
        const QPointF f(cx, (rows[i] + rows[i + 1]) / 2);
        // A spot is free when no sign lies within 0.7 h across and 0.75 h up or down of it; it
        // must also fall within 6 of the area. Flowers alternate red and blue from gap to gap.
        const bool free = std::none_of(signs.begin(), signs.end(), [&](QPointF s) {
            return std::abs(s.x() - f.x()) < h * 0.7 && std::abs(s.y() - f.y()) < h * 0.75;
        });
        if (free && f.y() > area.top() - 6 && f.y() < area.bottom() + 6)
            flower(ink, f, 3.6, i % 2 ? Role::Red : Role::Blue);
    }
}

// The hilt of a curved blade at a, the blade leaving it towards dir.
void hilt(const Ink &ink, QPointF a, QPointF dir)
{
    const qreal len = std::hypot(dir.x(), dir.y());
    // d is the unit vector along the blade and n is at right angles to it. The grip runs from 1 to
    // 8 behind a, the pommel sits 9.5 behind, and the guard crosses a 12 long.
    const QPointF d = dir / len, n(-d.y(), d.x());
    ink.stroke(line(a - d * 1, a - d * 8), 2.4, Role::Red);
    ink.shape(circle(a - d * 9.5, 2), Role::Gold);
    ink.stroke(line(a - n * 6, a + n * 6), 2.2, Role::Gold);
}

// Curved blades in pairs crossing above and below, nested one inside the
// other, with straight swords down the middle for the odd ones over.
void swordArcs(const Ink &ink, const QRectF &area, int count)
{
    // An odd count gets one straight sword and an even count of 8 or more gets two; the rest pair
    // up. Count 7 gives 1 and 3 pairs, count 10 gives 2 and 4 pairs, and count 6 gives 3 pairs
    // with a flower in the middle.
    const int straight = count % 2 ? 1 : count >= 8 ? 2 : 0;
    const int pairs = (count - straight) / 2;
    const qreal cx = area.center().x(), top = area.top() + 2, bottom = area.bottom() - 8;
    const qreal height = bottom - top;
    QPainterPathStroker stroker;
    stroker.setWidth(4.4);
    stroker.setCapStyle(Qt::FlatCap);
    // The loop starts with the outermost pair, the largest k and so the widest bulge, so that each
    // inner pair is drawn over the one around it. Each nesting level lowers the tip by 7, raises
    // the hilt by 6 and brings the hilts 8 closer to the middle.
    for (int k = pairs - 1; k >= 0; --k) {
        const int inner = pairs - 1 - k;  // 0 for the outermost pair
        // The curve's own widest point lies about three quarters of the way
        // to its control points.
        const qreal bulge = area.width() / 2 * 1.22 * (k + 1) / pairs;
        const qreal tipY = top + 4 + 7 * inner;
        const qreal hiltY = bottom - 6 * inner;
        const qreal hiltX = 8 + 8 * k;
        // Each blade leaves its hilt on one side, bows out to that side and ends 4 past the middle
        // on the other, so the two blades of a pair cross near their tips.
        for (int side : {-1, 1}) {
            const QPointF s(cx + side * hiltX, hiltY);
            const QPointF c1(cx + side * (bulge + 4), hiltY - height * 0.3);
            const QPointF c2(cx + side * bulge, tipY + height * 0.1);
            const QPointF e(cx - side * 4, tipY);
            QPainterPath arc(s);
            arc.cubicTo(c1, c2, e);
            // The stroker turns the arc into a 4.4-wide band with flat ends, filled as the blade;
            // the thin outline along the arc draws its spine, and the hilt is aimed along the
            // curve's starting direction, c1 minus s.
            ink.shape(stroker.createStroke(arc), ink.woodcut() ? ink.colour(Role::White) : QColor(0xD8, 0xDE, 0xE6));
            ink.outline(arc, 0.4);
            hilt(ink, s, c1 - s);
        }
    }
    const qreal mid = (top + bottom) / 2;
    if (straight == 0) {
        flower(ink, QPointF(cx, mid), 5);
    } else {
        // Two straight swords stand 10 either side of the middle and are drawn smaller than a
        // single one.
        for (int i = 0; i < straight; ++i)
            pips::draw(ink, Suit::Swords, QPointF(cx + (straight == 2 ? (i ? 10 : -10) : 0), mid + 6),
                       height * (straight == 2 ? 0.52 : 0.62) / 1.15);
    }
    flower(ink, QPointF(cx, area.bottom() + 2), 3.4, Role::Blue);
}

// A turned staff with bands at its ends and middle.
void staff(const Ink &ink, QPointF c, qreal length, qreal angleDegrees)
{
    // The staff is built upright around the origin, then rotated by the angle and moved to c. The
    // three bands start at 0.44 of the length above the centre, just above it, and 0.4 below it.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angleDegrees);
    ink.shape(t.map(geo::rounded(-2.6, -length / 2, 5.2, length, 2.2)), Role::Gold);
    for (qreal at : {-0.44, -0.02, 0.4})
        ink.shape(t.map(rect(-2.8, at * length, 5.6, 2.6)), Role::Red);
}

// Two bundles of parallel staves crossed at the middle like a lattice, with
// an upright one for an odd count and flowers in the spaces either side.
void staves(const Ink &ink, const QRectF &area, int count)
{
    // The count is split into two bundles of count / 2. The flowers at either side are drawn
    // first, so the staves cover any overlap.
    const int perBundle = count / 2;
    const QPointF c = area.center();
    const qreal length = area.height() * 0.92;
    const qreal angle = 20;
    const qreal gap = 8;
    for (int side : {-1, 1})
        flower(ink, QPointF(c.x() + side * area.width() * 0.42, c.y()), 4.2, side < 0 ? Role::Red : Role::Blue);
    for (int side : {-1, 1}) {
        const qreal a = qDegreesToRadians(side * angle);
        const QPointF across(std::cos(a), std::sin(a));  // at right angles to the staff
        // The offsets are centred on the middle: 3 staves per bundle sit at -1, 0 and 1 times the
        // gap of 8 along the across vector.
        for (int k = 0; k < perBundle; ++k)
            staff(ink, c + across * (k - (perBundle - 1) / 2.0) * gap, length, side * angle);
    }
    // An odd count adds one upright staff, and the blue boss marks the crossing over all of them.
    if (count % 2)
        staff(ink, c, length, 0);
    ink.shape(circle(c, 3), Role::Blue);
}

void woodcut(const Ink &ink, Suit suit, int count, const QRectF &field)
{
    // The area is inset 14 at the sides and 12 at top and bottom. Swords and Wands return after
    // their own patterns; only Cups and Pentacles go on to the vine.
    const QRectF area = field.adjusted(14, 12, -14, -12);
    switch (suit) {
    case Suit::Swords: swordArcs(ink, area, count); return;
    case Suit::Wands: staves(ink, area, count); return;
    case Suit::Cups:
    case Suit::Pentacles: break;
    }
    const qreal h = count <= 3 ? 44 : count <= 6 ? 38 : count <= 8 ? 33 : 29;
    const QList<QPointF> at = signSpots(count, area);
    // The vine is drawn before the signs so that the signs cover the ends of its curls.
    vine(ink, area, at, h);
    for (const QPointF &p : at)
        pips::draw(ink, suit, p, h);
}

} // namespace

void draw(const Ink &ink, Suit suit, int count, const QRectF &field)
{
    // The ink's manner alone chooses between the two decks' styles.
    if (ink.woodcut())
        woodcut(ink, suit, count, field);
    else
        painted(ink, suit, count, field);
}

} // namespace pipcards

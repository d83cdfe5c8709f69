#include "Figures.h"

#include <QtMath>

namespace figures {

namespace {

using namespace geo;

// Each figure is drawn in a box 100 wide and 140 tall, standing on y = 136.
constexpr qreal kWidth = 100, kFloor = 136;

// The colours a suit dresses its four figures in.
struct Livery {
    Role robe;   // gown, tunic or surcoat
    Role cloak;  // mantle, sleeves, hose
    Role horse;
};

Livery livery(Suit s)
{
    switch (s) {
    case Suit::Cups: return {Role::Blue, Role::White, Role::White};
    case Suit::Pentacles: return {Role::Green, Role::Gold, Role::Brown};
    case Suit::Swords: return {Role::Grey, Role::Sky, Role::Dark};
    case Suit::Wands: return {Role::Red, Role::Orange, Role::Gold};
    }
    return {Role::Blue, Role::White, Role::White};
}

enum class Hair { Short, Long, Beard };

// A face turned to the viewer: hair behind, eyes, mouth and, for a king, a beard.
void head(const Ink &ink, QPointF c, qreal r, Hair hair)
{
    const Role hairRole = hair == Hair::Beard ? Role::Grey : Role::Brown;
    if (hair == Hair::Long) {
        QPainterPath locks;
        locks.moveTo(c + QPointF(-r * 1.05, -r * 0.2));
        locks.cubicTo(c + QPointF(-r * 1.3, r * 1.2), c + QPointF(-r * 1.2, r * 1.8), c + QPointF(-r * 0.6, r * 1.9));
        locks.lineTo(c + QPointF(r * 0.6, r * 1.9));
        locks.cubicTo(c + QPointF(r * 1.2, r * 1.8), c + QPointF(r * 1.3, r * 1.2), c + QPointF(r * 1.05, -r * 0.2));
        locks.closeSubpath();
        ink.shape(locks, hairRole);
    }
    ink.shape(ellipse(c, r, r * 1.12), Role::Skin);
    // Hair over the brow.
    QPainterPath fringe;
    fringe.moveTo(c + QPointF(-r * 1.02, r * 0.1));
    fringe.cubicTo(c + QPointF(-r * 1.1, -r * 1.4), c + QPointF(r * 1.1, -r * 1.4), c + QPointF(r * 1.02, r * 0.1));
    fringe.cubicTo(c + QPointF(r * 0.7, -r * 0.5), c + QPointF(-r * 0.7, -r * 0.5), c + QPointF(-r * 1.02, r * 0.1));
    fringe.closeSubpath();
    ink.shape(fringe, hairRole);
    if (hair == Hair::Beard) {
        QPainterPath beard;
        beard.moveTo(c + QPointF(-r * 0.95, r * 0.1));
        beard.cubicTo(c + QPointF(-r * 1.0, r * 1.4), c + QPointF(-r * 0.4, r * 2.2), c + QPointF(0, r * 2.4));
        beard.cubicTo(c + QPointF(r * 0.4, r * 2.2), c + QPointF(r * 1.0, r * 1.4), c + QPointF(r * 0.95, r * 0.1));
        beard.cubicTo(c + QPointF(r * 0.6, r * 0.7), c + QPointF(-r * 0.6, r * 0.7), c + QPointF(-r * 0.95, r * 0.1));
        beard.closeSubpath();
        ink.shape(beard, hairRole);
        // The moustache.
        QPainterPath m;
        m.moveTo(c + QPointF(-r * 0.5, r * 0.62));
        m.quadTo(c + QPointF(0, r * 0.3), c + QPointF(r * 0.5, r * 0.62));
        ink.outline(m, r * 0.16);
    } else {
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-r * 0.25, r * 0.55));
        mouth.quadTo(c + QPointF(0, r * 0.68), c + QPointF(r * 0.25, r * 0.55));
        ink.outline(mouth, r * 0.12);
    }
    for (qreal dx : {-0.38, 0.38})
        ink.shape(circle(c + QPointF(r * dx, r * 0.05), r * 0.11), Role::Dark);
}

// A sleeve from shoulder to wrist, ending in a hand.
void arm(const Ink &ink, QPointF shoulder, QPointF wrist, Role sleeve)
{
    ink.stroke(line(shoulder, wrist), 5.5, sleeve);
    ink.shape(circle(wrist, 2.6), Role::Skin);
}

// The suit's sign held by a hand at grip: a cup stands on the palm, a coin
// rests against it, a sword or wand is gripped by its handle.
void held(const Ink &ink, Suit suit, QPointF grip, qreal h)
{
    switch (suit) {
    case Suit::Cups: pips::draw(ink, suit, grip - QPointF(0, h * 0.5), h); break;
    case Suit::Pentacles: pips::draw(ink, suit, grip - QPointF(0, h * 0.3), h); break;
    case Suit::Swords: pips::draw(ink, suit, grip - QPointF(0, h * 0.34), h); break;
    case Suit::Wands: pips::draw(ink, suit, grip + QPointF(h * 0.07, -h * 0.3), h); break;
    }
    if (suit != Suit::Cups)
        ink.shape(circle(grip, 2.6), Role::Skin);
}

void shadow(const Ink &ink, qreal cx, qreal rx)
{
    QColor c = ink.colour(Role::Dark);
    c.setAlpha(ink.woodcut() ? 90 : 60);
    ink.p.save();
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(c);
    ink.p.drawEllipse(QPointF(cx, kFloor), rx, 3.5);
    ink.p.restore();
}

// -------------------------------------------------------------- the page

void page(const Ink &ink, Suit suit)
{
    const Livery l = livery(suit);
    shadow(ink, 50, 20);
    // Hose and shoes.
    ink.shape(rect(42, 100, 7, 33), l.cloak);
    ink.shape(rect(51, 100, 7, 33), l.cloak);
    ink.shape(ellipse({44, 134}, 5, 2.6), Role::Dark);
    ink.shape(ellipse({57, 134}, 5, 2.6), Role::Dark);
    // A short belted tunic.
    QPainterPath tunic;
    tunic.moveTo(38, 52);
    tunic.lineTo(62, 52);
    tunic.cubicTo(66, 70, 70, 90, 71, 104);
    tunic.quadTo(50, 109, 29, 104);
    tunic.cubicTo(30, 90, 34, 70, 38, 52);
    tunic.closeSubpath();
    ink.shape(tunic, l.robe);
    ink.hatch(tunic, 80, 3);
    ink.shape(rect(35, 77, 30, 4), Role::Brown);
    ink.shape(rect(48, 76, 4, 6), Role::Gold);
    // One arm hangs, the other holds up the sign.
    arm(ink, {39, 56}, {31, 90}, l.cloak);
    ink.shape(rect(47, 44, 6, 9), Role::Skin);
    ink.shape(ellipse({50, 53}, 9, 3), Role::White);
    head(ink, {50, 37}, 8.5, Hair::Short);
    // A soft cap with a feather.
    ink.shape(geo::lobe({54, 27}, {60, 12}, {74, 10}, {78, 14}, {70, 16}, {62, 22}), Role::White);
    QPainterPath cap;
    cap.moveTo(38, 31);
    cap.cubicTo(38, 20, 62, 18, 63, 29);
    cap.quadTo(50, 26, 38, 31);
    cap.closeSubpath();
    ink.shape(cap, l.robe);
    ink.shape(geo::rounded(38, 28.5, 25, 3.5, 1.5), Role::Gold);
    ink.stroke(line({61, 56}, {70, 70}), 5.5, l.cloak);
    held(ink, suit, {72, 70}, 30);
}

// -------------------------------------------------------------- the knight

void knight(const Ink &ink, Suit suit)
{
    const Livery l = livery(suit);
    const QColor horse = l.horse == Role::White ? QColor(ink.colour(Role::White)).darker(103)
                         : l.horse == Role::Dark ? QColor(0x4A, 0x44, 0x48)
                                                 : ink.colour(l.horse);
    shadow(ink, 50, 34);
    // The tail, and the legs on the far side.
    QPainterPath tail;
    tail.moveTo(21, 94);
    tail.cubicTo(10, 98, 12, 114, 8, 124);
    ink.stroke(tail, 4.5, horse.darker(140));
    ink.shape(polygon({{30, 104}, {35, 104}, {37, 133}, {32, 133}}), horse.darker(115));
    ink.shape(polygon({{62, 104}, {67, 104}, {73, 132}, {68, 133}}), horse.darker(115));
    // The body, the near legs (one foreleg lifted) and the neck and head.
    ink.shape(ellipse({47, 100}, 28, 13), horse);
    ink.shape(polygon({{24, 104}, {30, 106}, {27, 133}, {22, 133}}), horse);
    ink.shape(polygon({{66, 104}, {72, 102}, {84, 114}, {81, 120}, {77, 117}, {68, 110}}), horse);
    for (QPointF hoof : {QPointF(24.5, 134), QPointF(34.5, 134), QPointF(70.5, 134), QPointF(82.5, 119)})
        ink.shape(ellipse(hoof, 3.2, 1.8), Role::Dark);
    QPainterPath neck;
    neck.moveTo(60, 92);
    neck.cubicTo(64, 80, 68, 70, 74, 64);
    neck.lineTo(84, 70);
    neck.cubicTo(80, 80, 78, 92, 74, 102);
    neck.closeSubpath();
    ink.shape(neck, horse);
    QTransform t;
    t.translate(84, 74);
    t.rotate(40);
    ink.shape(t.map(geo::rounded(-6, -5, 19, 10, 4.5)), horse);
    ink.shape(polygon({{74, 64}, {75, 55}, {80, 62}}), horse);
    ink.shape(circle({84, 70}, 1.2), Role::Dark);
    // Mane and bridle.
    ink.shape(geo::lobe({73, 63}, {66, 70}, {60, 80}, {59, 92}, {64, 82}, {70, 72}), horse.darker(150));
    ink.outline(line({80, 76}, {64, 84}), 0.9);
    // The caparison in the suit's colour, with a gold hem.
    QPainterPath cloth;
    cloth.moveTo(30, 88);
    cloth.lineTo(60, 88);
    cloth.lineTo(63, 110);
    cloth.quadTo(46, 116, 28, 110);
    cloth.closeSubpath();
    ink.shape(cloth, l.robe);
    ink.shape(rect(28, 108, 35, 3.5).intersected(cloth), Role::Gold);
    // The rider: a booted leg, a surcoat over mail, a helm with a plume.
    ink.shape(polygon({{42, 86}, {51, 86}, {54, 108}, {47, 110}}), l.cloak);
    ink.shape(polygon({{46, 106}, {55, 106}, {58, 112}, {46, 112}}), Role::Dark);
    QPainterPath body = polygon({{41, 60}, {57, 60}, {60, 90}, {38, 90}});
    ink.shape(body, Role::Grey);
    ink.shape(polygon({{43, 62}, {55, 62}, {57, 90}, {41, 90}}), l.robe);
    ink.shape(rect(40, 78, 19, 3.5), Role::Gold);
    arm(ink, {42, 64}, {36, 80}, Role::Grey);
    ink.shape(ellipse({49, 49}, 7.5, 8.5), ink.woodcut() ? ink.colour(Role::Grey) : QColor(0xB8, 0xC0, 0xCC));
    ink.shape(rect(43, 48, 12, 2.5), Role::Dark);
    ink.outline(line({49, 41}, {49, 57}), 0.6);
    ink.shape(geo::lobe({49, 41}, {44, 30}, {32, 28}, {28, 34}, {36, 34}, {42, 38}), l.cloak);
    ink.shape(geo::lobe({49, 41}, {46, 28}, {38, 24}, {34, 26}, {40, 30}, {44, 36}), l.robe);
    ink.stroke(line({56, 64}, {66, 64}), 5.5, Role::Grey);
    held(ink, suit, {68, 63}, 30);
}

// ------------------------------------------------------ the queen and king

// A throne seen from the front: a tall back, a seat and a step.
void throne(const Ink &ink, bool king)
{
    QPainterPath back;
    if (king) {
        back = rect(25, 38, 50, 72);
        ink.shape(back, Role::Brown);
    } else {
        back.moveTo(27, 110);
        back.lineTo(27, 42);
        back.quadTo(50, 18, 73, 42);
        back.lineTo(73, 110);
        back.closeSubpath();
        ink.shape(back, ink.woodcut() ? ink.colour(Role::Gold) : QColor(0xD8, 0xC8, 0x9A));
    }
    ink.hatch(back, 90, 2.4);
    for (qreal x : {25.0, 75.0}) {
        ink.shape(rect(x - 3, king ? 34 : 40, 6, 88), Role::Brown);
        if (king)
            ink.shape(geo::star({x, 30}, 5, 2.2, 4), Role::Gold);
        else
            ink.shape(circle({x, 37}, 4), Role::Gold);
    }
    ink.shape(rect(20, 124, 60, 6), Role::Grey);
    ink.shape(rect(14, 130, 72, 6), Role::Grey);
}

// A seated figure's gown: narrow at the shoulders, wide over the knees and
// down to the feet.
QPainterPath gown()
{
    QPainterPath g;
    g.moveTo(41, 56);
    g.lineTo(59, 56);
    g.cubicTo(64, 70, 66, 86, 70, 96);
    g.cubicTo(72, 106, 74, 118, 76, 126);
    g.lineTo(24, 126);
    g.cubicTo(26, 118, 28, 106, 30, 96);
    g.cubicTo(34, 86, 36, 70, 41, 56);
    g.closeSubpath();
    return g;
}

// Cloth hanging evenly either side of the figure's middle (x = 50): its left
// edge curves from `top` down to `foot`, the right edge is its mirror image.
QPainterPath drape(QPointF top, QPointF c1, QPointF c2, QPointF foot)
{
    const auto mirrored = [](QPointF p) { return QPointF(100 - p.x(), p.y()); };
    QPainterPath cloth;
    cloth.moveTo(top);
    cloth.cubicTo(c1, c2, foot);
    cloth.lineTo(mirrored(foot));
    cloth.cubicTo(mirrored(c2), mirrored(c1), mirrored(top));
    cloth.closeSubpath();
    return cloth;
}

void seatedBody(const Ink &ink, const Livery &l, bool king)
{
    // A mantle over the shoulders falling behind the arms, then the gown.
    ink.shape(drape({40, 54}, {28, 60}, {22, 92}, {20, 124}), king ? l.cloak : l.robe);
    const QPainterPath g = gown();
    ink.shape(g, king ? l.robe : l.cloak);
    ink.hatch(g, 75, 3);
    // The knees under the gown, and the feet.
    QPainterPath lap;
    lap.moveTo(33, 97);
    lap.quadTo(50, 92, 67, 97);
    ink.outline(lap, 0.8);
    ink.shape(ellipse({43, 127}, 5, 2.5), Role::Dark);
    ink.shape(ellipse({57, 127}, 5, 2.5), Role::Dark);
    // The gown's gold hem and the mantle's clasp.
    ink.shape(rect(24, 121, 52, 4).intersected(g), Role::Gold);
    ink.shape(circle({50, 58}, 2.4), Role::Gold);
}

void queen(const Ink &ink, Suit suit)
{
    const Livery l = livery(suit);
    throne(ink, false);
    // The veil hangs from the crown behind the head to the shoulders.
    ink.shape(drape({41, 28}, {33, 36}, {32, 54}, {34, 66}), Role::White);
    seatedBody(ink, l, false);
    ink.shape(rect(47, 46, 6, 9), Role::Skin);
    head(ink, {50, 39}, 8, Hair::Long);
    // A diadem of three arches set with pearls.
    QPainterPath diadem;
    diadem.moveTo(41, 32);
    diadem.lineTo(41, 27);
    diadem.quadTo(44, 22, 46, 26);
    diadem.quadTo(50, 18, 54, 26);
    diadem.quadTo(56, 22, 59, 27);
    diadem.lineTo(59, 32);
    diadem.closeSubpath();
    ink.shape(diadem, Role::Gold);
    for (QPointF pearl : {QPointF(43, 24), QPointF(50, 20), QPointF(57, 24)})
        ink.shape(circle(pearl, 1.3), Role::White);
    ink.shape(circle({50, 29}, 1.4), Role::Red);
    // One hand rests in the lap, the other holds up the sign.
    arm(ink, {42, 60}, {44, 92}, l.cloak);
    ink.stroke(line({58, 60}, {64, 82}), 5.5, l.cloak);
    held(ink, suit, {65, 83}, 28);
}

void king(const Ink &ink, Suit suit)
{
    const Livery l = livery(suit);
    throne(ink, true);
    seatedBody(ink, l, true);
    ink.shape(rect(47, 46, 6, 8), Role::Skin);
    head(ink, {50, 39}, 8, Hair::Beard);
    // A spiked crown with a cross on its brow.
    const QPainterPath crown = polygon({{40.5, 33}, {40, 20}, {44.5, 27}, {47, 17}, {50, 25}, {53, 17}, {55.5, 27},
                                        {60, 20}, {59.5, 33}});
    ink.shape(crown, Role::Gold);
    ink.shape(rect(40.5, 29.5, 19, 3.5), Role::Gold);
    ink.shape(circle({50, 31.2}, 1.3), Role::Red);
    for (QPointF tip : {QPointF(40, 20), QPointF(47, 17), QPointF(53, 17), QPointF(60, 20)})
        ink.shape(circle(tip, 1.2), Role::Gold);
    // One hand on the knee, the other holding the sign as a sceptre.
    arm(ink, {42, 60}, {38, 96}, l.cloak);
    ink.stroke(line({58, 60}, {66, 86}), 5.5, l.cloak);
    held(ink, suit, {67, 87}, 30);
}

} // namespace

void court(const Ink &ink, Court court, Suit suit, const QRectF &box)
{
    // Scaled to what the figures cover of their box, from the page's feather
    // to the step under a throne.
    const QRectF drawn(12, 8, kWidth - 24, kFloor - 8 + 2);
    const qreal s = std::min(box.width() / drawn.width(), box.height() / drawn.height());
    ink.p.save();
    ink.p.translate(box.center().x() - drawn.center().x() * s, box.bottom() - drawn.bottom() * s);
    ink.p.scale(s, s);
    switch (court) {
    case Court::Page: page(ink, suit); break;
    case Court::Knight: knight(ink, suit); break;
    case Court::Queen: queen(ink, suit); break;
    case Court::King: king(ink, suit); break;
    case Court::None: break;
    }
    ink.p.restore();
}

} // namespace figures

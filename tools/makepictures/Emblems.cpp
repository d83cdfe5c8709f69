/*
 * Draws the major-arcana emblem pictures as vector shapes in a space about 100 units wide and 120
 * tall, with backgrounds and ground overshooting the sides. Every drawing goes through an Ink,
 * which fills, hatches, strokes, outlines and glows paths by colour role and exposes its painter
 * as p. Small helpers build scenery that recurs across cards: hills, a mountain ridge, a rayed
 * sun, pillars, clouds, a crown and stars. Each emblem function layers these in painting order, so
 * later shapes cover earlier ones. forName maps a card name to a sky choice plus the function that
 * draws that card; many emblems use a role colour when ink.woodcut() is true and a fixed colour
 * otherwise.
 */
#include "Emblems.h"

#include "Pips.h"

#include <QHash>
#include <QtMath>

namespace {

using geo::circle;
using geo::ellipse;
using geo::line;
using geo::polygon;
using geo::rect;

// A rolling ground from height y down past the bottom of the box.
void ground(const Ink &ink, qreal y, Role role, qreal bulge = 6)
{
    // The hill runs from x -30 to 130, wider than the box on both sides. The two control points
    // sit bulge above and then bulge below y. For example, with y 104 and bulge 3 they lie at
    // heights 101 and 107, which gives one gentle swell.
    QPainterPath g;
    g.moveTo(-30, y + 4);
    g.cubicTo(10, y - bulge, 60, y + bulge, 130, y - 2);
    // Closing the path down at 150 fills everything under the curve, so no background shows
    // beneath the hill at any picture height.
    g.lineTo(130, 150);
    g.lineTo(-30, 150);
    g.closeSubpath();
    // The hill is filled first and then hatched over the same path, so the hatching stays inside
    // the hill's outline.
    ink.shape(g, role);
    ink.hatch(g, 20, 2.6);
}

void mountains(const Ink &ink, qreal y)
{
    // Seven points span -30 to 130 and make a jagged ridge. Its highest peak, at x 52, stands 30
    // above y, and the two ends rest on y itself.
    QPainterPath m = polygon({{-30, y}, {8, y - 22}, {28, y - 6}, {52, y - 30}, {78, y - 8}, {96, y - 20}, {130, y}});
    // In woodcut mode the ridge takes the ink's blue role; otherwise it gets a fixed blue-grey
    // that stays the same whatever the ink's palette.
    ink.shape(m, ink.woodcut() ? ink.colour(Role::Blue) : QColor(0x9C, 0xA8, 0xBC));
    // The snow cap shares the peak point (52, y-30). Its lower edge zigzags through heights y-22,
    // y-24 and y-20, so the snow ends in a ragged line rather than a straight one.
    QPainterPath snow = polygon({{44, y - 22}, {52, y - 30}, {60, y - 22}, {55, y - 24}, {52, y - 20}, {48, y - 24}});
    ink.shape(snow, Role::White);
}

void sunDisc(const Ink &ink, QPointF c, qreal r, int nRays, bool face)
{
    // The glow radius is 2.1 times the disc radius, which reaches past the longest rays at 1.85
    // times.
    ink.glow(c, r * 2.1, QColor(0xFF, 0xE9, 0x80));
    QPainterPath rays;
    for (int i = 0; i < nRays; ++i) {
        // Ray i points along angle a, so the rays are evenly spaced around the full circle.
        const qreal a = 2 * M_PI * i / nRays;
        // Even rays reach 1.85r and odd rays 1.55r, so long and short rays alternate. This gives
        // an even count a symmetric pattern.
        const qreal r2 = r * (i % 2 ? 1.55 : 1.85);
        // Each ray's base spans 1.1 times pi/nRays, about 55% of the angle between rays, so
        // neighbouring bases leave gaps. For example, 12 rays are 30 degrees apart and each base
        // is 16.5 degrees wide.
        const qreal half = M_PI / nRays * 0.55;
        // The base points lie on a circle of 0.9r, inside the disc. The disc drawn next therefore
        // hides the ray roots, and only the tips show.
        rays.addPath(polygon({c + QPointF(r * 0.9 * std::cos(a - half), r * 0.9 * std::sin(a - half)),
                              c + QPointF(r2 * std::cos(a), r2 * std::sin(a)),
                              c + QPointF(r * 0.9 * std::cos(a + half), r * 0.9 * std::sin(a + half))}));
    }
    // All the rays are collected in one path and filled in a single call. The disc is filled after
    // them so it lies on top.
    ink.shape(rays, Role::Gold);
    ink.shape(circle(c, r), ink.woodcut() ? ink.colour(Role::Gold) : QColor(0xF8, 0xCC, 0x4A));
    if (face) {
        // The eyes sit 0.32r either side of the centre and 0.15r above it. With r 21, as on the
        // sun card, that puts them at about 6.7 across and 3.2 up.
        const qreal e = r * 0.32;
        ink.shape(ellipse(c + QPointF(-e, -r * 0.15), r * 0.1, r * 0.07), Role::Dark);
        ink.shape(ellipse(c + QPointF(e, -r * 0.15), r * 0.1, r * 0.07), Role::Dark);
        QPainterPath mouth;
        // The mouth is a quadratic curve whose control point sits 0.55r below the centre, so it
        // bows downward into a smile between 0.28r-high corners.
        mouth.moveTo(c + QPointF(-r * 0.32, r * 0.28));
        mouth.quadTo(c + QPointF(0, r * 0.55), c + QPointF(r * 0.32, r * 0.28));
        ink.outline(mouth, ink.woodcut() ? 1.2 : 0.9);
        QPainterPath nose;
        nose.moveTo(c + QPointF(0, -r * 0.1));
        nose.lineTo(c + QPointF(-r * 0.08, r * 0.12));
        nose.lineTo(c + QPointF(r * 0.05, r * 0.14));
        ink.outline(nose, 0.7);
    }
}

void smallStar(const Ink &ink, QPointF c, qreal r, Role role = Role::White)
{
    // The inner radius is always 0.42 of the outer one with eight points, so every small star has
    // the same shape whatever its size.
    ink.shape(geo::star(c, r, r * 0.42, 8), role);
}

void pillar(const Ink &ink, qreal x, qreal top, qreal w, qreal bottom, Role role)
{
    // The shaft runs between the two capitals, from top+6 to bottom-6. For example, top 6 and
    // bottom 112 give a shaft from 12 to 106.
    ink.shape(rect(x, top + 6, w, bottom - top - 12), role);
    // Each capital and base is 2 units wider on each side than the shaft and 6 tall, so it
    // overhangs the column.
    ink.shape(rect(x - 2, top, w + 4, 6), role);
    ink.shape(rect(x - 2, bottom - 6, w + 4, 6), role);
    // In woodcut mode only the right 40% of the shaft is hatched, which shades one side of the
    // column.
    if (ink.woodcut())
        ink.hatch(rect(x + w * 0.6, top + 6, w * 0.4, bottom - top - 12), 90, 1.6);
}

void cloud(const Ink &ink, QPointF c, qreal w, qreal h)
{
    // In woodcut mode clouds take the white role; otherwise they use a fixed pale grey.
    ink.shape(geo::cloud(c, w, h), ink.woodcut() ? ink.colour(Role::White) : QColor(0xF2, 0xF4, 0xF8));
}

void crown(const Ink &ink, QPointF c, qreal w)
{
    // The base sits 0.25w below c, the side points 0.2w above it and the middle point 0.3w above
    // it. With w 30 at (50,34), the base is at 41.5 and the middle tip at 25.
    QPainterPath k = polygon({{c.x() - w / 2, c.y() + w * 0.25},
                              {c.x() - w / 2, c.y() - w * 0.2},
                              {c.x() - w / 4, c.y()},
                              {c.x(), c.y() - w * 0.3},
                              {c.x() + w / 4, c.y()},
                              {c.x() + w / 2, c.y() - w * 0.2},
                              {c.x() + w / 2, c.y() + w * 0.25}});
    ink.shape(k, Role::Gold);
    // The red jewel sits on the centre line, 0.1w below c, inside the band of the crown.
    ink.shape(circle(c + QPointF(0, w * 0.1), w * 0.07), Role::Red);
}

// ---------------------------------------------------------------- the emblems

void death(const Ink &ink)
{
    // The low sun is drawn before the ground, so the hill drawn next covers the lower part of the
    // disc.
    sunDisc(ink, {84, 100}, 8, 12, false);
    ground(ink, 104, Role::Dark, 3);
    // Scythe.
    ink.stroke(line({22, 116}, {76, 16}), 3, Role::Brown);
    // The blade is two cubic curves that leave the top of the handle at (76,16), sweep to the tip
    // at (12,24) and return. Closing them makes a crescent.
    QPainterPath blade;
    blade.moveTo(76, 16);
    blade.cubicTo(58, 2, 30, 4, 12, 24);
    blade.cubicTo(34, 14, 56, 16, 72, 24);
    blade.closeSubpath();
    ink.shape(blade, ink.woodcut() ? ink.colour(Role::White) : QColor(0xD4, 0xDA, 0xE2));
    // Skull.
    QPainterPath skull;
    // The jaw's rounded rectangle overlaps the bottom of the skull ellipse.
    skull.addEllipse(QPointF(50, 56), 21, 22);
    skull.addRoundedRect(38, 66, 24, 20, 5, 5);
    // simplified merges the overlapping ellipse and jaw into one outline with no inner edges, so
    // the skull fills and outlines as a single shape.
    skull = skull.simplified();
    ink.shape(skull, Role::White);
    ink.shape(ellipse({42, 58}, 6, 7), Role::Dark);
    ink.shape(ellipse({58, 58}, 6, 7), Role::Dark);
    ink.shape(polygon({{50, 64}, {46.5, 72}, {53.5, 72}}), Role::Dark);
    // The tooth lines fall at x 42, 46, 50, 54 and 58, so they stay inside the 38-to-62 jaw.
    for (qreal x = 42; x <= 58; x += 4)
        ink.outline(line({x, 77}, {x, 85}), 0.8);
    // A horizontal line at 78 crosses the tooth lines and separates the two rows of teeth.
    ink.outline(line({40, 78}, {60, 78}), 0.8);
    // A white rose at the foot.
    ink.shape(geo::star({28, 108}, 7, 5, 5), Role::White);
    ink.shape(circle({28, 108}, 2.5), Role::Gold);
}

void hermit(const Ink &ink)
{
    // The mountains come first so the ground at 110 covers their base line at 108.
    mountains(ink, 108);
    ground(ink, 110, Role::Grey, 3);
    ink.stroke(line({74, 10}, {70, 118}), 3.2, Role::Brown);
    // The glow is centred on the lantern body at (44,60), so the lantern's light spreads out from
    // it.
    ink.glow({44, 60}, 34, QColor(0xFF, 0xF0, 0xA0));
    ink.outline(line({44, 22}, {44, 32}), 1.2);
    ink.shape(geo::rounded(40, 17, 8, 7, 3), Role::Gold);
    ink.shape(polygon({{30, 40}, {36, 32}, {52, 32}, {58, 40}}), Role::Gold);
    // The lantern glass is the rectangle 31–57 by 40–74, placed under the gold roof drawn on the
    // line above.
    ink.shape(rect(31, 40, 26, 34), ink.woodcut() ? ink.colour(Role::Gold) : QColor(0xFF, 0xF3, 0xB0));
    ink.shape(geo::star({44, 57}, 10, 4, 6), ink.woodcut() ? ink.colour(Role::White) : QColor(0xFF, 0xFF, 0xF0));
    // The two bars at 37.5 and 50.5 divide the glass into three panes of 6.5, 13 and 6.5 units.
    ink.outline(line({37.5, 40}, {37.5, 74}), 1);
    ink.outline(line({50.5, 40}, {50.5, 74}), 1);
    // The gold base hangs under the glass from 74 to 82 and narrows from 28 to 16 units across.
    ink.shape(polygon({{30, 74}, {58, 74}, {52, 82}, {36, 82}}), Role::Gold);
}

void judgement(const Ink &ink)
{
    // Seven rays fan out from (50,14), at angles from 200 to 338 degrees in steps of 23.
    for (int i = 0; i < 7; ++i) {
        const qreal a = qDegreesToRadians(200.0 + i * 23);
        // The two minus signs cancel, so the end point is at y = 14 + 70·sin(a). Sine is negative
        // over this range, so each ray runs upward. For example, at 269 degrees the end is near
        // (48.8, -56).
        ink.outline(line({50, 14}, {50 + 70 * std::cos(a), 14 - 70 * std::sin(a) * -1}), 0.5);
    }
    // The clouds are drawn after the rays, which hides the point where the rays meet.
    cloud(ink, {28, 14}, 50, 22);
    cloud(ink, {74, 12}, 46, 20);
    // Trumpet with its banner.
    QPainterPath tube;
    // The tube is a single straight segment, stroked 3 wide, from the mouthpiece at (22,22) to the
    // bell at (66,62).
    tube.moveTo(22, 22);
    tube.lineTo(66, 62);
    ink.stroke(tube, 3, Role::Gold);
    QPainterPath bell = polygon({{62, 56}, {80, 62}, {76, 78}, {68, 62}});
    ink.shape(bell, Role::Gold);
    QPainterPath banner = polygon({{34, 34}, {52, 50}, {40, 70}, {22, 54}});
    ink.shape(banner, Role::White);
    // The two red bars cross over the white square banner to make a cross.
    ink.shape(polygon({{41, 43}, {45, 46}, {35, 61}, {31, 58}}), Role::Red);
    ink.shape(polygon({{27, 48}, {30, 44}, {47, 58}, {44, 62}}), Role::Red);
    // Rising figures from the water.
    ground(ink, 98, Role::Blue, 2);
    // Three figures stand at x 26, 50 and 74, drawn after the blue ground so they appear to rise
    // out of it.
    for (qreal x : {26.0, 50.0, 74.0}) {
        // Each figure's grey body starts at 96 and is drawn before its head at 88, so the head
        // lies on top of the body.
        ink.shape(rect(x - 8, 96, 16, 10), Role::Grey);
        ink.shape(circle({x, 88}, 4.5), Role::Skin);
        // The arms go up and outward from shoulder height 82 to 74, both in the skin colour.
        ink.stroke(line({x - 6, 82}, {x - 9, 74}), 1.6, ink.colour(Role::Skin));
        ink.stroke(line({x + 6, 82}, {x + 9, 74}), 1.6, ink.colour(Role::Skin));
        ink.shape(geo::rounded(x - 5, 92, 10, 6, 2), Role::Skin);
    }
}

void justice(const Ink &ink)
{
    // The background spans -20 to 120 across and the whole height, so it fills the picture edge to
    // edge.
    ink.shape(rect(-20, 0, 140, 120), ink.woodcut() ? ink.colour(Role::Red) : QColor(0x8E, 0x2A, 0x3A));
    pillar(ink, 4, 6, 12, 112, Role::Grey);
    pillar(ink, 84, 6, 12, 112, Role::Grey);
    // Hatching covers only the band between the two pillars, from x 16 to 84.
    ink.hatch(rect(16, 0, 68, 120), 90, 3.2);
    ground(ink, 106, Role::Gold, 0);
    // Upright sword.
    pips::draw(ink, Suit::Swords, {50, 58}, 88);
    // Scales.
    ink.stroke(line({20, 38}, {80, 38}), 2.2, Role::Gold);
    // The round pivot sits at the middle of the beam.
    ink.shape(circle({50, 38}, 3), Role::Gold);
    for (qreal x : {24.0, 76.0}) {
        // Two cords run from each beam end at 24 and 76 down to the pan rim, at x±10 and height
        // 64.
        ink.outline(line({x, 38}, {x - 10, 64}), 0.7);
        ink.outline(line({x, 38}, {x + 10, 64}), 0.7);
        QPainterPath pan;
        pan.moveTo(x - 12, 64);
        // Each pan is a quadratic curve that dips to 78 between rim points 24 apart. Closing it
        // makes a bowl.
        pan.quadTo(x, 78, x + 12, 64);
        pan.closeSubpath();
        ink.shape(pan, Role::Gold);
    }
}

void strength(const Ink &ink)
{
    ground(ink, 104, Role::Green);
    // The gold infinity sign floats above the lion's head at (50,12).
    ink.stroke(geo::infinity({50, 12}, 30, 9), 1.8, Role::Gold);
    // Mane.
    QPainterPath mane;
    // The mane is a zigzag of 37 points in steps of 10 degrees, which completes one full turn.
    const int n = 18;
    for (int i = 0; i <= 2 * n; ++i) {
        const qreal a = M_PI * i / n;
        // Odd points lie at radius 26 and even points at 36, which gives 18 spikes.
        const qreal r = i % 2 ? 26 : 36;
        // The y offset is stretched by 1.05, so the mane is a little taller than it is wide.
        const QPointF pt(50 + r * std::cos(a), 62 + r * std::sin(a) * 1.05);
        // Only the first point starts the path, and every later one extends it. The last point, at
        // angle 2π, lands on the first.
        i == 0 ? mane.moveTo(pt) : mane.lineTo(pt);
    }
    mane.closeSubpath();
    ink.shape(mane, ink.woodcut() ? ink.colour(Role::Orange) : QColor(0xC8, 0x7A, 0x2A));
    // The hatching is clipped to the mane path, so it textures only the fur.
    ink.hatch(mane, -30, 2.4);
    // Face.
    QPainterPath face;
    // The face, at 20 by 22, is smaller than the inner spike radius of 26, so a band of mane shows
    // around the face.
    face.addEllipse(QPointF(50, 62), 20, 22);
    ink.shape(face, Role::Gold);
    ink.shape(ellipse({42, 56}, 3.2, 2.2), Role::Dark);
    ink.shape(ellipse({58, 56}, 3.2, 2.2), Role::Dark);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(50, 73), 10, 7);
    ink.shape(muzzle, Role::White);
    // The nose triangle sits on the top edge of the white muzzle.
    ink.shape(polygon({{45, 66}, {55, 66}, {50, 72}}), Role::Brown);
    QPainterPath mouth;
    mouth.moveTo(50, 72);
    mouth.lineTo(50, 76);
    // The second moveTo starts a new subpath, so the line below the nose and the smile stay
    // separate strokes.
    mouth.moveTo(44, 77);
    mouth.quadTo(50, 80, 56, 77);
    ink.outline(mouth, 0.8);
    // The ears are placed at 14 either side of the centre, near the top of the face.
    for (qreal dx : {-14.0, 14.0})
        ink.shape(circle({50 + dx, 44}, 5), Role::Gold);
    // A chain of flowers.
    for (int i = 0; i < 7; ++i)
        ink.shape(geo::star({20 + i * 10.0, 104 + (i % 2) * 3.0}, 3.6, 2.2, 5), i % 2 ? Role::Red : Role::White);
}

void temperance(const Ink &ink)
{
    ground(ink, 100, Role::Green, 3);
    // The pool is an 80-wide ellipse at the foot of the picture, drawn over the ground.
    ink.shape(QPainterPath(ellipse({50, 110}, 40, 8)), Role::Blue);
    sunDisc(ink, {88, 96}, 5, 10, false);
    // Wings.
    for (int s : {-1, 1}) {
        // Each wing runs through six points whose x offsets are multiplied by s. One loop
        // therefore draws the left wing and its mirror image.
        const QPainterPath wing = geo::lobe({50, 50}, {50.0 + s * 20, 10}, {50.0 + s * 44, 4}, {50.0 + s * 48, 20},
                                            {50.0 + s * 40, 40}, {50.0 + s * 30, 56});
        ink.shape(wing, Role::Red);
        // Four feather lines step 8 units outward and 4 units up. For s 1, the first runs from
        // (64,48) to (74,24).
        for (int f = 0; f < 4; ++f)
            ink.outline(line({50.0 + s * (14 + f * 8), 48.0 - f * 4}, {50.0 + s * (24 + f * 6), 24.0 - f * 2}), 0.6);
    }
    // The angel in a white robe, the sign on the breast a triangle in a square.
    QPainterPath robe = polygon({{43, 42}, {57, 42}, {66, 104}, {34, 104}});
    ink.shape(robe, Role::White);
    // Only the right strip of the robe is hatched, which shades one side.
    ink.hatch(polygon({{52, 42}, {57, 42}, {66, 104}, {56, 104}}), 80, 2.2);
    ink.shape(circle({50, 34}, 7), Role::Skin);
    ink.shape(geo::star({50, 22}, 4.5, 2, 8), Role::Gold);
    // The small white square on the breast holds the gold triangle drawn on the next line.
    ink.shape(rect(44.5, 50, 11, 11), Role::White);
    ink.shape(polygon({{50, 52}, {54.5, 59.5}, {45.5, 59.5}}), Role::Gold);
    // Two cups and the stream poured from one into the other.
    QPainterPath stream;
    // The stream runs from the tilted left cup near (34,52) down to the mouth of the upright cup
    // at (70,86).
    stream.moveTo(34, 52);
    stream.cubicTo(46, 56, 60, 66, 68, 78);
    ink.stroke(stream, 2.6, ink.woodcut() ? ink.colour(Role::Blue) : QColor(0x8F, 0xC6, 0xF0));
    // The painter state is saved before translating to (27,56) and rotating by 60 degrees. The cup
    // is then drawn at the origin, so it appears tipped toward the stream.
    ink.p.save();
    ink.p.translate(27, 56);
    ink.p.rotate(60);
    pips::draw(ink, Suit::Cups, {0, 0}, 18);
    // Restoring the state undoes the rotation, so the second cup and anything drawn later stand
    // upright.
    ink.p.restore();
    pips::draw(ink, Suit::Cups, {70, 86}, 18);
}

void fool(const Ink &ink)
{
    sunDisc(ink, {78, 18}, 10, 14, false);
    mountains(ink, 92);
    // The cliff edge runs from (58,92) down to (68,120) on the right, and the left side runs off
    // the box.
    QPainterPath cliff = polygon({{-20, 98}, {58, 92}, {68, 120}, {-20, 130}});
    ink.shape(cliff, Role::Grey);
    ink.hatch(cliff, 60, 2.4);
    // Bundle on a staff.
    ink.stroke(line({22, 92}, {70, 38}), 2.2, Role::Brown);
    // The bag is centred at (72,42), next to the upper end of the staff.
    QPainterPath bag;
    bag.addEllipse(QPointF(72, 42), 9, 7);
    ink.shape(bag, Role::Red);
    ink.shape(geo::star({76, 42}, 3, 1.3, 5), Role::Gold);
    // Jester's cap with bells.
    QPainterPath cap;
    // The cap is four quadratic curves with two tips, at about (6,50) and (44,30). These are where
    // the bells drawn below sit.
    cap.moveTo(24, 66);
    cap.quadTo(14, 44, 6, 50);
    cap.quadTo(22, 50, 30, 46);
    cap.quadTo(34, 28, 44, 30);
    cap.quadTo(40, 46, 46, 66);
    cap.closeSubpath();
    ink.shape(cap, Role::Gold);
    // The green band covers the lower edge of the cap, where it meets the head.
    ink.shape(geo::rounded(22, 64, 26, 6, 2), Role::Green);
    ink.shape(circle({6, 51}, 3), Role::Gold);
    ink.shape(circle({44, 30}, 3), Role::Gold);
    // White rose.
    ink.shape(geo::star({36, 84}, 7, 4.5, 5, 0), Role::White);
    // The gold centre is drawn on top of the five-petalled rose.
    ink.shape(circle({36, 84}, 2.4), Role::Gold);
    ink.stroke(line({36, 90}, {40, 104}), 1.2, Role::Green);
}

void chariot(const Ink &ink)
{
    // Starry canopy on four poles.
    QPainterPath canopy = polygon({{14, 10}, {86, 10}, {80, 22}, {20, 22}});
    // The canopy is a trapezoid that narrows from 72 wide at its top edge to 60 at its lower edge.
    ink.shape(canopy, Role::Blue);
    // Six stars are spaced 10.5 apart, from x 24 to 76.5, along the middle of the canopy.
    for (int i = 0; i < 6; ++i)
        ink.shape(geo::star({24 + i * 10.5, 16}, 2.6, 1, 6), Role::White);
    for (qreal x : {20.0, 80.0})
        ink.stroke(line({x, 22}, {x, 72}), 1.6, Role::Gold);
    // City walls far away.
    for (qreal x : {2.0, 86.0})
        ink.shape(rect(x, 46, 12, 20), Role::Grey);
    // The car with its winged disc.
    ink.shape(rect(14, 56, 72, 30), Role::Grey);
    // The car is hatched at angle 0, using the same rectangle it was just filled with.
    ink.hatch(rect(14, 56, 72, 30), 0, 2.6);
    // The wings are mirrored by s around the disc at (50,67). Both are drawn before the red disc,
    // which covers where they meet.
    for (int s : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(50, 66);
        wing.quadTo(50 + s * 16, 58, 50 + s * 26, 62);
        wing.quadTo(50 + s * 16, 68, 50, 70);
        ink.shape(wing, Role::Blue);
    }
    ink.shape(circle({50, 67}, 5), Role::Red);
    // Wheels.
    for (qreal x : {24.0, 76.0}) {
        // Each wheel is a gold disc, then spokes outlined on top, then a dark hub drawn last.
        ink.shape(circle({x, 88}, 10), Role::Gold);
        ink.outline(geo::rays({x, 88}, 2, 9, 8), 0.8);
        ink.shape(circle({x, 88}, 2.5), Role::Dark);
    }
    // Two sphinxes, one dark and one light.
    for (int s : {0, 1}) {
        // s 0 gives the dark sphinx at x 30 and s 1 the light one at x 70.
        const qreal x = s ? 70 : 30;
        // The dark body is lightened to 150%, so it stays apart from the Dark role used for
        // outlines.
        const QColor body = s ? ink.colour(Role::White) : ink.colour(Role::Dark).lighter(150);
        ink.shape(geo::rounded(x - 12, 102, 24, 10, 4), body);
        ink.shape(polygon({{x - 8, 104}, {x - 4, 92}, {x + 4, 92}, {x + 8, 104}}), body);
        ink.shape(circle({x, 94}, 4), ink.colour(Role::Skin));
    }
    // The ground is drawn last at 112, over the lower edges of the wheels and sphinxes.
    ground(ink, 112, Role::Gold, 0);
}

void devil(const Ink &ink)
{
    // Bat wings.
    for (int s : {-1, 1}) {
        // Each wing is a closed polygon of straight segments. The three points on its outer side,
        // at (46,46), (34,56) and (38,66) times s, give it a bat-like jagged edge.
        QPainterPath wing;
        wing.moveTo(50, 46);
        wing.lineTo(50 + s * 46, 18);
        wing.lineTo(50 + s * 40, 40);
        wing.lineTo(50 + s * 46, 46);
        wing.lineTo(50 + s * 34, 56);
        wing.lineTo(50 + s * 38, 66);
        wing.lineTo(50, 64);
        wing.closeSubpath();
        ink.shape(wing, ink.woodcut() ? ink.colour(Role::Blue) : QColor(0x4A, 0x3C, 0x52));
    }
    // Horned head.
    for (int s : {-1, 1}) {
        // The horns are drawn before the head, so the head ellipse hides their roots.
        QPainterPath horn;
        horn.moveTo(50 + s * 8, 36);
        horn.quadTo(50 + s * 24, 30, 50 + s * 22, 10);
        horn.quadTo(50 + s * 16, 28, 50 + s * 3, 30);
        horn.closeSubpath();
        ink.shape(horn, Role::White);
    }
    ink.shape(ellipse({50, 48}, 13, 16), ink.woodcut() ? ink.colour(Role::Red) : QColor(0x8A, 0x5A, 0x3A));
    // The eyes are small triangles that point toward the centre line, one on each side.
    ink.shape(polygon({{42, 43}, {47, 45}, {42, 47}}), Role::Gold);
    ink.shape(polygon({{58, 43}, {53, 45}, {58, 47}}), Role::Gold);
    ink.shape(polygon({{46, 58}, {54, 58}, {50, 66}}), Role::Dark);
    // Inverted pentagram above.
    ink.shape(geo::star({50, 20}, 8, 3.1, 5, 90), Role::Gold);
    // The block and the chains.
    ink.shape(rect(30, 72, 40, 22), Role::Dark);
    // A wide dark base at the bottom sits below the block at 72–94.
    ink.shape(rect(6, 100, 88, 30), Role::Dark);
    for (int s : {-1, 1}) {
        QPainterPath chain;
        // Each chain is five small ellipses, stepping 4.5 outward and 5 down from (50±12, 80).
        for (int i = 0; i < 5; ++i)
            chain.addEllipse(QPointF(50 + s * (12 + i * 4.5), 80 + i * 5), 2.6, 1.8);
        // The chain is drawn with only a grey pen and no brush, straight on the painter. Saving
        // and restoring keeps that pen and empty brush from carrying over into later Ink calls.
        ink.p.save();
        ink.p.setPen(QPen(ink.colour(Role::Grey), 1.1));
        ink.p.setBrush(Qt::NoBrush);
        ink.p.drawPath(chain);
        ink.p.restore();
    }
    // Torch.
    ink.stroke(line({84, 80}, {76, 100}), 2.2, Role::Brown);
    // The flame is two quadratic curves that bulge right and left between its tip at 64 and its
    // base at 80, just above the torch handle.
    QPainterPath flame;
    flame.moveTo(86, 64);
    flame.quadTo(94, 74, 86, 80);
    flame.quadTo(78, 74, 86, 64);
    ink.shape(flame, Role::Orange);
}

void emperor(const Ink &ink)
{
    // The mountains come first, so the throne rectangle covers their middle.
    mountains(ink, 104);
    // Throne.
    ink.shape(rect(14, 30, 72, 80), Role::Grey);
    ink.hatch(rect(14, 30, 72, 80), 90, 3);
    for (int s : {-1, 1}) {
        // Each armrest knob sits 30 either side of the centre line, at height 32.
        const QPointF c(50 + s * 30, 32);
        ink.shape(circle(c, 9), Role::Gold);
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            // The spiral takes 41 points, 0.32 radians apart, which comes to about two turns. Its
            // radius shrinks from 7.5 to about 1.0.
            const qreal a = i * 0.32;
            const qreal r = 7.5 * (1 - i / 46.0);
            // Multiplying x by s mirrors the left spiral, so the two turn in opposite directions.
            const QPointF pt = c + QPointF(s * r * std::cos(a), r * std::sin(a));
            i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        ink.outline(spiral, 0.8);
    }
    // Crown over an armoured breast.
    crown(ink, {50, 34}, 30);
    ink.shape(geo::rounded(30, 46, 40, 54, 6), Role::Red);
    // The breastplate is drawn inside the red robe, 8 units in from its sides.
    ink.shape(geo::rounded(38, 50, 24, 28, 4), ink.woodcut() ? ink.colour(Role::Grey) : QColor(0xB8, 0xC0, 0xCC));
    // Ankh sceptre and orb.
    ink.stroke(line({24, 52}, {24, 96}), 2.2, Role::Gold);
    // The ankh's loop is an ellipse stroked above the sceptre shaft, and the next line adds its
    // crossbar.
    ink.stroke(QPainterPath(ellipse({24, 46}, 4, 6)), 2.2, Role::Gold);
    ink.stroke(line({18, 54}, {30, 54}), 2.2, Role::Gold);
    // The orb is a disc topped by a small cross of two strokes.
    ink.shape(circle({76, 70}, 7), Role::Gold);
    ink.stroke(line({76, 63}, {76, 55}), 1.6, Role::Gold);
    ink.stroke(line({72, 58}, {80, 58}), 1.6, Role::Gold);
    // The ground is drawn last, so it covers the foot of the throne.
    ground(ink, 108, Role::Brown, 0);
}

void empress(const Ink &ink)
{
    // Crown of twelve stars.
    for (int i = 0; i < 12; ++i) {
        // Dividing by 11, not 12, makes i 0 and i 11 land on both ends of a half ellipse, from
        // angle π to 2π. The stars run from (14,42) over the top to (86,42).
        const qreal a = M_PI + M_PI * i / 11.0;
        smallStar(ink, {50 + 36 * std::cos(a), 42 + 30 * std::sin(a)}, 3.6, Role::Gold);
    }
    ground(ink, 96, Role::Gold, 4);
    // Wheat.
    for (qreal x : {12.0, 22.0, 78.0, 88.0}) {
        // Each wheat stalk rises from 118 to 78, with five pairs of grains set 4 apart and
        // staggered by 2 between the sides.
        ink.stroke(line({x, 118}, {x, 78}), 1, Role::Green);
        for (int k = 0; k < 5; ++k) {
            ink.shape(ellipse({x - 2, 80.0 + k * 4}, 1.6, 2.6), Role::Gold);
            ink.shape(ellipse({x + 2, 82.0 + k * 4}, 1.6, 2.6), Role::Gold);
        }
    }
    // Heart shield with the sign of Venus.
    ink.shape(geo::heart({50, 66}, 46), ink.woodcut() ? ink.colour(Role::Red) : QColor(0xC8, 0x40, 0x50));
    // The sign is a ring of radius 7 at 56 with a stem down to 80 and a bar across at 72.
    ink.stroke(QPainterPath(circle({50, 56}, 7)), 2, Role::Gold);
    ink.stroke(line({50, 63}, {50, 80}), 2, Role::Gold);
    ink.stroke(line({44, 72}, {56, 72}), 2, Role::Gold);
}

void hangedMan(const Ink &ink)
{
    ground(ink, 112, Role::Green, 2);
    // The living tree in the shape of a T.
    ink.shape(rect(10, 8, 80, 8), Role::Brown);
    ink.shape(rect(12, 16, 8, 100), Role::Brown);
    ink.shape(rect(80, 16, 8, 100), Role::Brown);
    for (qreal x : {14.0, 86.0, 30.0, 70.0})
        ink.shape(ellipse({x, 7}, 4, 2.4), Role::Green);
    // Rope and the figure upside down.
    ink.outline(line({50, 16}, {50, 26}), 1.3);
    // The rope ends at 26, where the upright leg begins, because the figure hangs head down.
    ink.shape(geo::rounded(46, 26, 8, 34, 3), Role::Red);
    // The bent leg crosses behind at 48–64, making the figure-four pose.
    QPainterPath bent = polygon({{48, 36}, {64, 44}, {58, 60}, {54, 58}, {58, 46}, {48, 42}});
    ink.shape(bent, Role::Red);
    ink.shape(geo::rounded(40, 58, 20, 28, 5), Role::Blue);
    // The arms are triangles folded back behind the body on both sides.
    ink.shape(polygon({{40, 62}, {36, 80}, {40, 84}}), Role::Blue);
    ink.shape(polygon({{60, 62}, {64, 80}, {60, 84}}), Role::Blue);
    // With the figure upside down, the glow and the halo ring surround the head near the bottom,
    // at (50,96).
    ink.glow({50, 96}, 16, QColor(0xFF, 0xE0, 0x60));
    ink.stroke(QPainterPath(circle({50, 96}, 11)), 1.4, Role::Gold);
    ink.shape(circle({50, 94}, 7), Role::Skin);
    ink.shape(geo::rounded(44, 98, 12, 7, 3), Role::Gold);
}

void hierophant(const Ink &ink)
{
    pillar(ink, 4, 8, 12, 112, Role::Grey);
    pillar(ink, 84, 8, 12, 112, Role::Grey);
    // Triple crown.
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 7 narrower and 13 higher than the one below. The tiers go w 36 at y 54, w
        // 29 at 41, and w 22 at 28, so they stack edge to edge.
        const qreal w = 36 - tier * 7;
        const qreal y = 54 - tier * 13;
        ink.shape(geo::rounded(50 - w / 2, y, w, 13, 4), Role::Gold);
        // The red band sits 9 below the top of each tier.
        ink.shape(rect(50 - w / 2, y + 9, w, 3), Role::Red);
    }
    // A gold finial and knob top the highest tier.
    ink.shape(ellipse({50, 20}, 5, 8), Role::Gold);
    ink.shape(circle({50, 11}, 2.6), Role::Gold);
    // Crossed keys.
    for (int s : {-1, 1}) {
        // For each key, the painter moves to the crossing point (50,92) and turns by ±40 degrees.
        // The key is then drawn along its local vertical axis.
        ink.p.save();
        ink.p.translate(50, 92);
        ink.p.rotate(s * 40);
        // The key turned -40 degrees is gold and the one turned +40 degrees is white, so the two
        // crossed keys differ.
        const Role metal = s < 0 ? Role::Gold : Role::White;
        ink.stroke(line({0, -26}, {0, 16}), 2.4, metal);
        ink.stroke(QPainterPath(circle({0, 20}, 4)), 2, metal);
        // The two bit rectangles stick out to the right of the shaft near its top end, at -26 and
        // -18.
        ink.shape(rect(0, -26, 8, 4), metal);
        ink.shape(rect(0, -18, 6, 4), metal);
        // The restore happens inside the loop, so the second key's rotation starts from the
        // unrotated painter and does not add to the first.
        ink.p.restore();
    }
}

void highPriestess(const Ink &ink)
{
    // The dark background fills the whole picture before the veil is laid on it.
    ink.shape(rect(-20, 0, 140, 120), ink.woodcut() ? ink.colour(Role::Blue) : QColor(0x2E, 0x3F, 0x7A));
    // Veil with pomegranates.
    QPainterPath veil = rect(20, 14, 60, 78);
    ink.shape(veil, ink.woodcut() ? ink.colour(Role::Gold) : QColor(0xB0, 0x6A, 0x8A));
    // Four rows of three pomegranates, 19 apart, with odd rows shifted 9 to the right. For
    // example, row 1, column 0 sits at (37,43).
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            ink.shape(circle({32.0 + c * 18 + (r % 2) * 9 - 4, 24.0 + r * 19}, 3.8), Role::Red);
    // The black and the white pillar.
    pillar(ink, 6, 10, 14, 112, Role::Dark);
    pillar(ink, 80, 10, 14, 112, Role::White);
    QPainterPath b, j;
    // Each letter is fitted into a 14 by 10 box on its pillar. The text colour is the opposite of
    // the pillar, white on the dark one and dark on the white one.
    lettering::fitted(ink.p, QRectF(6, 50, 14, 10), QStringLiteral("B"), QStringLiteral("DejaVu Serif"), true, 8,
                      ink.colour(Role::White));
    lettering::fitted(ink.p, QRectF(80, 50, 14, 10), QStringLiteral("J"), QStringLiteral("DejaVu Serif"), true, 8,
                      ink.colour(Role::Dark));
    // Triple moon crown and the crescent at the feet.
    ink.shape(circle({50, 40}, 8), Role::White);
    // The last argument flips the second crescent, so the two face away from the full moon between
    // them.
    ink.shape(geo::crescent({36, 40}, 7, 3.5, false), Role::White);
    ink.shape(geo::crescent({64, 40}, 7, 3.5, true), Role::White);
    ink.shape(geo::crescent({50, 100}, 12, 5, false).intersected(rect(30, 96, 40, 20)).united(
                  geo::crescent({50, 100}, 12, 5, false)),
              Role::Gold);
    // The scroll.
    ink.shape(geo::rounded(38, 62, 24, 16, 3), Role::White);
    // Two short lines of different length stand for writing on the scroll.
    ink.outline(line({42, 67}, {58, 67}), 0.6);
    ink.outline(line({42, 72}, {56, 72}), 0.6);
}

void lovers(const Ink &ink)
{
    // The sun is drawn first, so the angel's wings and head are painted over its lower rays.
    sunDisc(ink, {50, 14}, 10, 16, false);
    for (int s : {-1, 1}) {
        const QPainterPath wing = geo::lobe({50, 30}, {50.0 + s * 18, 18}, {50.0 + s * 44, 18}, {50.0 + s * 48, 30},
                                            {50.0 + s * 36, 36}, {50.0 + s * 20, 42});
        ink.shape(wing, ink.woodcut() ? ink.colour(Role::Red) : QColor(0xD8, 0x60, 0x80));
    }
    ink.shape(circle({50, 32}, 6), Role::Skin);
    // The cloud is drawn after the head, so it covers the angel's lower body.
    cloud(ink, {50, 44}, 50, 12);
    mountains(ink, 100);
    ground(ink, 104, Role::Green, 3);
    // Two trees.
    ink.shape(rect(8, 70, 4, 40), Role::Brown);
    // The tree crown covers the top of the trunk at 70, and three red fruits are drawn on it.
    ink.shape(circle({10, 66}, 10), Role::Green);
    for (QPointF a : {QPointF(6, 62), QPointF(13, 68), QPointF(8, 71)})
        ink.shape(circle(a, 2), Role::Red);
    ink.shape(rect(88, 70, 4, 40), Role::Brown);
    // Four leaf shapes are stacked 5 apart on the right-hand trunk. Each is made of two quadratic
    // curves that close back on their start.
    for (int k = 0; k < 4; ++k) {
        QPainterPath f;
        f.moveTo(90, 58.0 + k * 5);
        f.quadTo(96, 60.0 + k * 5, 94, 66.0 + k * 5);
        f.quadTo(88, 64.0 + k * 5, 90, 58.0 + k * 5);
        ink.shape(f, Role::Orange);
    }
    // Two hearts joined.
    ink.shape(geo::heart({42, 80}, 26), Role::Red);
    // The second heart is 16 units to the right and drawn later, so it overlaps the first.
    ink.shape(geo::heart({58, 80}, 26), ink.woodcut() ? ink.colour(Role::Gold) : QColor(0xF0, 0x90, 0xA8));
}

void magician(const Ink &ink)
{
    // Garland of roses and lilies above.
    for (int i = 0; i < 9; ++i) {
        // Nine flowers are placed 11 apart, from x 6 to 94. They alternate in height between 6 and
        // 8 and in colour between red and white.
        const qreal x = 6 + i * 11;
        ink.shape(geo::star({x, 6.0 + (i % 2) * 2}, 4, 2.4, 5), i % 2 ? Role::White : Role::Red);
    }
    ink.stroke(geo::infinity({50, 22}, 28, 8), 1.6, Role::Gold);
    // Raised wand.
    ink.stroke(line({50, 30}, {50, 74}), 2.6, Role::White);
    // Knobs cap both ends of the wand, at 30 and 74.
    ink.shape(circle({50, 30}, 2.4), Role::White);
    ink.shape(circle({50, 74}, 2.4), Role::White);
    // The glow is centred on the wand's upper tip.
    ink.glow({50, 30}, 10, QColor(0xFF, 0xFF, 0xC0));
    // The table with the four signs.
    ink.shape(rect(4, 82, 92, 8), Role::Brown);
    // The table front hangs below the top board, which is wider by 6 on each side.
    ink.shape(rect(10, 90, 80, 28), Role::Brown);
    ink.hatch(rect(10, 90, 80, 28), 0, 2.4);
    // The four suit signs sit on the table at 16, 34, 66 and 84, leaving the middle free where the
    // wand ends at (50,74).
    pips::draw(ink, Suit::Cups, {16, 74}, 13);
    pips::draw(ink, Suit::Pentacles, {34, 74}, 13);
    pips::draw(ink, Suit::Swords, {66, 74}, 13);
    pips::draw(ink, Suit::Wands, {84, 74}, 13);
    // Red roses below.
    for (int i = 0; i < 5; ++i)
        ink.shape(geo::star({20 + i * 15.0, 112}, 4.5, 2.8, 5), Role::Red);
}

void moon(const Ink &ink)
{
    // Moon with a face in profile within a crescent.
    ink.glow({50, 30}, 30, QColor(0xFF, 0xF6, 0xC8));
    // The ray ring is filled and then outlined.
    ink.shape(geo::rays({50, 30}, 18, 26, 16), Role::Gold);
    ink.outline(geo::rays({50, 30}, 18, 26, 16), 1.6);
    // A second ray path, one unit shorter, is traced in gold with the painter's pen. Save and
    // restore keep that pen from leaking into later calls.
    ink.p.save();
    ink.p.setPen(QPen(ink.colour(Role::Gold), 1.2));
    ink.p.drawPath(geo::rays({50, 30}, 18, 25, 16));
    ink.p.restore();
    ink.shape(circle({50, 30}, 18), Role::Gold);
    // Clipping the crescent to the disc keeps the white part inside the moon's round outline.
    ink.shape(geo::crescent({50, 30}, 18, 9, false).intersected(circle({50, 30}, 18)), Role::White);
    // The open profile line traces a forehead, nose and chin down the right side of the disc, and
    // only its stroke is drawn.
    QPainterPath profile;
    profile.moveTo(52, 16);
    profile.quadTo(60, 22, 58, 28);
    profile.lineTo(62, 32);
    profile.lineTo(57, 34);
    profile.quadTo(58, 40, 52, 44);
    ink.outline(profile, 0.9);
    ink.shape(ellipse({55, 26}, 1.6, 1), Role::Dark);
    // Falling drops.
    for (int i = 0; i < 7; ++i) {
        // Seven drops are placed 9 apart from x 24, with every other one lowered by 4.
        const QPointF c(24 + i * 9, 56 + (i % 2) * 4);
        QPainterPath drop;
        // Each drop is a point 3 units up that curves down to c, plus a small circle just below.
        // simplified joins them into one teardrop outline.
        drop.moveTo(c + QPointF(0, -3));
        drop.quadTo(c + QPointF(3, 1), c);
        drop.quadTo(c + QPointF(-3, 1), c + QPointF(0, -3));
        drop.addEllipse(c + QPointF(0, 0.5), 1.6, 1.6);
        ink.shape(drop.simplified(), Role::Gold);
    }
    // Two towers, the path and the pool.
    for (qreal x : {4.0, 82.0}) {
        // Each tower gets a dark window and three merlons on top, 5 apart, along the top edge at
        // 58–62.
        ink.shape(rect(x, 62, 14, 40), Role::Grey);
        ink.shape(rect(x + 5, 70, 4, 6), Role::Dark);
        for (int k = 0; k < 3; ++k)
            ink.shape(rect(x + k * 5, 58, 4, 4), Role::Grey);
    }
    ground(ink, 96, Role::Green, 2);
    QPainterPath path;
    // The path winds down from the ground at 96 to the bottom edge, so the pool drawn next covers
    // its lower end.
    path.moveTo(46, 96);
    path.quadTo(60, 104, 48, 112);
    path.quadTo(40, 118, 50, 124);
    ink.stroke(path, 3, Role::Gold);
    ink.shape(QPainterPath(ellipse({50, 118}, 40, 6)), Role::Blue);
    // The crayfish climbing out.
    ink.shape(ellipse({50, 113}, 4, 3), Role::Red);
    ink.outline(line({46, 111}, {43, 107}), 0.8);
    ink.outline(line({54, 111}, {57, 107}), 0.8);
}

void star(const Ink &ink)
{
    // The great star and seven small ones.
    ink.glow({50, 28}, 26, QColor(0xFF, 0xFF, 0xD0));
    ink.shape(geo::star({50, 28}, 20, 7, 8), Role::Gold);
    ink.shape(geo::star({50, 28}, 12, 4, 8, -67.5), Role::White);
    // Six small stars form three mirrored pairs, and a seventh sits on the centre line at (50,62).
    const QPointF small[] = {{14, 12}, {86, 12}, {10, 40}, {90, 40}, {22, 62}, {78, 62}, {50, 62}};
    for (QPointF s : small)
        smallStar(ink, s, 5.5);
    ground(ink, 92, Role::Green, 3);
    // The pool is shifted right of centre to (64,108), under the right-hand jug's stream.
    ink.shape(QPainterPath(ellipse({64, 108}, 36, 9)), Role::Blue);
    // Two jugs pouring.
    for (int s : {-1, 1}) {
        // The jugs sit 22 either side of the centre at height 82, each with a neck rectangle above
        // the body.
        const QPointF c(50 + s * 22, 82);
        ink.shape(ellipse(c, 6, 7), Role::Red);
        ink.shape(rect(c.x() - 2.5, c.y() - 11, 5, 5), Role::Red);
        QPainterPath water;
        water.moveTo(c + QPointF(s * 3, -9));
        // The water leaves the neck on the outer side and curves outward 16 units and down to 24
        // below the jug centre. s mirrors it, so the two streams pour away from each other.
        water.cubicTo(c + QPointF(s * 14, -8), c + QPointF(s * 16, 8), c + QPointF(s * 16, 24));
        ink.stroke(water, 1.8, ink.woodcut() ? ink.colour(Role::Blue) : QColor(0xA8, 0xD8, 0xFF));
    }
    // The kneeling figure's body and head are drawn last, between the two jugs.
    ink.shape(geo::rounded(44, 76, 12, 22, 4), Role::Skin);
    ink.shape(circle({50, 70}, 5), Role::Skin);
}

void sun(const Ink &ink)
{
    sunDisc(ink, {50, 38}, 21, 24, true);
    // A wall band from 88 to 100 crosses the full width.
    ink.shape(rect(-20, 88, 140, 12), Role::Grey);
    // Joints every 18 units and one at mid-height, 94, draw the stones.
    for (int k = 0; k < 8; ++k)
        ink.outline(line({-20.0 + k * 18, 88}, {-20.0 + k * 18, 100}), 0.6);
    ink.outline(line({-20, 94}, {120, 94}), 0.6);
    for (int i = 0; i < 4; ++i) {
        // Four sunflowers stand 24 apart from x 14 on top of the wall. Each has a stem down to 90,
        // a 12-petal gold star and a brown centre.
        const QPointF c(14 + i * 24, 80);
        ink.stroke(line(c, c + QPointF(0, 10)), 1.4, Role::Green);
        ink.shape(geo::star(c, 8, 5, 12), Role::Gold);
        ink.shape(circle(c, 3.6), Role::Brown);
    }
    ground(ink, 100, Role::Green, 2);
    // A banner and the white horse's head below.
    QPainterPath banner;
    // The banner is two wavy quadratic edges, 10 apart, joined by straight ends at x 18 and 82 and
    // closed into one shape.
    banner.moveTo(18, 104);
    banner.quadTo(34, 100, 50, 106);
    banner.quadTo(66, 112, 82, 104);
    banner.lineTo(82, 114);
    banner.quadTo(66, 120, 50, 116);
    banner.quadTo(34, 110, 18, 114);
    banner.closeSubpath();
    ink.shape(banner, Role::Red);
}

void tower(const Ink &ink)
{
    // Lightning from a cloud.
    cloud(ink, {18, 10}, 40, 16);
    // The bolt zigzags from under the cloud at (24,14) to a point near the tower top at (66,46).
    QPainterPath bolt = polygon({{24, 14}, {48, 28}, {42, 30}, {66, 46}, {40, 34}, {46, 32}});
    ink.shape(bolt, Role::Gold);
    // The rock and the tower.
    QPainterPath rock = polygon({{10, 120}, {26, 96}, {38, 92}, {62, 92}, {76, 98}, {92, 120}});
    ink.shape(rock, Role::Brown);
    ink.hatch(rock, 70, 2.2);
    // The tower narrows from 28 wide at its base to 20 at its top at 40.
    QPainterPath body = polygon({{36, 94}, {40, 40}, {60, 40}, {64, 94}});
    ink.shape(body, Role::Grey);
    ink.hatch(body, 0, 3);
    // Four windows in a 2 by 2 grid sit at x 44 and 52, heights 52 and 72.
    for (qreal y : {52.0, 72.0})
        for (qreal x : {44.0, 52.0})
            ink.shape(rect(x, y, 4, 8), Role::Orange);
    ink.shape(geo::rounded(46, 82, 8, 12, 3), Role::Dark);
    // The crown knocked off and flames.
    ink.p.save();
    ink.p.translate(62, 30);
    ink.p.rotate(28);
    crown(ink, {0, 0}, 22);
    ink.p.restore();
    // Two flames, mirrored by s, rise from the top edge at 40.
    for (int s : {-1, 1}) {
        QPainterPath flame;
        flame.moveTo(50 + s * 10, 40);
        flame.quadTo(50 + s * 22, 34, 50 + s * 20, 20);
        flame.quadTo(50 + s * 14, 30, 50 + s * 2, 40);
        ink.shape(flame, Role::Orange);
    }
    // Falling sparks.
    for (int i = 0; i < 10; ++i) {
        // Odd sparks fall on the left, at x 14+2i, and even ones on the right, at x 80+1.6i, each
        // 6 lower than the last. For example, i 3 gives (20,58) and i 4 gives (86.4,64).
        const QPointF c(i % 2 ? 14 + i * 2.0 : 80 + i * 1.6, 40 + i * 6.0);
        // Each spark is a three-point star turned a further 20 degrees per index, so no two are
        // aligned alike.
        ink.shape(QPainterPath(geo::star(c, 3, 1.2, 3, i * 20.0)), Role::Gold);
    }
}

void world(const Ink &ink)
{
    // Four creatures in the corners, as clouds with their heads.
    const QPointF corners[] = {{12, 12}, {88, 12}, {12, 106}, {88, 106}};
    // The head colours follow the same order as the corners: top left, top right, bottom left,
    // bottom right.
    const Role heads[] = {Role::Skin, Role::Brown, Role::Gold, Role::Orange};
    for (int i = 0; i < 4; ++i) {
        cloud(ink, corners[i], 24, 14);
        // Each head is placed 3 above the centre of its cloud.
        ink.shape(circle(corners[i] + QPointF(0, -3), 5), heads[i]);
    }
    // The wreath.
    ink.stroke(QPainterPath(ellipse({50, 60}, 27, 44)), 2, Role::Green);
    // Thirty-six leaves are placed every 10 degrees on the wreath ellipse, which has radii 27 by
    // 44.
    for (int i = 0; i < 36; ++i) {
        const qreal a = 2 * M_PI * i / 36;
        const QPointF c(50 + 27 * std::cos(a), 60 + 44 * std::sin(a));
        QTransform t;
        t.translate(c.x(), c.y());
        // Each leaf is turned to the tangent angle plus 40 or minus 40 degrees, alternating, so
        // the leaves zigzag along the wreath.
        t.rotate(qRadiansToDegrees(a) + (i % 2 ? 40 : -40));
        // The transform moves the leaf to its point and rotates it there, and map returns the
        // changed copy of the path.
        ink.shape(t.map(ellipse({0, 0}, 4.2, 1.8)), Role::Green);
    }
    // Ribbons binding it top and bottom.
    for (qreal y : {16.0, 104.0}) {
        // The ribbons sit at 16 and 104, which are exactly the top and bottom of the wreath: 60
        // minus and plus 44.
        QPainterPath r = geo::infinity({50, y}, 16, 6);
        ink.stroke(r, 2.4, Role::Red);
    }
    // The dancer's sash and two wands.
    QPainterPath sash;
    // The sash is two S-shaped cubic curves joined by a short edge at the bottom and closed into
    // one band.
    sash.moveTo(42, 34);
    sash.cubicTo(64, 44, 36, 66, 60, 88);
    sash.lineTo(54, 90);
    sash.cubicTo(30, 66, 58, 46, 38, 38);
    sash.closeSubpath();
    ink.shape(sash, Role::Purple);
    // The wands are two short white strokes, one held on each side of the sash.
    ink.stroke(line({36, 56}, {40, 72}), 1.4, Role::White);
    ink.stroke(line({64, 50}, {60, 66}), 1.4, Role::White);
    ink.shape(circle({50, 34}, 4), Role::Skin);
}

void wheel(const Ink &ink)
{
    // Every ring, spoke, letter and star below is placed relative to this centre.
    const QPointF c(50, 58);
    const QPointF corners[] = {{10, 10}, {90, 10}, {10, 108}, {90, 108}};
    for (QPointF k : corners)
        cloud(ink, k, 22, 12);
    // The rings are stacked from largest to smallest, leaving an orange rim from 28 to 36, a blue
    // band from 16 to 28 and a gold hub.
    ink.shape(circle(c, 36), Role::Orange);
    ink.shape(circle(c, 28), ink.woodcut() ? ink.colour(Role::Blue) : QColor(0x4B, 0x78, 0xB8));
    ink.shape(circle(c, 16), Role::Gold);
    // The spokes reach radius 28, the inner edge of the orange rim.
    ink.outline(geo::rays(c, 5, 28, 8, 22.5), 1.1);
    ink.shape(circle(c, 5), Role::White);
    // Letters of the rim.
    const QString letters = QStringLiteral("TARO");
    for (int i = 0; i < 4; ++i) {
        // Starting at -π/2 and stepping a quarter turn puts T at the top, A at the right, R at the
        // bottom and O at the left, because y grows downward. Radius 32 is the middle of the
        // orange rim.
        const qreal a = -M_PI / 2 + i * M_PI / 2;
        const QPointF at = c + QPointF(32 * std::cos(a), 32 * std::sin(a));
        // Each letter is fitted into a 10 by 8 box centred on its rim point.
        lettering::fitted(ink.p, QRectF(at.x() - 5, at.y() - 4, 10, 8), letters.mid(i, 1),
                          QStringLiteral("DejaVu Serif"), true, 6, ink.colour(Role::Dark));
    }
    // Small signs between the spokes.
    for (int i = 0; i < 4; ++i) {
        // The stars are turned 45 degrees from the letters and sit at radius 22, in the blue band
        // between the spokes.
        const qreal a = -M_PI / 4 + i * M_PI / 2;
        smallStar(ink, c + QPointF(22 * std::cos(a), 22 * std::sin(a)), 3, Role::White);
    }
    // The sphinx on top and the snake on the side.
    ink.shape(geo::rounded(40, 12, 20, 8, 3), Role::Grey);
    ink.shape(circle({54, 12}, 4), Role::Grey);
    // The snake is two cubic curves stroked down the left side, from 30 to 100, outside the wheel.
    QPainterPath snake;
    snake.moveTo(10, 30);
    snake.cubicTo(20, 44, 4, 58, 14, 72);
    snake.cubicTo(22, 84, 8, 92, 12, 100);
    ink.stroke(snake, 2.2, Role::Gold);
}

} // namespace

namespace emblems {

// Looks up a card's sky and drawing function by its exact name.
Emblem forName(const QString &name)
{
    // The table is a function-local static, so it is built once, on the first call, and reused for
    // every lookup after that.
    static const QHash<QString, Emblem> table = {
        {QStringLiteral("Death"), {Sky::Dusk, death}},
        {QStringLiteral("The Hermit"), {Sky::Night, hermit}},
        {QStringLiteral("Judgement"), {Sky::Day, judgement}},
        {QStringLiteral("Justice"), {Sky::Day, justice}},
        {QStringLiteral("Strength"), {Sky::Day, strength}},
        {QStringLiteral("Temperance"), {Sky::Day, temperance}},
        {QStringLiteral("The Fool"), {Sky::Day, fool}},
        {QStringLiteral("The Chariot"), {Sky::Day, chariot}},
        {QStringLiteral("The Devil"), {Sky::Night, devil}},
        {QStringLiteral("The Emperor"), {Sky::Dusk, emperor}},
        {QStringLiteral("The Empress"), {Sky::Day, empress}},
        {QStringLiteral("The Hanged Man"), {Sky::Day, hangedMan}},
        {QStringLiteral("The Hierophant"), {Sky::Dusk, hierophant}},
        {QStringLiteral("The High Priestess"), {Sky::Night, highPriestess}},
        {QStringLiteral("The Lovers"), {Sky::Day, lovers}},
        {QStringLiteral("The Magician"), {Sky::Day, magician}},
        {QStringLiteral("The Moon"), {Sky::Night, moon}},
        {QStringLiteral("The Star"), {Sky::Night, star}},
        {QStringLiteral("The Sun"), {Sky::Day, sun}},
        {QStringLiteral("The Tower"), {Sky::Night, tower}},
        {QStringLiteral("The World"), {Sky::Day, world}},
        {QStringLiteral("Wheel Fortune"), {Sky::Dusk, wheel}},
    };
    // QHash::value returns a default-constructed Emblem for any name not in the table. Keys must
    // match exactly, for example "Wheel Fortune" as written above.
    return table.value(name);
}

} // namespace emblems

/*
 * Renders one card face of either picture deck into an image. draw looks the name up as a Major
 * Arcana emblem first, then parses it as a Minor Arcana card, and returns a null image if neither
 * matches. It paints at kSupersample times the final size through a painter scaled so every shape
 * uses the 145 by 250 face coordinates. A frame function paints the deck's border and returns the
 * field, number and title rectangles; the picture is then drawn clipped to the field through an
 * Ink carrying the painter and the deck's manner, and the number and name are lettered last.
 */
#include "Faces.h"

#include "Emblems.h"
#include "Figures.h"
#include "Ink.h"
#include "Numbers.h"
#include "PipCards.h"

#include <QHash>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace faces {

namespace {

// Each final pixel comes from a 3 by 3 block when the big image is smooth-scaled down, which
// softens edges beyond what antialiasing alone gives.
constexpr int kSupersample = 3;
const QString kSerif = QStringLiteral("DejaVu Serif");

// A pip card sets count and leaves court at None; a court card keeps count 0. draw uses count >= 2
// to decide whether a Roman numeral is shown, so aces and court cards get none.
struct Minor {
    int count = 0;  // 1..10 for the pip cards, 0 for the court
    Court court = Court::None;
    Suit suit = Suit::Cups;
};

// "Seven of Cups" -> seven cups; false for a name that is not a Minor Arcana card.
bool parseMinor(const QString &name, Minor &out)
{
    // Function-local statics, built on the first call and shared by every later call.
    static const QHash<QString, int> counts = {
        {QStringLiteral("Ace"), 1},   {QStringLiteral("Two"), 2},   {QStringLiteral("Three"), 3},
        {QStringLiteral("Four"), 4},  {QStringLiteral("Five"), 5},  {QStringLiteral("Six"), 6},
        {QStringLiteral("Seven"), 7}, {QStringLiteral("Eight"), 8}, {QStringLiteral("Nine"), 9},
        {QStringLiteral("Ten"), 10}};
    static const QHash<QString, Court> courts = {{QStringLiteral("Page"), Court::Page},
                                                 {QStringLiteral("Knight"), Court::Knight},
                                                 {QStringLiteral("Queen"), Court::Queen},
                                                 {QStringLiteral("King"), Court::King}};
    static const QHash<QString, Suit> suits = {{QStringLiteral("Cups"), Suit::Cups},
                                               {QStringLiteral("Pentacles"), Suit::Pentacles},
                                               {QStringLiteral("Swords"), Suit::Swords},
                                               {QStringLiteral("Wands"), Suit::Wands}};
    // Splitting on single spaces means the name must be exactly three words, matched
    // case-sensitively: "Seven  of Cups" with a double space yields four words and "seven of cups"
    // misses the tables, so both return false.
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.size() != 3 || words[1] != QLatin1String("of") || !suits.contains(words[2]))
        return false;
    // The suit is stored before the rank word is checked, so on a false return out may already be
    // partly changed; draw discards it in that case.
    out.suit = suits.value(words[2]);
    if (counts.contains(words[0]))
        out.count = counts.value(words[0]);
    else if (courts.contains(words[0]))
        out.court = courts.value(words[0]);
    else
        return false;
    return true;
}

// The tint of each suit's field in the painted deck.
QColor suitTint(Suit s)
{
    switch (s) {
    case Suit::Cups: return QColor(0xC9, 0xDD, 0xF2);
    case Suit::Pentacles: return QColor(0xD8, 0xE8, 0xC0);
    case Suit::Swords: return QColor(0xDA, 0xDC, 0xE6);
    case Suit::Wands: return QColor(0xF6, 0xD8, 0xB0);
    }
    // Reached only for a Suit value outside the four cases above.
    return Qt::white;
}

// --------------------------------------------------------------- the frames

struct Frame {
    QRectF field;    // where the picture is drawn
    QRectF number;   // where the card's number stands
    QRectF title;    // where its name stands
};

// The field rectangle leaves a 10 unit margin each side: 10 + 125 = 135, and 145 - 135 = 10. major
// adds a star at each end of the number box, at x 44 and 101.
Frame paintedFrame(QPainter &p, bool major)
{
    const Frame f{QRectF(10, 21, 125, 190), QRectF(40, 4, 65, 15), QRectF(14, 216, 117, 24)};
    p.fillRect(QRectF(0, 0, 145, 250), QColor(0xF4, 0xF0, 0xE6));
    QLinearGradient blue(0, 0, 145, 250);
    blue.setColorAt(0, QColor(0x2C, 0x4F, 0x9E));
    blue.setColorAt(0.5, QColor(0x1A, 0x33, 0x74));
    blue.setColorAt(1, QColor(0x27, 0x47, 0x92));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(2.5, 2.5, 140, 245), 6, 6);
    const QColor gold(0xE2, 0xB2, 0x48);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 0.9));
    p.drawRoundedRect(QRectF(5, 5, 135, 240), 4.5, 4.5);
    // The field's gilt edge.
    p.setPen(QPen(gold, 1.6));
    // The rectangle grows by 1 and the 1.6 pen spans 0.2 to 1.8 units outside the field, so the
    // picture, later clipped to the field, never paints over the gilt edge.
    p.drawRect(f.field.adjusted(-1, -1, 1, 1));
    // Corner lozenges.
    p.setPen(QPen(gold.darker(150), 0.5));
    p.setBrush(gold);
    for (QPointF c : {QPointF(10, 11), QPointF(135, 11), QPointF(10, 240), QPointF(135, 240)})
        p.drawPath(geo::polygon({c + QPointF(0, -3.2), c + QPointF(2.4, 0), c + QPointF(0, 3.2), c + QPointF(-2.4, 0)}));
    // The name plate.
    QLinearGradient plate(0, f.title.top(), 0, f.title.bottom());
    plate.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
    plate.setColorAt(1, QColor(0xEE, 0xE2, 0xC4));
    p.setBrush(plate);
    p.setPen(QPen(gold, 1.2));
    p.drawRoundedRect(f.title, 3, 3);
    // Majors carry a star either side of their number.
    if (major) {
        p.setPen(QPen(gold.darker(160), 0.4));
        p.setBrush(gold);
        p.drawPath(geo::star(QPointF(44, 12), 4, 1.6, 4));
        p.drawPath(geo::star(QPointF(101, 12), 4, 1.6, 4));
    }
    return f;
}

// The card number seeds the blotches, so one card's paper looks the same on every run while
// different cards differ.
Frame woodcutFrame(QPainter &p, int card)
{
    const Frame f{QRectF(7, 25, 131, 192), QRectF(30, 7, 85, 17), QRectF(10, 219, 125, 24)};
    const QColor paper(0xEF, 0xE0, 0xBC);
    p.fillRect(QRectF(0, 0, 145, 250), paper);
    // Mottled old paper: faint blotches placed by a generator seeded per card.
    QRandomGenerator rng(0x5eed + card);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const QPointF c(rng.bounded(145.0), rng.bounded(250.0));
        const qreal r = 1 + rng.bounded(6.0);
        // bounded(2) returns 0 or 1, so about half the spots are darkened by a factor of 104 to
        // 109 percent and the rest lightened by 103.
        QColor spot = rng.bounded(2) ? paper.darker(104 + rng.bounded(6)) : paper.lighter(103);
        spot.setAlpha(120);
        p.setBrush(spot);
        p.drawEllipse(c, r, r * (0.6 + rng.bounded(0.6)));
    }
    // Clear out to 60 percent of the 160 radius (96 units), then shading toward translucent brown;
    // the corners, about 144.5 units from the centre, get roughly three quarters of that shading.
    QRadialGradient vignette(QPointF(72.5, 125), 160);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0x60, 0x40, 0x10, 70));
    p.setBrush(vignette);
    p.drawRect(QRectF(0, 0, 145, 250));
    const QColor black(0x1E, 0x1A, 0x16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black, 1.8));
    p.drawRect(QRectF(3, 3, 139, 244));
    p.setPen(QPen(black, 0.8));
    p.drawRect(QRectF(6, 6, 133, 238));
    p.setPen(QPen(black, 1.2));
    // These rules sit on the field's top and bottom edges, so the clipped picture covers their
    // inner half; draw strokes them again after the picture.
    p.drawLine(QPointF(6, f.field.top()), QPointF(139, f.field.top()));
    p.drawLine(QPointF(6, f.field.bottom()), QPointF(139, f.field.bottom()));
    // The number's cartouche, with little rules either side.
    p.setPen(QPen(black, 0.7));
    for (qreal y : {13.5, 16.5}) {
        p.drawLine(QPointF(12, y), QPointF(42, y));
        p.drawLine(QPointF(103, y), QPointF(133, y));
    }
    return f;
}

// ------------------------------------------------------------ the pictures

void sky(QPainter &p, const QRectF &field, Sky s, bool woodcut)
{
    // Day and Dusk leave the woodcut's paper showing; only Night gets a pale blue fill with dark
    // lines every 2.2 units as engraved shading.
    if (woodcut) {
        // Flat ground colour for the open sky; night scenes get a band of blue.
        if (s == Sky::Night) {
            p.fillRect(field, QColor(0x9D, 0xBE, 0xDC));
            p.setPen(QPen(QColor(0x1E, 0x1A, 0x16), 0.4));
            for (qreal y = field.top() + 2; y < field.bottom(); y += 2.2)
                p.drawLine(QPointF(field.left(), y), QPointF(field.right(), y));
        }
        return;
    }
    QLinearGradient g(field.topLeft(), field.bottomLeft());
    switch (s) {
    case Sky::Day:
        g.setColorAt(0, QColor(0xF6, 0xC8, 0x3A));
        g.setColorAt(0.7, QColor(0xFC, 0xE8, 0x9A));
        g.setColorAt(1, QColor(0xFF, 0xF4, 0xD0));
        break;
    case Sky::Dusk:
        g.setColorAt(0, QColor(0x5A, 0x4A, 0x8C));
        g.setColorAt(0.55, QColor(0xE0, 0x80, 0x5A));
        g.setColorAt(1, QColor(0xF8, 0xC8, 0x80));
        break;
    case Sky::Night:
        g.setColorAt(0, QColor(0x10, 0x1A, 0x48));
        g.setColorAt(0.7, QColor(0x2C, 0x4A, 0x8A));
        g.setColorAt(1, QColor(0x5A, 0x7C, 0xB0));
        break;
    }
    p.fillRect(field, g);
    if (s == Sky::Night) {
        // A fixed seed, so every painted night sky gets the same 26 stars, all in the upper half
        // of the field.
        QRandomGenerator rng(7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240, 200));
        for (int i = 0; i < 26; ++i)
            p.drawEllipse(QPointF(field.left() + rng.bounded(field.width()), field.top() + rng.bounded(field.height() * 0.5)),
                          0.5, 0.5);
    }
}

// Emblems are drawn in a 100 by 120 box; at scale 1.36 that becomes 136 by 163.2, centred
// horizontally with its foot 6 units above the field's bottom. In the painted frame the box spans
// y 41.8 to 205, and its 136 width exceeds the 125 field, so the clip trims the sides. e.draw must
// be non-null; draw calls this only when it is.
void drawMajor(const Ink &ink, const QRectF &field, const Emblem &e)
{
    sky(ink.p, field, e.sky, ink.woodcut());
    const qreal s = 1.36;
    // save and restore keep the translation and scale from reaching the lettering drawn
    // afterwards.
    ink.p.save();
    ink.p.translate(field.center().x() - 50 * s, field.bottom() - 120 * s - 6);
    ink.p.scale(s, s);
    e.draw(ink);
    ink.p.restore();
}

// Curling sprigs in the corners of a woodcut pip card.
void sprigs(const Ink &ink, const QRectF &field)
{
    const QPointF corners[] = {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        // The corners run top-left, top-right, bottom-left, bottom-right; sx flips x for the right
        // pair and sy flips y for the bottom pair, so each sprig grows inward. For i = 3, at(3, 3)
        // is bottomRight + (-3, -3).
        const qreal sx = i % 2 ? -1 : 1, sy = i < 2 ? 1 : -1;
        const QPointF o = corners[i];
        auto at = [&](qreal x, qreal y) { return o + QPointF(sx * x, sy * y); };
        QPainterPath stem(at(3, 3));
        stem.cubicTo(at(16, 4), at(20, 14), at(14, 20));
        ink.stroke(stem, 1.1, Role::Green);
        ink.shape(geo::lobe(at(10, 6), at(12, 0), at(20, 0), at(24, 4), at(20, 8), at(14, 9)), Role::Green);
        ink.shape(geo::lobe(at(17, 12), at(24, 12), at(26, 18), at(24, 24), at(20, 20), at(18, 16)), Role::Blue);
        ink.shape(geo::circle(at(13, 21), 2.8), Role::Red);
        ink.shape(geo::circle(at(13, 21), 1.1), Role::Gold);
    }
}

// The backdrop depends on the manner; the woodcut leaves plain paper, with sprigs for pip cards
// including the ace. Then exactly one of three paths runs: court figure, ace, or a spread of 2 to
// 10 pips.
void drawMinor(const Ink &ink, const QRectF &field, const Minor &m)
{
    QPainter &p = ink.p;
    if (ink.woodcut()) {
        if (m.court == Court::None)
            sprigs(ink, field);
    } else {
        // A pale sky over far hills, tinted by the suit.
        QLinearGradient g(field.topLeft(), field.bottomLeft());
        // The suit's tint at the top fades to near-white by 75 percent of the height, and the
        // lowest quarter keeps that near-white.
        g.setColorAt(0, suitTint(m.suit));
        g.setColorAt(0.75, QColor(0xFF, 0xFC, 0xF2));
        p.fillRect(field, g);
        QPainterPath hills;
        hills.moveTo(field.left(), field.bottom() - 22);
        hills.cubicTo(field.left() + 30, field.bottom() - 34, field.left() + 60, field.bottom() - 14, field.center().x() + 10,
                      field.bottom() - 24);
        hills.cubicTo(field.right() - 30, field.bottom() - 32, field.right() - 10, field.bottom() - 26, field.right(),
                      field.bottom() - 28);
        hills.lineTo(field.bottomRight());
        hills.lineTo(field.bottomLeft());
        hills.closeSubpath();
        QLinearGradient hg(0, field.bottom() - 34, 0, field.bottom());
        hg.setColorAt(0, QColor(0xB8, 0xD0, 0xA8));
        hg.setColorAt(1, QColor(0x8C, 0xB0, 0x7C));
        p.setPen(Qt::NoPen);
        p.setBrush(hg);
        p.drawPath(hills);
    }
    if (m.court != Court::None) {
        // A court card: the rank's figure on a patch of ground.
        QPainterPath hill;
        // The hill reaches 5 units past the field's left, right and bottom, so those edges fall
        // outside the clip and only its curved top shows.
        hill.moveTo(field.left() - 5, field.bottom() - 22);
        hill.cubicTo(field.left() + 30, field.bottom() - 30, field.right() - 30, field.bottom() - 16, field.right() + 5,
                     field.bottom() - 26);
        hill.lineTo(field.right() + 5, field.bottom() + 5);
        hill.lineTo(field.left() - 5, field.bottom() + 5);
        hill.closeSubpath();
        ink.shape(hill, Role::Green);
        ink.hatch(hill, 15, 2.6);
        // The figure box is inset 2 at the sides and 6 at top and bottom; figures::court scales
        // the figure to fit it.
        figures::court(ink, m.court, m.suit, field.adjusted(2, 6, -2, -6));
        return;
    }
    if (m.count == 1) {
        // An ace: one great sign in a burst of light above a cloud.
        const QPointF c = field.center() + QPointF(0, -6);
        ink.glow(c, 58, QColor(0xFF, 0xF4, 0xC0));
        QPainterPath rays = geo::rays(c, 40, 56, 24, 7.5);
        p.save();
        // The woodcut strokes the rays as thin dark lines of width 0.8, the painted deck as gold
        // lines of width 1.4; round caps in both.
        p.setPen(QPen(ink.woodcut() ? ink.colour(Role::Dark) : ink.colour(Role::Gold), ink.woodcut() ? 0.8 : 1.4,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rays);
        p.restore();
        ink.shape(geo::cloud(QPointF(c.x(), field.bottom() - 18), 100, 30),
                  ink.woodcut() ? ink.colour(Role::White) : QColor(0xF4, 0xF6, 0xFA));
        pips::draw(ink, m.suit, c, 74);
        return;
    }
    // Counts 2 to 10 reach here.
    pipcards::draw(ink, m.suit, m.count, field);
}

} // namespace

// Only 'm' selects the woodcut; every other deck character gets the painted frame.
QImage draw(QChar deck, int card, const QString &name)
{
    const bool woodcut = deck == QLatin1Char('m');
    Minor minor;
    const Emblem emblem = emblems::forName(name);
    const bool major = emblem.draw != nullptr;
    // A name that is neither an emblem nor a Minor Arcana card returns a null image before any
    // painting.
    if (!major && !parseMinor(name, minor))
        return {};

    // With kSize 145 by 250 this is 435 by 750 pixels.
    QImage big(kSize * kSupersample, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // After this scale, every coordinate below is in face units of the 145 by 250 card.
        p.scale(kSupersample, kSupersample);
        const Frame f = woodcut ? woodcutFrame(p, card) : paintedFrame(p, major);
        const Ink ink(p, woodcut ? Manner::Woodcut : Manner::Painted);

        p.save();
        // The clip cuts off anything a picture draws past the field; restore removes it so the
        // number and title outside the field can be lettered.
        p.setClipRect(f.field);
        if (major)
            drawMajor(ink, f.field, emblem);
        else
            drawMinor(ink, f.field, minor);
        p.restore();

        // Majors carry their number in the deck's own tradition, pip cards
        // their rank; aces and the court carry none.
        const QString number = major ? numbers::roman(numbers::traditional(deck, name))
                               : minor.count >= 2 ? numbers::roman(minor.count)
                                                  : QString();
        if (woodcut) {
            const QColor black(0x1E, 0x1A, 0x16);
            lettering::fitted(p, f.number, number, kSerif, true, 11, black);
            // The woodcut letters the name in upper case.
            lettering::fitted(p, f.title, name.toUpper(), kSerif, true, 9.5, black, 1.2);
            // The woodcut's field edge is drawn over the picture.
            p.setPen(QPen(black, 1.2));
            p.drawLine(QPointF(6, f.field.top()), QPointF(139, f.field.top()));
            p.drawLine(QPointF(6, f.field.bottom()), QPointF(139, f.field.bottom()));
        } else {
            lettering::fitted(p, f.number, number, kSerif, true, 10, QColor(0xF6, 0xD7, 0x7A));
            // The title is inset 4 units each side so the text keeps clear of the name plate's
            // rounded border.
            lettering::fitted(p, f.title.adjusted(4, 0, -4, 0), name, kSerif, true, 10.5, QColor(0x3A, 0x24, 0x12));
        }
    }
    // The big image is exactly three times kSize, so ignoring the aspect ratio distorts nothing;
    // smooth transformation averages the supersampled pixels.
    return big.scaled(kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace faces

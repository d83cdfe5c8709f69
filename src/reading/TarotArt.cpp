/*
 * Paints the tool's two pictures at run time with QPainter rather than loading them from files: a
 * splash with a star field, a fan of three face-down cards and a title, and a wide collage of
 * tilted card backs. Both pictures rely on one helper that draws a card back rotated about its own
 * centre, so callers pass an unrotated rectangle and an angle in degrees. Star positions and card
 * tilts come from fixed arithmetic on the loop counters, so every call draws the same picture.
 */
#include "reading/TarotArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// A face-down card: a dark back with a gold border, a ring and a crescent.
void cardBack(QPainter &p, QRectF r, double angle, const QColor &back, const QColor &gold)
{
    // The save and restore around the transform keep the caller's translation, rotation, pen and
    // brush from carrying over to the next card drawn.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The box is centred on the origin so the rotation turns the card about its middle; a 90 x 150
    // rectangle gives the box (-45, -75, 90, 150).
    const QRectF box(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(gold, 3));
    p.setBrush(back);
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QPen(gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(7, 7, -7, -7), 5, 5);
    const double ring = r.width() * 0.3;
    p.drawEllipse(QPointF(0, 0), ring, ring);
    // The crescent: a gold disc with a disc of the back's colour over it.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, 0), ring * 0.7, ring * 0.7);
    // The covering disc is smaller and shifted right and up, so its left edge sits at -0.3 ring
    // against the gold disc's -0.7 ring, leaving a gold crescent on the left.
    p.setBrush(back);
    p.drawEllipse(QPointF(ring * 0.3, -ring * 0.15), ring * 0.6, ring * 0.6);
    p.restore();
}

} // namespace

namespace tarotart {

QPixmap splash()
{
    QPixmap pm(500, 334);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sky(QPointF(250, 120), 380);
    sky.setColorAt(0, QColor(70, 40, 150));
    sky.setColorAt(1, QColor(12, 6, 40));
    p.fillRect(pm.rect(), sky);

    // A scatter of small stars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 200));
    for (int i = 0; i < 60; ++i) {
        // Positions wrap by the picture's size; for i = 2, x = 166 and y = (94 + 12) % 334 = 106.
        // Radii cycle through 0.8, 1.3 and 1.8 as i % 3 runs 0, 1, 2.
        const double x = (i * 83) % 500;
        const double y = (i * 47 + i * i * 3) % 334;
        p.drawEllipse(QPointF(x, y), 0.8 + (i % 3) * 0.5, 0.8 + (i % 3) * 0.5);
    }

    // A fan of three cards.
    const QColor gold(230, 190, 90);
    cardBack(p, QRectF(160, 70, 90, 150), -18, QColor(110, 20, 40), gold);
    cardBack(p, QRectF(250, 70, 90, 150), 18, QColor(110, 20, 40), gold);
    // The upright blue card is drawn last, so it lies over the two tilted red cards.
    cardBack(p, QRectF(205, 55, 90, 150), 0, QColor(30, 30, 110), gold);

    QFont title(QStringLiteral("Verdana"));
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(gold);
    p.drawText(QRectF(0, 222, 500, 44), Qt::AlignCenter, QStringLiteral("Zeph Free Velquen"));
    QFont sub = title;
    sub.setPixelSize(14);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(220, 210, 255));
    p.drawText(QRectF(0, 266, 500, 24), Qt::AlignCenter, QStringLiteral("Tarot readings"));
    return pm;
}

QPixmap collage()
{
    QPixmap pm(600, 400);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 600, 400);
    wash.setColorAt(0, QColor(250, 240, 222));
    wash.setColorAt(1, QColor(236, 226, 246));
    p.fillRect(pm.rect(), wash);
    const QColor backs[3] = {QColor(238, 214, 214), QColor(218, 222, 244), QColor(230, 236, 214)};
    const QColor gold(236, 222, 180);
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col, ++k) {
            // Odd rows shift 40 right, and the -20 and -30 starts let cards run past the edges;
            // row 1, column 0 starts at (20, 80), and cards step 90 across and 110 down.
            const QRectF r(col * 90 - 20 + (row % 2) * 40, row * 110 - 30, 70, 118);
            // The tilt runs from -25 to 24 degrees: k = 1 gives 37 - 25 = 12, and k = 2 gives 74 %
            // 50 - 25 = -1. Back colours cycle by k % 3.
            cardBack(p, r, ((k * 37) % 50) - 25, backs[k % 3], gold);
        }
    return pm;
}

} // namespace tarotart

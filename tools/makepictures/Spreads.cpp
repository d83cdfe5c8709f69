#include "Spreads.h"

#include "Ink.h"

#include "board/BoardLayoutTable.h"
#include "platform/Twips.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace spreads {

namespace {

constexpr int kSupersample = 3;
const QString kSerif = QStringLiteral("DejaVu Serif");

struct Placed {
    QRectF box;  // twips, as the board lays it
    int number;  // 1-based
};

QList<Placed> positionsOf(int spreadIndex)
{
    const double w = twips::tw(BoardLayoutTable::kFaceWidthPixels);
    const double h = twips::tw(BoardLayoutTable::kFaceHeightPixels);
    QList<Placed> out;
    for (int i = 0; i < BoardLayoutTable::positionCount(spreadIndex); ++i) {
        const BoardPosition at = *BoardPositionOf(spreadIndex, i);
        // A turned card keeps its top-left corner and lies across.
        const QSizeF size = at.turned ? QSizeF(h, w) : QSizeF(w, h);
        out.append({QRectF(QPointF(at.left, at.top), size), i + 1});
    }
    return out;
}

// Where a card's number can be read: its centre, or, when a card laid later
// covers that, the nearest point along its long axis that stays clear.
QPointF numberPoint(const QList<Placed> &cards, int k)
{
    const QRectF b = cards[k].box;
    const bool tall = b.height() >= b.width();
    // A card lying across another shows its number toward its free end.
    const QList<qreal> tries = tall ? QList<qreal>{0.5, 0.8, 0.2, 0.9, 0.1} : QList<qreal>{0.8, 0.5, 0.2};
    for (qreal f : tries) {
        const QPointF c = tall ? QPointF(b.center().x(), b.top() + f * b.height())
                               : QPointF(b.left() + f * b.width(), b.center().y());
        bool covered = false;
        for (int j = k + 1; j < cards.size(); ++j)
            covered = covered || cards[j].box.contains(c);
        if (!covered)
            return c;
    }
    return b.center();
}

void cardBack(QPainter &p, const QRectF &r)
{
    const qreal radius = std::min(r.width(), r.height()) * 0.1;
    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(1.0, 1.2), radius, radius);
    // Body: deep blue with a gilt edge and a lattice.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x34, 0x5C, 0xB0));
    g.setColorAt(1, QColor(0x18, 0x2C, 0x6A));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xF2, 0xEA, 0xD2), 0.8));
    p.drawRoundedRect(r, radius, radius);
    const QRectF inner = r.adjusted(1.6, 1.6, -1.6, -1.6);
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(QColor(0xE2, 0xB2, 0x48, 110), 0.35));
    const qreal step = 3.2;
    for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d - inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()), QPointF(inner.left() + d, inner.bottom()));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE2, 0xB2, 0x48), 0.6));
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
}

void number(QPainter &p, QPointF c, qreal radius, int n)
{
    QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    g.setColorAt(0, QColor(0xFF, 0xFA, 0xEA));
    g.setColorAt(1, QColor(0xE8, 0xD6, 0xA8));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x20), 0.7));
    p.drawEllipse(c, radius, radius);
    const QRectF box(c.x() - radius * 0.85, c.y() - radius, radius * 1.7, radius * 2);
    lettering::fitted(p, box, QString::number(n), kSerif, true, radius * 1.15, QColor(0x6A, 0x12, 0x30));
}

} // namespace

QSize size()
{
    return twips::rect(0, 0, 2175, 3735).size();
}

QImage draw(int spreadIndex)
{
    const QList<Placed> cards = positionsOf(spreadIndex);
    if (cards.isEmpty())
        return {};
    const QSizeF logical(size());
    QImage big(size() * kSupersample, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSupersample, kSupersample);

    // A table of dark green baize under a soft lamp, in a gilt frame.
    const QRectF all(QPointF(0, 0), logical);
    QRadialGradient baize(QPointF(logical.width() * 0.5, logical.height() * 0.42), logical.height() * 0.7);
    baize.setColorAt(0, QColor(0x2E, 0x6A, 0x4C));
    baize.setColorAt(1, QColor(0x0E, 0x2A, 0x1E));
    p.fillRect(all, baize);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE2, 0xB2, 0x48), 1.4));
    p.drawRect(all.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(0xE2, 0xB2, 0x48, 120), 0.6));
    p.drawRect(all.adjusted(4.5, 4.5, -4.5, -4.5));

    // The cards, scaled from the board to fit above the caption.
    const QRectF area = all.adjusted(10, 10, -10, -24);
    QRectF bounds;
    for (const Placed &c : cards)
        bounds = bounds.united(c.box);
    // Small spreads are not blown up beyond a card of kMaxCardWidth.
    const qreal kMaxCardWidth = 44;
    const qreal s = std::min({area.width() / bounds.width(), area.height() / bounds.height(),
                              kMaxCardWidth / twips::tw(BoardLayoutTable::kFaceWidthPixels)});
    QTransform t;
    t.translate(area.center().x() - bounds.width() * s / 2, area.center().y() - bounds.height() * s / 2);
    t.scale(s, s);
    t.translate(-bounds.left(), -bounds.top());

    const qreal cardWidth = twips::tw(BoardLayoutTable::kFaceWidthPixels) * s;
    const qreal radius = std::clamp(cardWidth * 0.34, 4.0, 8.0);
    // Each card a little smaller than its place, so that neighbours stand apart.
    for (const Placed &c : cards) {
        const QRectF r = t.mapRect(c.box);
        const qreal gap = std::min(r.width(), r.height()) * 0.05;
        cardBack(p, r.adjusted(gap, gap, -gap, -gap));
    }
    for (int k = 0; k < cards.size(); ++k)
        number(p, t.map(numberPoint(cards, k)), radius, cards[k].number);

    const QString caption = cards.size() == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(cards.size());
    lettering::fitted(p, QRectF(10, logical.height() - 21, logical.width() - 20, 12), caption, kSerif, true, 8.5,
                      QColor(0xF2, 0xD0, 0x78));
    p.end();
    return big.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace spreads

#include "abilitytest/AbilityPictures.h"
#include "abilitytest/AbilityTest.h"
#include "platform/Platform.h"
#include "reading/CardCatalogue.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>

namespace abilitypictures {

namespace {

// Catalogue numbers of Chariot, Death, Devil, Emperor, Empress, Fool, Hanged
// Man, Hermit, Hierophant, High Priestess, Judgement and Justice.
constexpr std::array<int, 12> kTarotCards = {7, 0, 8, 9, 10, 6, 11, 1, 12, 13, 2, 3};

// Aquarius, Aries, Cancer, Capricorn, Gemini, Leo, Libra, Pisces,
// Sagittarius, Scorpio, Taurus, Virgo.
constexpr std::array<char16_t, 12> kSignGlyphs = {u'\u2652', u'\u2648', u'\u264B', u'\u2651',
                                                  u'\u264A', u'\u264C', u'\u264E', u'\u2653',
                                                  u'\u2650', u'\u264F', u'\u2649', u'\u264D'};

const QColor kGold(222, 184, 92);
const QColor kNight(18, 22, 68);

void nameplate(QPainter &p, const QString &name, const QColor &fill, const QColor &ink)
{
    const QRectF plate(10, kHeight - 46, kWidth - 20, 32);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 4, 4);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setPixelSize(name.size() > 11 ? 12 : 14);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(plate, Qt::AlignCenter, name);
}

void border(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 3));
    p.drawRoundedRect(QRectF(3, 3, kWidth - 6, kHeight - 6), 8, 8);
    p.setPen(QPen(kGold, 1));
    p.drawRoundedRect(QRectF(8, 8, kWidth - 16, kHeight - 16), 5, 5);
}

// A sun sign: its symbol in a ring on a starry sky, its name below.
QPixmap sunSign(int item)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, kNight.darker(130));
    sky.setColorAt(1, QColor(52, 34, 104));
    p.fillRect(img.rect(), sky);

    // A fixed scatter of stars, different for each sign.
    p.setPen(Qt::NoPen);
    quint32 seed = 2654435761u * quint32(item + 1);
    for (int i = 0; i < 34; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = 12 + (seed >> 8) % (kWidth - 24);
        seed = seed * 1664525u + 1013904223u;
        const double y = 12 + (seed >> 8) % (kHeight - 70);
        p.setBrush(QColor(255, 250, 220, 110 + int((seed >> 4) % 140)));
        p.drawEllipse(QPointF(x, y), 0.8 + (seed % 3) * 0.45, 0.8 + (seed % 3) * 0.45);
    }

    const QPointF centre(kWidth / 2.0, 98);
    QRadialGradient glow(centre, 56);
    glow.setColorAt(0, QColor(255, 236, 170, 90));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, 56, 56);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2.5));
    p.drawEllipse(centre, 46, 46);
    p.setPen(QPen(kGold, 1));
    p.drawEllipse(centre, 40, 40);
    // Twelve ticks around the ring, one per sign, the sign's own one filled.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 - M_PI / 2;
        const QPointF dot(centre.x() + 52 * std::cos(a), centre.y() + 52 * std::sin(a));
        p.setBrush(k == item ? kGold : QColor(kGold.red(), kGold.green(), kGold.blue(), 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(dot, k == item ? 3.2 : 1.8, k == item ? 3.2 : 1.8);
    }

    QFont glyphFont(QStringLiteral("DejaVu Sans"));
    glyphFont.setPixelSize(50);
    p.setFont(glyphFont);
    p.setPen(QColor(255, 226, 140));
    p.drawText(QRectF(centre.x() - 40, centre.y() - 40, 80, 80), Qt::AlignCenter,
               QString(QChar(kSignGlyphs[size_t(item)])));

    border(p);
    nameplate(p, abilitytest::itemCaptions(abilitytest::SunSigns).value(item), kNight, kGold.lighter(120));
    p.end();
    return QPixmap::fromImage(img);
}

// Stands in for a tarot face that cannot be read: a plain card with its name.
QPixmap plainTarot(int item)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(246, 236, 206));
    border(p);
    nameplate(p, abilitytest::itemCaptions(abilitytest::Tarot).value(item), Qt::white, Qt::black);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

int tarotCard(int item)
{
    return item >= 0 && item < int(kTarotCards.size()) ? kTarotCards[size_t(item)] : -1;
}

QPixmap picture(int list, int number)
{
    const int item = number - 1;
    if (item < 0 || item >= abilitytest::kItemCount || (list != 0 && list != 1))
        return QPixmap();
    // A tarot picture comes from its face file, so the file is part of the
    // key: another program folder makes another picture.
    const QString file = list == 0 ? CardCatalogue::faceFile(platform::app().programFolder(),
                                                             QStringLiteral("r"), tarotCard(item))
                                   : QString();
    const QString key = QStringLiteral("ability:%1:%2:%3x%4:%5").arg(list).arg(number).arg(kWidth).arg(kHeight).arg(file);
    QPixmap made;
    if (QPixmapCache::find(key, &made))
        return made;
    if (list == 1) {
        made = sunSign(item);
    } else {
        const QImage face(file);
        // A missing face is not kept: it may be there by the next look.
        if (face.isNull())
            return plainTarot(item);
        made = QPixmap::fromImage(face.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPixmapCache::insert(key, made);
    return made;
}

} // namespace abilitypictures

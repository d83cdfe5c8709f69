/*
 * Converts text to and from Windows-1252 codes, and builds the program's scramble on top of that:
 * shift looks up each character's code, moves it by a fixed amount and maps the result back, so
 * ScrambleText and UnscrambleText are the same walk with opposite signs.
 */
#include "shell/Scramble.h"

#include <array>

namespace cp1252 {

namespace {
// 0x80..0x9F; the five codes Windows leaves undefined map to the C1 controls
// of the same value, as Windows' own conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

int code(QChar c)
{
    // A character beyond the basic plane arrives as two surrogate halves, and neither has a code,
    // so encode writes two '?' for it and shift drops both.
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[std::size_t(i)] == u)
            return 0x80 + i;
    return -1;
}

QChar character(int code)
{
    if (code >= 0x80 && code < 0xA0)
        return QChar(kHigh[std::size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int k = code(c);
        out.append(char(k < 0 ? '?' : k));
    }
    return out;
}

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(character(static_cast<unsigned char>(b)));
    return out;
}

} // namespace cp1252

static QString shift(const QString &text, int by)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int k = cp1252::code(c);
        if (k < 0)
            continue;
        const int moved = k + by;
        // Only codes 0..170 survive scrambling and only 85..255 survive unscrambling: 'a' (97)
        // moves to code 182 and comes back as 97, while code 200 would move to 285 and is dropped.
        if (moved < 0 || moved > 255)
            continue;
        out.append(cp1252::character(moved));
    }
    return out;
}

QString ScrambleText(const QString &text)
{
    return shift(text, 85);
}

QString UnscrambleText(const QString &text)
{
    return shift(text, -85);
}

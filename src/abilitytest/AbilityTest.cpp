/*
 * Keeps the test's rules apart from any widget. scenarioOf folds any index into one of three
 * scenarios, which then picks the twelve captions, and itemsInPlay turns a skill level into how
 * many of those items can be drawn. Two helpers pad numbers to two digits, verdict builds the
 * message after a check, and Score keeps a capped running tally.
 */
#include "abilitytest/AbilityTest.h"

#include <QLocale>
#include <limits>

namespace abilitytest {

// Any index other than 0 or 1, negative ones included, becomes Numbers, so callers never get a
// scenario outside the enum.
Scenario scenarioOf(int index)
{
    if (index == Tarot)
        return Tarot;
    if (index == SunSigns)
        return SunSigns;
    return Numbers;
}

QStringList itemCaptions(int scenario)
{
    switch (scenarioOf(scenario)) {
    case Tarot:
        return {QStringLiteral("Chariot"), QStringLiteral("Death"), QStringLiteral("Devil"),
                QStringLiteral("Emperor"), QStringLiteral("Empress"), QStringLiteral("Fool"),
                QStringLiteral("Hanged Man"), QStringLiteral("Hermit"), QStringLiteral("Hierophant"),
                QStringLiteral("High Priestess"), QStringLiteral("Judgement"), QStringLiteral("Justice")};
    case SunSigns:
        return {QStringLiteral("Aquarius"), QStringLiteral("Aries"), QStringLiteral("Cancer"),
                QStringLiteral("Capricorn"), QStringLiteral("Gemini"), QStringLiteral("Leo"),
                QStringLiteral("Libra"), QStringLiteral("Pisces"), QStringLiteral("Sagittarius"),
                QStringLiteral("Scorpio"), QStringLiteral("Taurus"), QStringLiteral("Virgo")};
    // Numbers has no fixed list: it leaves the switch and falls to the loop below, which makes "1"
    // to "12".
    case Numbers:
        break;
    }
    QStringList numbers;
    for (int i = 0; i < kItemCount; ++i)
        numbers << QString::number(i + 1);
    return numbers;
}

int itemsInPlay(int skill)
{
    // Any level past 1, or below 0, plays all twelve.
    switch (skill) {
    case 0: return 4;
    case 1: return 8;
    default: return 12;
    }
}

QString decorationNumber(int index)
{
    // Pads to width 2 with zeros: 3 gives "03", 11 stays "11".
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString shownNumber(const QString &caption)
{
    // Only pads, never cuts: "7" becomes "07", "12" is unchanged.
    return caption.rightJustified(2, QLatin1Char('0'));
}

Verdict verdict(const QString &drawnCaption, const QString &chosenCaption, bool correct)
{
    Verdict v;
    v.correct = correct;
    v.title = QStringLiteral("Zeph Dravimor Software");
    if (correct) {
        v.text = QStringLiteral("Correct !");
        v.icon = platform::Icon::Information;
    } else {
        v.text = QStringLiteral("Wrong !\r\nZeph Dravimor Software's choice is ") + drawnCaption
            + QStringLiteral("\r\nYour Choice was ") + chosenCaption;
        v.icon = platform::Icon::Warning;
    }
    return v;
}

void Score::count(bool correct)
{
    constexpr qint16 top = std::numeric_limits<qint16>::max();
    // Tries stop at 32767 rather than wrapping to a negative count.
    if (m_tries < top)
        ++m_tries;
    // Never more right checks than checks, even once the tries stop counting.
    if (correct && m_correct < m_tries)
        ++m_correct;
}

QString Score::percentText() const
{
    if (m_tries == 0)
        return QString();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // With 15 significant digits, 1 of 3 gives 33.3333333333333 and 2 of 4 gives 50; the decimal
    // separator follows the locale.
    const double share = 100.0 * double(m_correct) / double(m_tries);
    return locale.toString(share, 'g', 15) + QStringLiteral(" %");
}

QString Score::infoText() const
{
    return QString::number(m_correct) + QStringLiteral(" correct out of ") + QString::number(m_tries)
        + QStringLiteral(" tries");
}

} // namespace abilitytest

#pragma once
// The rules of the psychic ability test, apart from its window: the twelve
// items of each scenario, how many are in play at each skill level, the draw,
// the verdict and the running score.

#include "platform/Platform.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace abilitytest {

constexpr int kItemCount = 12;

// Scenario index: 0 Tarot, 1 Sun Signs, any other value Numbers.
enum Scenario { Tarot = 0, SunSigns = 1, Numbers = 2 };
Scenario scenarioOf(int index);

// The captions of the twelve items of a scenario, in their order.
QStringList itemCaptions(int scenario);

// Items in play at a skill level (0 Beginner, 1 Intermediate, 2 Advanced):
// always the first ones of the twelve.
int itemsInPlay(int skill);

// The decorative number shown while no check has been made: "00" to "11".
QString decorationNumber(int index);
// An item's caption as the number display shows it: at least two digits.
QString shownNumber(const QString &caption);

struct Verdict {
    bool correct = false;
    QString text;
    platform::Icon icon = platform::Icon::None;
    QString title;
};

// The message that follows a check.
Verdict verdict(const QString &drawnCaption, const QString &chosenCaption, bool correct);

// The running score since the last reset.
class Score
{
public:
    void reset() { m_correct = m_tries = 0; }
    // Counts one check.  The counters are 16-bit and stop at their top.
    void count(bool correct);
    int correct() const { return m_correct; }
    int tries() const { return m_tries; }
    // "50 %": the share of right checks in the user's number format; empty
    // before the first check.
    QString percentText() const;
    // "1 correct out of 2 tries".
    QString infoText() const;

private:
    qint16 m_correct = 0;
    qint16 m_tries = 0;
};

} // namespace abilitytest

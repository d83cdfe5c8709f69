/*
 * Holds the program-wide reading record and the CardArray helpers the tarot forms share. An array
 * keeps a lower bound and an optional list, so an array without bounds and an array with bounds
 * but no entries stay distinct. The three resets each clear a different part of the record.
 * LastDealtPosition reads gManualMode to decide whether the last entry is a spare.
 */
#include "reading/ReadingState.h"

CardArray CardArray::withBounds(int lower, int upper)
{
    CardArray a;
    a.m_lower = lower;
    // qMax turns a reversed range such as 3..1 into an empty list that still has bounds, instead
    // of a negative size.
    a.m_entries = QList<qint32>(qMax(0, upper - lower + 1), 0);
    return a;
}

CardArray CardArray::of(const QList<qint32> &values, int lower)
{
    CardArray a;
    a.m_lower = lower;
    a.m_entries = values;
    return a;
}

void CardArray::append(qint32 value)
{
    // Without bounds the array restarts at lower bound 0, so the first append lands at index 0.
    if (!m_entries) {
        m_lower = 0;
        m_entries = QList<qint32>{};
    }
    m_entries->append(value);
}

void CardArray::set(int index, qint32 value)
{
    // With lower bound 2 and three entries, index 4 maps to list slot 2; index 5 is outside and
    // stores nothing.
    if (hasIndex(index))
        (*m_entries)[index - m_lower] = value;
}

bool IsArrayDimensioned(const CardArray &cards)
{
    return cards.isDimensioned();
}

bool ArrayContains(qint32 value, const CardArray &cards)
{
    if (!IsArrayDimensioned(cards))
        return false;
    for (int i = cards.lowerBound(); i <= cards.upperBound(); ++i) {
        if (cards.at(i) == value)
            return true;
    }
    return false;
}

QString gSpreadName;
qint32 gSpreadCardCount = 0;
qint32 gSpreadIndex = 0;
QString gDeckLetter;
Flag gMinorOnly = kFalse;
Flag gMajorOnly = kFalse;
Flag gAllowReversed = kFalse;
Flag gAutoRequested = kFalse;
Flag gManualRequested = kFalse;
Flag gManualMode = kFalse;

CardArray gDealtCards;
CardArray gReversedCards;

Flag gReplaySaved = kFalse;
QString gSavedSpreadName;
CardArray gSavedCards;
CardArray gSavedReversedCards;

QString gReportSpreadName;

void ResetReadingState()
{
    gManualMode = kFalse;
    gDealtCards.erase();
    gReversedCards.erase();
    gAutoRequested = kFalse;
    gManualRequested = kFalse;
    gSpreadName = QString::number(-1);
    gSpreadCardCount = -1;
    gMinorOnly = kFalse;
    gMajorOnly = kFalse;
    gAllowReversed = kFalse;
    // The set-up form's deck list starts on the Rider Waite deck.
    gDeckLetter = QStringLiteral("r");
}

void ResetDeckOptionsForReplay()
{
    gMinorOnly = kFalse;
    gMajorOnly = kFalse;
    gAllowReversed = kFalse;
    gAutoRequested = kFalse;
    gManualRequested = kFalse;
    gManualMode = kFalse;
}

void ClearReadingState()
{
    gSpreadName.clear();
    gSpreadCardCount = 0;
    gSpreadIndex = 0;
    gDeckLetter.clear();
    ResetDeckOptionsForReplay();
    gDealtCards.erase();
    gReversedCards.erase();
    gReplaySaved = kFalse;
    gSavedSpreadName.clear();
    gSavedCards.erase();
    gSavedReversedCards.erase();
    gReportSpreadName.clear();
}

int LastDealtPosition(const CardArray &cards)
{
    if (!cards.isDimensioned())
        return -1;
    // An automatic 3-card deal has bounds 0..3, so the last position is 2; a manual 3-card deal
    // has bounds 0..2 and also gives 2.
    return isTrue(gManualMode) ? cards.upperBound() : cards.upperBound() - 1;
}

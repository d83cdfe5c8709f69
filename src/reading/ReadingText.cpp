#include "reading/ReadingText.h"

#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "shell/WebPages.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using readingtext::kLineBreak;

void ReadingPanel::clear()
{
    m_edit.setPlainText(QString());
}

void ReadingPanel::moveCaretToEnd()
{
    m_edit.moveCursor(QTextCursor::End);
}

void ReadingPanel::moveCaretToStart()
{
    m_edit.moveCursor(QTextCursor::Start);
    m_edit.ensureCursorVisible();
}

void ReadingPanel::setBold(bool on)
{
    m_edit.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void ReadingPanel::setUnderline(bool on)
{
    m_edit.setFontUnderline(on);
}

void ReadingPanel::alignCentre()
{
    m_edit.setAlignment(Qt::AlignHCenter);
}

void ReadingPanel::alignLeft()
{
    m_edit.setAlignment(Qt::AlignLeft);
}

// A carriage return and line feed is one paragraph break in the document.
static QString documentText(const QString &piece)
{
    QString text = piece;
    return text.replace(kLineBreak, QStringLiteral("\n"));
}

void ReadingPanel::insert(const QString &piece)
{
    // A copy of the caret inserts; the panel's own caret, standing at the
    // same place, moves on past the text by itself.  Handing the copy back
    // would lay the document out again to bring the caret into view, once
    // for every piece.
    QTextCursor caret = m_edit.textCursor();
    caret.insertText(documentText(piece), m_edit.currentCharFormat());
}

void ReadingPanel::insertBold(const QString &piece)
{
    setBold(true);
    insert(piece);
    setBold(false);
}

void ReadingPanel::insertUnderlined(const QString &piece)
{
    setUnderline(true);
    insert(piece);
    setUnderline(false);
}

void ReadingPanel::insertRuleLine(const QString &piece)
{
    const int start = m_edit.textCursor().selectionStart();
    const int spaces = int(documentText(piece).indexOf(QLatin1Char(' ')));
    insertUnderlined(piece);
    if (spaces < 0)
        return;
    // Only the spaces' paragraph: the paragraphs its line breaks opened were
    // made before the mark and do not inherit it.
    QTextCursor rule(m_edit.document()->findBlock(start + spaces));
    QTextBlockFormat ruler;
    ruler.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                      QTextLength(QTextLength::PercentageLength, 100));
    rule.mergeBlockFormat(ruler);
}

QString readingtext::ruleSpaces()
{
    return QString(512, QLatin1Char(' '));
}

QString readingtext::bannerLine()
{
    return webpages::kSiteHost
        + QStringLiteral(" the most popular online discussion forum. A place to learn, to share "
                         "and to make new friends.");
}

QString readingtext::siteLine()
{
    return webpages::kSite + QStringLiteral(" ");
}

QString readingtext::closingText()
{
    return QStringLiteral("Thank You for using Zeph Orvelle. Come spend some time with us online at ")
        + webpages::kSite
        + QStringLiteral(". The best online discussion forum for every esoteric.");
}

namespace {

// The pieces of one writer go into the document as one edit, laid out once
// at its end instead of after every piece.
class EditBlock
{
public:
    explicit EditBlock(QTextEdit &edit) : m_cursor(edit.document()) { m_cursor.beginEditBlock(); }
    ~EditBlock() { m_cursor.endEditBlock(); }
    EditBlock(const EditBlock &) = delete;
    EditBlock &operator=(const EditBlock &) = delete;

private:
    QTextCursor m_cursor;
};

} // namespace

void WriteSpreadHeader(QTextEdit &rtbDisp1, const QString &spreadName)
{
    using namespace readingtext;
    EditBlock edit(rtbDisp1);
    ReadingPanel panel(rtbDisp1);
    panel.moveCaretToEnd();

    panel.insertBold(bannerLine() + kLineBreak + kLineBreak);

    panel.setBold(true);
    panel.alignCentre();
    panel.insert(QStringLiteral("Visit ") + kLineBreak);
    panel.setBold(false);
    panel.insertBold(siteLine() + kLineBreak);
    panel.setBold(true);
    panel.insert(QStringLiteral("Now ") + kLineBreak);
    panel.alignLeft();
    panel.setBold(false);

    panel.insertRuleLine(ruleSpaces() + kLineBreak);

    const SpreadEntry *spread = SpreadCatalogue::byName(spreadName);
    if (!spread)
        return;
    panel.insertBold(QStringLiteral("Spread Type - ") + spread->title);
    if (spread->emptyLineAfterTitle)
        panel.insert(kLineBreak);
    panel.insert(kLineBreak + spread->description
                 + (spread->emptyLineAfterDescription ? kLineBreak : QString()));
    panel.insert(kLineBreak);
    panel.insertRuleLine(ruleSpaces() + kLineBreak + kLineBreak);
}

void WriteWholeReading(QTextEdit &rtbDisp1, const QString &spreadName, const CardArray &cards,
                       const CardArray &reversed)
{
    EditBlock edit(rtbDisp1);
    rtbDisp1.document()->clear();
    WriteSpreadHeader(rtbDisp1, spreadName);
    WriteReading(rtbDisp1, cards, reversed);
}

void WritePositionInfo(QTextEdit &rtbDisp1, int position)
{
    const SpreadEntry *spread = SpreadCatalogue::byName(gReportSpreadName);
    if (!spread)
        return;
    const auto text = SpreadCatalogue::position(*spread, position);
    if (!text)
        return;
    ReadingPanel panel(rtbDisp1);
    panel.insertBold(text->heading);
    panel.insert(spread->meaningOnHeadingLine ? text->meaning : kLineBreak + text->meaning);
}

void WriteReading(QTextEdit &rtbDisp1, const CardArray &cards, const CardArray &reversed)
{
    using namespace readingtext;
    gReportSpreadName = gSpreadName;
    if (gReportSpreadName.isEmpty())
        gReportSpreadName = gSavedSpreadName;

    // An array without bounds has no positions to ask for: nothing is written.
    if (!IsArrayDimensioned(cards))
        return;
    const int last = LastDealtPosition(cards);

    EditBlock edit(rtbDisp1);
    ReadingPanel panel(rtbDisp1);
    for (int i = 0; i <= last; ++i) {
        const qint32 card = cards.at(i);
        if (const auto entry = CardCatalogue::entry(card)) {
            const bool isReversed = ArrayContains(card, reversed);
            WritePositionInfo(rtbDisp1, i);
            panel.insertBold(kLineBreak + kLineBreak
                             + (isReversed ? entry->reversedHeading : entry->name));
            panel.insert(kLineBreak + (isReversed ? entry->reversed : entry->upright));
        }
        panel.insertRuleLine(kLineBreak + ruleSpaces() + kLineBreak);
    }
    panel.insertBold(kLineBreak + closingText() + kLineBreak);
}

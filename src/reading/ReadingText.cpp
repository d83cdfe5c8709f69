#include "reading/ReadingText.h"

#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "shell/WebPages.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using readingtext::documentText;
using readingtext::kLineBreak;

ReadingPanel::ReadingPanel(QTextEdit &rtbDisp1) : m_edit(rtbDisp1)
{
    takeCaret();
}

ReadingPanel::~ReadingPanel()
{
    m_edit.setCurrentCharFormat(m_format);
}

void ReadingPanel::takeCaret()
{
    m_caret = m_edit.textCursor();
    m_format = m_edit.currentCharFormat();
}

void ReadingPanel::clear()
{
    m_edit.setPlainText(QString());
    takeCaret();
}

void ReadingPanel::moveCaretToEnd()
{
    m_edit.moveCursor(QTextCursor::End);
    takeCaret();
}

void ReadingPanel::moveCaretToStart()
{
    // A new caret at the start rather than a move from where it stands: a
    // move starts from the caret's line, which lays out the whole document
    // when the caret stands at the end of a long reading.
    m_edit.setTextCursor(QTextCursor(m_edit.document()));
    takeCaret();
}

void ReadingPanel::setBold(bool on)
{
    m_format.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void ReadingPanel::setUnderline(bool on)
{
    m_format.setFontUnderline(on);
}

void ReadingPanel::align(Qt::Alignment alignment)
{
    // The paragraphs a line break opens take the caret's paragraph format.
    QTextBlockFormat format;
    format.setAlignment(alignment);
    m_caret.mergeBlockFormat(format);
}

void ReadingPanel::alignCentre()
{
    align(Qt::AlignHCenter);
}

void ReadingPanel::alignLeft()
{
    align(Qt::AlignLeft);
}

// A carriage return and line feed is one paragraph break in the document.
QString readingtext::documentText(const QString &piece)
{
    QString text = piece;
    return text.replace(kLineBreak, QStringLiteral("\n"));
}

std::optional<readingtext::PositionText> readingtext::positionText(const SpreadEntry &spread, int position)
{
    const std::optional<SpreadPosition> texts = SpreadCatalogue::position(spread, position);
    if (!texts)
        return std::nullopt;
    return PositionText{texts->heading, (spread.meaningOnHeadingLine ? QString() : kLineBreak) + texts->meaning};
}

void ReadingPanel::insert(const QString &piece)
{
    m_caret.insertText(documentText(piece), m_format);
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
    const int start = m_caret.selectionStart();
    const int spaces = int(documentText(piece).indexOf(QLatin1Char(' ')));
    insertUnderlined(piece);
    if (spaces < 0)
        return;
    // Only the spaces' paragraph: the paragraphs its line breaks opened were
    // made before the mark and do not inherit it.
    QTextCursor rule(m_caret.document()->findBlock(start + spaces));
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

// The writers below, on one panel writer, so that a whole reading is
// written by one caret.

void writeSpreadHeader(ReadingPanel &panel, const QString &spreadName)
{
    using namespace readingtext;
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

void writePositionInfo(ReadingPanel &panel, int position)
{
    const SpreadEntry *spread = SpreadCatalogue::byName(gReportSpreadName);
    if (!spread)
        return;
    const auto text = readingtext::positionText(*spread, position);
    if (!text)
        return;
    panel.insertBold(text->heading);
    panel.insert(text->meaning);
}

void writeReading(ReadingPanel &panel, const CardArray &cards, const CardArray &reversed)
{
    using namespace readingtext;
    gReportSpreadName = gSpreadName;
    if (gReportSpreadName.isEmpty())
        gReportSpreadName = gSavedSpreadName;

    // An array without bounds has no positions to ask for: nothing is written.
    if (!IsArrayDimensioned(cards))
        return;
    const int last = LastDealtPosition(cards);

    for (int i = 0; i <= last; ++i) {
        const qint32 card = cards.at(i);
        if (const auto entry = CardCatalogue::entry(card)) {
            const bool isReversed = ArrayContains(card, reversed);
            writePositionInfo(panel, i);
            panel.insertBold(kLineBreak + kLineBreak
                             + (isReversed ? entry->reversedHeading : entry->name));
            panel.insert(kLineBreak + (isReversed ? entry->reversed : entry->upright));
        }
        panel.insertRuleLine(kLineBreak + ruleSpaces() + kLineBreak);
    }
    panel.insertBold(kLineBreak + closingText() + kLineBreak);
}

} // namespace

void WriteSpreadHeader(QTextEdit &rtbDisp1, const QString &spreadName)
{
    EditBlock edit(rtbDisp1);
    ReadingPanel panel(rtbDisp1);
    panel.moveCaretToEnd();
    writeSpreadHeader(panel, spreadName);
}

void WriteWholeReading(QTextEdit &rtbDisp1, const QString &spreadName, const CardArray &cards,
                       const CardArray &reversed, WholeReadingCaret caret)
{
    const Qt::ScrollBarPolicy bar = rtbDisp1.verticalScrollBarPolicy();
    {
        // The emptied document and everything written after it form one
        // change from its start to its end, which the panel lays out as a
        // new document: the part in view at once, the rest a moment later.
        EditBlock edit(rtbDisp1);
        rtbDisp1.document()->clear();
        // A reading is taller than the panel: its scroll bar stands before
        // the text is laid out, so the text is laid out at the width it
        // keeps rather than again when the bar appears and narrows the panel.
        rtbDisp1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        {
            ReadingPanel panel(rtbDisp1);
            writeSpreadHeader(panel, spreadName);
            writeReading(panel, cards, reversed);
        }
        // Back at the start before the text is laid out: moved from the end
        // afterwards, the caret would have the whole reading laid out to
        // find where it stood.
        if (caret == WholeReadingCaret::AtStart)
            ReadingPanel(rtbDisp1).moveCaretToStart();
    }
    // The panel's own policy decides whether the bar stays.
    rtbDisp1.setVerticalScrollBarPolicy(bar);
    if (caret == WholeReadingCaret::AfterText) {
        // The end in view with the caret: bringing the caret into view lays
        // the text out down to it, which gives the bar its full range.
        rtbDisp1.ensureCursorVisible();
        QScrollBar *scroll = rtbDisp1.verticalScrollBar();
        scroll->setValue(scroll->maximum());
    }
}

void WritePositionInfo(QTextEdit &rtbDisp1, int position)
{
    ReadingPanel panel(rtbDisp1);
    writePositionInfo(panel, position);
}

void WriteReading(QTextEdit &rtbDisp1, const CardArray &cards, const CardArray &reversed)
{
    EditBlock edit(rtbDisp1);
    ReadingPanel panel(rtbDisp1);
    writeReading(panel, cards, reversed);
}

#pragma once
// The reading text in the main window's reading panel rtbDisp1: the spread
// header, the text of every position and the closing line.
//
// Every piece is inserted at the panel's caret, replacing the (empty)
// selection and leaving the caret right after it, so consecutive pieces
// follow one another.  A bold or underlined piece is written attribute on,
// insert, attribute off.  Line breaks are "\r\n" inside the pieces; the
// panel shows each as a paragraph break.  Only the header's three
// invitation lines are centred.

#include "reading/ReadingState.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>

class QTextEdit;
struct SpreadEntry;

// The operations the reading writers use on the panel, all at its caret.
// The writer works on a copy of the caret with formats of its own: the
// QTextEdit's format calls would each bring the caret into view or lay the
// document out again, once for every piece.  The panel's own caret, standing
// at the same place, moves on past the text by itself; it takes the writer's
// last format when the writer ends, so typing on continues as the text does.
class ReadingPanel
{
public:
    explicit ReadingPanel(QTextEdit &rtbDisp1);
    ~ReadingPanel();
    ReadingPanel(const ReadingPanel &) = delete;
    ReadingPanel &operator=(const ReadingPanel &) = delete;

    // Empties the panel (its whole text set to the empty string).
    void clear();
    void moveCaretToEnd();
    // Puts the caret at the start, which brings the start into view.
    void moveCaretToStart();

    // Selection attributes: apply to what is inserted from now on.
    void setBold(bool on);
    void setUnderline(bool on);
    // Paragraph alignment of the caret's paragraph and of the paragraphs the
    // following insertions begin.
    void alignCentre();
    void alignLeft();

    // Inserts a piece at the caret; "\r\n" in it is a line break.
    void insert(const QString &piece);
    // Attribute on, insert, attribute off.
    void insertBold(const QString &piece);
    void insertUnderlined(const QString &piece);
    // An underlined piece holding a rule line (a run of ruleSpaces() with its
    // line breaks).  Underlined spaces do not show at the end of a line, so
    // the spaces' paragraph also carries a horizontal rule across the panel.
    void insertRuleLine(const QString &piece);

private:
    void takeCaret();
    void align(Qt::Alignment alignment);

    QTextEdit &m_edit;
    QTextCursor m_caret;
    QTextCharFormat m_format;
};

namespace readingtext {
inline const QString kLineBreak = QStringLiteral("\r\n");
// A piece as a text box holds it: each "\r\n" one line break.
QString documentText(const QString &piece);

// The text of one position of a spread: its heading (written bold) and its
// meaning, which starts with a line break unless the spread writes it on
// the heading's line.
struct PositionText {
    QString heading;
    QString meaning;
    QString whole() const { return heading + meaning; }
};
// Nothing when the spread has no such position.
std::optional<PositionText> positionText(const SpreadEntry &spread, int position);

// The run of underlined spaces that shows as a rule across the panel.
QString ruleSpaces();
// The banner line, the second invitation line and the closing text.
QString bannerLine();
QString siteLine();
QString closingText();
} // namespace readingtext

// Appends the head of a reading at the end of the panel: the bold banner
// line, the three centred invitation lines and a rule line, then, when
// `spreadName` is exactly the list name of a spread, its title, its
// description and a second rule line.
void WriteSpreadHeader(QTextEdit &rtbDisp1, const QString &spreadName);

// Writes, at the caret, the bold heading and the meaning of one position of
// the spread named by gReportSpreadName; nothing when that spread is unknown
// or has no such position.
void WritePositionInfo(QTextEdit &rtbDisp1, int position);

// Writes, at the caret, the body of a reading: for each position its text,
// the card's name (" - Reversed" when its number is in `reversed`) and
// meaning and a rule line, then the closing line.  The positions written are
// those of `cards` in the shape gManualMode names (see LastDealtPosition).
// Sets gReportSpreadName to gSpreadName, or to gSavedSpreadName when
// gSpreadName is empty.  A `cards` without bounds writes nothing.
void WriteReading(QTextEdit &rtbDisp1, const CardArray &cards, const CardArray &reversed);

// Where the panel's caret stands after the whole reading is written, and
// the part of the text in view: after the text, as the writing leaves it,
// with the end in view; or back at the start, with the start in view.
enum class WholeReadingCaret { AfterText, AtStart };

// The whole reading text in one edit: the panel emptied, the spread header,
// then the body, as the three steps above write them.  The panel lays the
// new text out as a new document, the part in view first, at the width it
// keeps with its scroll bar.
void WriteWholeReading(QTextEdit &rtbDisp1, const QString &spreadName, const CardArray &cards,
                       const CardArray &reversed, WholeReadingCaret caret);

/*
 * Builds the main window's querent strip and reading-text column and wires their Save and Print
 * buttons. The constructor creates every widget at fixed twips positions and connects the buttons:
 * Save writes whichever reading was last handed in through setShownReading, and Print takes the
 * visible text together with the hidden rtb1 buffer. Callers then fill the strip through
 * showQuerent, show or hide both panels with setVisible, cap the text height with showReadingText,
 * and hold both buttons with setDealing while a deal writes the text.
 */
#include "reading/TarotReadingPanel.h"

#include "platform/Controls.h"
#include "platform/Twips.h"
#include "reading/PrintedReport.h"
#include "reading/ReadingFile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The strip's boxes only display details: they are read-only and take the parent's button colour.
QLineEdit *stripBox(QWidget *parent, double l, double t, double w, double h)
{
    QLineEdit *box = controls::querentBox(parent, l, t, w, h);
    box->clear();   // nothing to show until a reading names its querent
    box->setReadOnly(true);
    colours::paint(box, parent->palette().color(QPalette::Button));
    return box;
}

} // namespace

TarotReadingPanel::TarotReadingPanel(QWidget *parent, QWidget *window) : QObject(parent)
{
    picTopTarotReading = new QWidget(parent);
    // Only the height is fixed; the children are placed absolutely in twips inside it, with no
    // layout.
    picTopTarotReading->setFixedHeight(twips::px(915));
    QWidget *strip = picTopTarotReading;
    lblName = controls::boldLabel(QStringLiteral("Name"), strip, 120, 90, 855, 255);
    txtName = stripBox(strip, 1110, 90, 2655, 285);
    lblDOB = controls::boldLabel(QStringLiteral("Date of Birth"), strip, 3990, 60, 1395, 255);
    txtDOB = stripBox(strip, 5430, 60, 1935, 285);
    lblCountry = controls::boldLabel(QStringLiteral("Country"), strip, 7380, 60, 855, 255);
    txtCountry = stripBox(strip, 8370, 60, 2445, 285);
    lblQ = controls::boldLabel(QStringLiteral("Question"), strip, 90, 450, 855, 255);
    txtQ = new QPlainTextEdit(strip);
    txtQ->setReadOnly(true);
    txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtQ->setFont(twips::verdana(8.25));
    twips::place(txtQ, 1110, 420, 7485, 375);
    // Save and Print on the question's row, right of it and under the
    // Country box, so the strip fits a screen 800 pixels wide.
    cmdSave = new QPushButton(QStringLiteral("&Save"), strip);
    cmdSave->setFont(twips::verdana(8.25, true));
    twips::place(cmdSave, 8700, 420, 1395, 375);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), strip);
    cmdPrint->setFont(twips::verdana(8.25, true));
    twips::place(cmdPrint, 10200, 420, 1395, 375);

    picRight1 = new QWidget(parent);
    // The column's width is fixed; its layout leaves a 90-twip right margin and stretches the text
    // to the full height.
    picRight1->setFixedWidth(twips::px(3735));
    auto *right = new QVBoxLayout(picRight1);
    right->setContentsMargins(0, 0, twips::px(90), 0);
    rtbDisp1 = new QTextEdit(picRight1);
    // Plain Latin text needs no shaping to read well, and skipping it saves
    // most of the time to lay out a long reading; other scripts are still shaped.
    QFont readingFont = twips::verdana(8.5);
    readingFont.setKerning(false);
    readingFont.setStyleStrategy(QFont::PreferNoShaping);
    rtbDisp1->setFont(readingFont);
    // This text stays in place until a reading writer fills the box through text().
    rtbDisp1->setPlainText(QStringLiteral("RichTextBox1"));
    right->addWidget(rtbDisp1);
    rtb1 = new QTextEdit(picRight1);
    // rtb1 is never shown by this class; it is handed to PrintReport together with rtbDisp1.
    rtb1->hide();

    // m_shownReading is read when the click arrives, not when connecting, so Save writes the
    // reading most recently set, or none.
    connect(cmdSave, &QPushButton::clicked, this, [this, window] { SaveReading(window, m_shownReading); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintReport(*rtbDisp1, *rtb1); });
}

// Each of the four boxes is set every time, so a querent with an empty field clears whatever an
// earlier querent left there.
void ShowQuerentIn(const Querent &querent, QLineEdit &name, QLineEdit &dateOfBirth, QLineEdit &country,
                   QPlainTextEdit &question)
{
    name.setText(querent.name);
    dateOfBirth.setText(querent.dateOfBirth);
    country.setText(querent.country);
    question.setPlainText(querent.question);
}

void TarotReadingPanel::showQuerent(const Querent &querent)
{
    ShowQuerentIn(querent, *txtName, *txtDOB, *txtCountry, *txtQ);
}

void TarotReadingPanel::setVisible(bool visible)
{
    picTopTarotReading->setVisible(visible);
    picRight1->setVisible(visible);
}

void TarotReadingPanel::showReadingText(int barsHeight)
{
    picRight1->setVisible(true);
    // With no primary screen the previous height limit stays in place.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Works in twips: the screen height less the bars and 1200 twips more; a 11520-twip screen
        // with 600 twips of bars leaves 9720 twips. When the result is not positive, the earlier
        // limit is kept.
        const float height = float(twips::tw(screen->geometry().height()))
            - float(twips::tw(barsHeight) + 1200);
        if (height > 0)
            rtbDisp1->setMaximumHeight(twips::px(height));
    }
}

void TarotReadingPanel::setDealing(bool dealing)
{
    // Both buttons follow the dealing flag together, so neither Save nor Print can run while a
    // deal is partly written.
    cmdSave->setEnabled(!dealing);
    cmdPrint->setEnabled(!dealing);
}

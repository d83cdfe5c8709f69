#pragma once
// The main window's tarot panels: the querent strip across the top (the
// querent's details, Save and Print) and the reading text on the right.
// The tarot forms reach them only through this interface.

#include "reading/Querent.h"
#include "reading/ReadingFile.h"

#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

class TarotReadingPanel : public QObject
{
    Q_OBJECT
public:
    // Builds both panels as children of `parent`; `window` owns the file
    // dialogs and messages of Save and Print.
    TarotReadingPanel(QWidget *parent, QWidget *window);

    // Shows the querent's details in the strip; empty details leave their box empty.
    void showQuerent(const Querent &querent);

    // The reading text the reading writers fill.
    QTextEdit &text() { return *rtbDisp1; }

    // Shows or hides both panels together.
    void setVisible(bool visible);
    // Shows the reading text beside the board, no taller than the screen
    // leaves room for under and over the main window's bars.
    void showReadingText(int barsHeight);

    // Save and Print wait while a deal fills the reading.
    void setDealing(bool dealing);

    // The reading the board and this panel show, which Save writes: set when
    // a reading has been written whole, none while the next one is begun.
    // It outlives the reset of the reading state that a new visit to the
    // set-up form makes before any other reading replaces it.
    void setShownReading(const std::optional<SavedReading> &reading) { m_shownReading = reading; }

    // Querent strip.
    QWidget *picTopTarotReading;
    QLabel *lblName, *lblDOB, *lblCountry, *lblQ;
    QLineEdit *txtName, *txtDOB, *txtCountry;
    QPlainTextEdit *txtQ;
    QPushButton *cmdSave, *cmdPrint;

    // Reading text and the hidden print buffer.
    QWidget *picRight1;
    QTextEdit *rtbDisp1;
    QTextEdit *rtb1;

private:
    std::optional<SavedReading> m_shownReading;
};

// Shows the querent's details in a form's four querent boxes; empty details
// leave their box empty.
void ShowQuerentIn(const Querent &querent, QLineEdit &name, QLineEdit &dateOfBirth, QLineEdit &country,
                   QPlainTextEdit &question);

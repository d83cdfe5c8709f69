#pragma once
// The main window: the frame that hosts the dictionaries (toolbar, search
// panel, result window) and the tarot reading (querent strip, reading text,
// board).  The launcher shows the panels of the tool it starts.

#include "dictionary/SearchPanel.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QtWidgets>


class MDIIstrelle : public Form
{
    Q_OBJECT
public:
    MDIIstrelle();

    // Panels, from the outside in.
    QToolBar *TB;
    QWidget *picTopTarotReading;
    QWidget *picTop;
    // The dictionaries' search panel.
    SearchPanel *picLeft;
    QWidget *picRight1;
    QWidget *picBottom;
    QMdiArea *mdiArea;

    // The toolbar's buttons, by key: "Back", "Forward", "Stop", "Refresh", "Home", "Search".
    QList<QAction *> TBButtons;
    ClickLabel *Label61, *Label4;
    QLabel *Label9, *Label10;

    // Querent strip.
    QLabel *lblName, *lblDOB, *lblCountry, *lblQ;
    QLineEdit *txtName, *txtDOB, *txtCountry;
    QPlainTextEdit *txtQ;
    QPushButton *cmdSave, *cmdPrint;

    // Reading panel: the reading text and the hidden print buffer.
    QTextEdit *rtbDisp1;
    QTextEdit *rtb1;

    // Bottom bar.
    QPushButton *cmdExit;
    ClickLabel *lblFullBrand, *lblCobrand;

    QMenu *mnuFile, *mnuHelp;
    QAction *mnuUpdate, *mnuExit, *mnuOnline, *mnuVisit, *mnuUpdateSoftware, *mnuAbout, *mnuMakeMoney;

    // Lays out the search panel and the Exit button for the window's size.
    void MDIForm_Resize();

    // Puts a child form into the middle area (creating its sub-window once).
    void addChild(Form &child);
    void removeChild(Form &child);

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void showWindow() override;
    void resizeEvent(QResizeEvent *e) override;
};

#pragma once
// The main window: the frame that hosts the dictionaries (toolbar, search
// panel, result window) or the tarot reading (querent strip, reading text,
// board), one tool at a time: each tool sets it up for what it is about to
// show there.

#include "dictionary/SearchPanel.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "reading/TarotReadingPanel.h"

#include <QtWidgets>

#include <optional>


class MDIIstrelle : public Form
{
    Q_OBJECT
public:
    MDIIstrelle();

    // Panels, from the outside in.
    QToolBar *TB;
    QWidget *picTop;
    // The dictionaries' search panel.
    SearchPanel *picLeft;
    QWidget *picBottom;
    QMdiArea *mdiArea;

    // The toolbar's buttons, by key: "Back", "Forward", "Stop", "Refresh", "Home", "Search".
    QList<QAction *> TBButtons;
    ClickLabel *Label61, *Label4;
    QLabel *Label9, *Label10;

    // The tarot panels: querent strip and reading text.
    TarotReadingPanel *reading;

    // Bottom bar.
    QPushButton *cmdExit;
    ClickLabel *lblFullBrand, *lblCobrand;

    QMenu *mnuFile, *mnuHelp;
    QAction *mnuUpdate, *mnuExit, *mnuOnline, *mnuVisit, *mnuUpdateSoftware, *mnuAbout, *mnuMakeMoney;

    // Sets the window up for what a tool is about to show in it: that tool's
    // panels (the dictionaries' toolbar and search panel with the open
    // dictionary's keys, or the tarot reading's strip and reading text) and
    // no child window that another tool showed.  Call it before the tool
    // shows its child window.
    enum class Tool { Dictionary, Tarot };
    void showFor(Tool tool);
    // Shows the reading text beside the board once a reading is written.
    void showReadingText();
    // While a child window is active its menus stand in the menu bar in
    // place of the main window's own; `menus` are the child's.
    void showChildMenus(const QList<QMenu *> &menus, bool childActive);

    // Lays out the search panel and the Exit button for the window's size.
    void MDIForm_Resize();

    // What a child window needs to know of the frame: the room it may fill
    // (the middle area between the panels, in pixels), and when that changes.
    QSize childArea() const;
signals:
    void childAreaChanged();

public:
    // Puts a child form into the middle area (creating its sub-window once).
    void addChild(Form &child);
    void removeChild(Form &child);

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void showWindow() override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tool the window is set up for; a child window belongs to the tool
    // it was shown for.
    std::optional<Tool> m_tool;
};

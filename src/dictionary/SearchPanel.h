#pragma once
// The main window's search panel (picLeft): the three search options, the
// search box, the Search button, the key list of the dictionary that is
// open and the Display button, with their handlers and File > Update.  The
// main window lays it out and tells it when it loads; the launcher tells it
// which dictionary opened.  Terms' pages open in frmIstrelleMain.

#include "dictionary/DictionaryDatabase.h"
#include "platform/Platform.h"

#include <QString>
#include <QWidget>

#include <optional>

class KeyListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;


namespace dictionary {
inline const QString kEnterSearchTerm = QStringLiteral("Please Enter Search Term");
inline const QString kKeywordNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");
} // namespace dictionary

class SearchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SearchPanel(QWidget *parent = nullptr);

    QRadioButton *optWildCard, *optExact, *optGoogle;
    QLabel *Label1;
    QLineEdit *txtKey;
    QPushButton *cmdSearch;
    QTreeView *lstKeys;
    QPushButton *cmdDisplay;

    // What the other windows use.
    // The main window loaded: the terms of the dictionary that is open and
    // the list's column width.
    void Form_Load();
    // A dictionary was opened: its terms are listed unless they already are.
    void showDictionary();
    // Lays out the search box, the list and the buttons for the panel's
    // size: the list takes the height between the Search button and the
    // Display button, which stays at the panel's foot.
    void layOut();
    // The terms listed, in order, and the one selected ("" for none).
    QStringList listedKeys() const;
    QString selectedKey() const;

    // The handlers.
    void txtKey_Change();
    void txtKey_KeyPress(qint16 &KeyAscii);
    void lstKeys_Click();
    void lstKeys_DblClick();
    void cmdSearch_Click();
    void cmdDisplay_Click();
    void optExact_Click();
    void optWildCard_Click();
    void optGoogle_Click();
    void mnuUpdate_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A message box with the application title, then the focus to the box.
    void notice(const QString &text, platform::Icon icon = platform::Icon::Information);
    // False (after saying so, with the list emptied) when the open
    // dictionary's file could not be read.
    bool readable(DictionaryStatus status, const QString &path);
    // Lists every term of the open dictionary; false (after saying so)
    // when its file cannot be read.
    bool fillAll();
    // Lists every term again, then asks for a term.
    void askForTerm();
    // Search and Enter: lists the matches of the box's text by the option
    // chosen and opens the page of the one wanted.
    void search(bool keepListOfEmptyTable);
    // The open dictionary's rows that match the box's text, with their
    // links; nullopt (after saying so) when its file cannot be read.
    std::optional<KeyMatches> readMatchesOfBox();
    // Lists the matches; the links of the rows listed, or nullopt when the
    // list was kept.
    std::optional<QStringList> listMatches(const KeyMatches &found, bool keepListOfEmptyTable);
    // After a search that listed terms: the page of the one wanted.
    void openListedTerm(const std::optional<QStringList> &links);
    // The page of a term in frmIstrelleMain, or the not-found message.
    void displayTerm(const QString &term);
    void searchTheWeb();

    KeyListModel *m_keys;
    // The dictionary whose terms the list holds, once one was read.
    std::optional<std::optional<DictionarySource>> m_listed;
};

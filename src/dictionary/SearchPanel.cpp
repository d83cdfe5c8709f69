// The main window's dictionary handlers: the key list at load, the search
// box, the searches, Display, the double click and the browser toolbar.
// Every handler reads the dictionary afresh through a table of its own.

#include "dictionary/SearchPanel.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionarySearch.h"
#include "dictionary/Lookup.h"
#include "dictionary/frmIstrelleMain.h"
#include "platform/Twips.h"
#include "shell/MDIIstrelle.h"
#include "shell/WebPages.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>

namespace {

void appendKeys(QTreeWidget *list, const QStringList &keys)
{
    for (const QString &key : keys)
        new QTreeWidgetItem(list, QStringList{key});
}

bool listEmpty(const MDIIstrelle &m)
{
    return m.lstKeys->topLevelItemCount() == 0;
}

// The list's selected item; none until the user picks one.
QTreeWidgetItem *selectedItem(const MDIIstrelle &m)
{
    const QList<QTreeWidgetItem *> items = m.lstKeys->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

// The search box's text as typed, handed to the outside web search with the
// site's home page.
void searchTheWeb(const MDIIstrelle &m)
{
    platform::webSearch().search(m.txtKey->text(), webpages::address(QStringLiteral("home-page")));
}

// Lists the keys containing the box's wildcard needle, which is kept for
// the result window's next load.
void listWildcardMatches(MDIIstrelle &m, const QList<DictionaryRow> &rows)
{
    gIstrelleLookup = wildcardNeedle(m.txtKey->text());
    appendKeys(m.lstKeys, wildcardMatches(rows, gIstrelleLookup));
}

// Opens the page of the term in the search box in frmIstrelleMain: the
// term's Link when a key matches, the term itself otherwise.
void displayTerm(MDIIstrelle &m, const QList<DictionaryRow> &rows, bool keepCase)
{
    if (QTreeWidgetItem *item = selectedItem(m))
        m.txtKey->setText(item->text(0));
    const QString term = trimSpaces(m.txtKey->text());
    gIstrelleLookup = keepCase ? term : term.toLower();
    if (const std::optional<QString> link = linkForKey(rows, gIstrelleLookup.toLower()))
        gIstrelleLookup = *link;
    if (listEmpty(m)) {
        dictionary::notice(m, dictionary::kKeywordNotFound);
        return;
    }
    // Touching the window may load it, and its load opens and empties the
    // lookup; the request below then carries what is left.
    frmIstrelleMain &w = form<frmIstrelleMain>();
    w.WB->Navigate(gIstrelleLookup);
    w.Show();
}

} // namespace

void dictionary::notice(MDIIstrelle &m, const QString &text, platform::Icon icon)
{
    platform::msgBox(text, platform::Buttons::OK, icon);
    m.txtKey->setFocus();
}

void MDIIstrelle::connectDictionaryHandlers()
{
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(lstKeys, &QTreeWidget::itemClicked, this, [this] { lstKeys_Click(); });
    connect(lstKeys, &QTreeWidget::itemDoubleClicked, this, [this] { lstKeys_DblClick(); });
    connect(txtKey, &QLineEdit::textChanged, this, [this] { txtKey_Change(); });
    connect(txtKey, &QLineEdit::returnPressed, this, [this] {
        qint16 key = 13;
        txtKey_KeyPress(key);
    });
    connect(optExact, &QRadioButton::clicked, this, [this] { optExact_Click(); });
    connect(optWildCard, &QRadioButton::clicked, this, [this] { optWildCard_Click(); });
    connect(optGoogle, &QRadioButton::clicked, this, [this] { optGoogle_Click(); });
    connect(TB, &QToolBar::actionTriggered, this, [this](QAction *a) { TB_ButtonClick(a); });
    connect(mnuUpdate, &QAction::triggered, this, [this] { mnuUpdate_Click(); });
}

void MDIIstrelle::Form_Load()
{
    MDIForm_Load();
}

void MDIIstrelle::MDIForm_Load()
{
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    appendKeys(lstKeys, allKeys(table.rows()));
    // The column keeps the width it is given.
    lstKeys->header()->setStretchLastSection(false);
    lstKeys->setColumnWidth(0, std::max(0, twips::px(twips::width(lstKeys) - 200)));
}

void MDIIstrelle::txtKey_Change()
{
    if (!trimSpaces(txtKey->text()).isEmpty())
        return;
    lstKeys->clear();
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    appendKeys(lstKeys, allKeys(table.rows()));
}

void MDIIstrelle::lstKeys_Click()
{
    if (QTreeWidgetItem *item = selectedItem(*this))
        txtKey->setText(item->text(0));
}

void MDIIstrelle::optExact_Click() { txtKey->setFocus(); }
void MDIIstrelle::optWildCard_Click() { txtKey->setFocus(); }
void MDIIstrelle::optGoogle_Click() { txtKey->setFocus(); }

void MDIIstrelle::cmdSearch_Click()
{
    const QString term = exactTerm(txtKey->text());
    if (term.isEmpty()) {
        dictionary::notice(*this, dictionary::kEnterSearchTerm);
        return;
    }
    if (optGoogle->isChecked()) {
        searchTheWeb(*this);
        return;
    }
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    if (optExact->isChecked()) {
        if (table.recordCount() != 0) {
            lstKeys->clear();
            appendKeys(lstKeys, exactMatches(table.rows(), term));
        }
    } else if (optWildCard->isChecked()) {
        lstKeys->clear();
        listWildcardMatches(*this, table.rows());
    } else {
        return;
    }
    if (listEmpty(*this)) {
        dictionary::notice(*this, dictionary::kKeywordNotFound);
        return;
    }
    frmIstrelleMain &w = form<frmIstrelleMain>();
    w.WB->Navigate(trimSpaces(txtKey->text()));
}

void MDIIstrelle::txtKey_KeyPress(qint16 &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    if (optGoogle->isChecked()) {
        searchTheWeb(*this);
        return;
    }
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    lstKeys->clear();
    if (txtKey->text().isEmpty()) {
        appendKeys(lstKeys, allKeys(table.rows()));
        dictionary::notice(*this, dictionary::kEnterSearchTerm);
        return;
    }
    if (optExact->isChecked()) {
        appendKeys(lstKeys, exactMatches(table.rows(), exactTerm(txtKey->text())));
    } else if (optWildCard->isChecked()) {
        listWildcardMatches(*this, table.rows());
    }
    if (listEmpty(*this)) {
        dictionary::notice(*this, dictionary::kKeywordNotFound);
        return;
    }
    form<frmIstrelleMain>().Show();
}

void MDIIstrelle::cmdDisplay_Click()
{
    if (optGoogle->isChecked()) {
        searchTheWeb(*this);
        return;
    }
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    if (txtKey->text().isEmpty()) {
        lstKeys->clear();
        appendKeys(lstKeys, allKeys(table.rows()));
        dictionary::notice(*this, dictionary::kEnterSearchTerm);
        return;
    }
    displayTerm(*this, table.rows(), false);
}

void MDIIstrelle::lstKeys_DblClick()
{
    DictionaryTable table;
    DictionaryTable::openCurrent(table);
    displayTerm(*this, table.rows(), true);
}

void MDIIstrelle::TB_ButtonClick(QAction *Button)
{
    using Command = void (Browser::*)();
    static const QHash<QString, Command> commands = {
        {QStringLiteral("Back"), &Browser::GoBack},       {QStringLiteral("Forward"), &Browser::GoForward},
        {QStringLiteral("Refresh"), &Browser::Refresh},   {QStringLiteral("Home"), &Browser::GoHome},
        {QStringLiteral("Search"), &Browser::GoSearch},   {QStringLiteral("Stop"), &Browser::Stop},
    };
    const Command command = Button ? commands.value(Button->data().toString()) : nullptr;
    if (command)
        (form<frmIstrelleMain>().WB->*command)();
}

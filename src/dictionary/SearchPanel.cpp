// The search panel: the key list, the search box, the searches, Display,
// the double click and File > Update.  Every handler reads the dictionary
// afresh, and only the columns it needs.

#include "dictionary/SearchPanel.h"
#include "dictionary/DictionarySearch.h"
#include "dictionary/KeyListModel.h"
#include "dictionary/UpdateMerge.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmIstrellePB.h"
#include "platform/Twips.h"
#include "shell/WebPages.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTreeView>

SearchPanel::SearchPanel(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(twips::px(2925));
    optWildCard = new QRadioButton(QStringLiteral("Use WildCard (*)"), this);
    twips::place(optWildCard, 90, 0, 2205, 315);
    optExact = new QRadioButton(QStringLiteral("Exact Search"), this);
    twips::place(optExact, 90, 255, 2205, 315);
    optExact->setChecked(true);
    optGoogle = new QRadioButton(QStringLiteral("Google Search"), this);
    twips::place(optGoogle, 90, 540, 2205, 315);
    Label1 = new QLabel(QStringLiteral("Type in the Key&word to find:"), this);
    Label1->adjustSize();
    twips::move(Label1, 120, 840);
    txtKey = new QLineEdit(this);
    twips::place(txtKey, 60, 1110, 2775, 375);
    Label1->setBuddy(txtKey);
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    twips::place(cmdSearch, 60, 1500, 2775, 435);
    m_keys = new KeyListModel(this);
    lstKeys = new QTreeView(this);
    lstKeys->setModel(m_keys);
    lstKeys->setRootIsDecorated(false);
    lstKeys->setUniformRowHeights(true);
    lstKeys->setItemsExpandable(false);
    lstKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    twips::place(lstKeys, 60, 1920, 2775, 6225);
    cmdDisplay = new QPushButton(QStringLiteral("&Display"), this);
    twips::place(cmdDisplay, 60, 8160, 2775, 435);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(lstKeys, &QTreeView::clicked, this, [this] { lstKeys_Click(); });
    connect(lstKeys, &QTreeView::doubleClicked, this, [this] { lstKeys_DblClick(); });
    connect(txtKey, &QLineEdit::textChanged, this, [this] { txtKey_Change(); });
    connect(txtKey, &QLineEdit::returnPressed, this, [this] {
        qint16 key = 13;
        txtKey_KeyPress(key);
    });
    connect(optExact, &QRadioButton::clicked, this, [this] { optExact_Click(); });
    connect(optWildCard, &QRadioButton::clicked, this, [this] { optWildCard_Click(); });
    connect(optGoogle, &QRadioButton::clicked, this, [this] { optGoogle_Click(); });
}

// ---- what the other windows use --------------------------------------------

void SearchPanel::Form_Load()
{
    m_listed.reset();
    showDictionary();
    // The column keeps the width it is given.
    lstKeys->header()->setStretchLastSection(false);
    lstKeys->setColumnWidth(0, std::max(0, twips::px(twips::width(lstKeys) - 200)));
}

void SearchPanel::showDictionary()
{
    const std::optional<DictionarySource> open = currentDictionary();
    if (m_listed && *m_listed == open)
        return;
    m_listed = open;
    m_keys->clear();
    if (open)
        fillAll();
}

void SearchPanel::layoutFor(double outerHeight)
{
    // A length that would come out negative leaves its control as it was.
    const double listHeight = outerHeight - 4850;
    if (listHeight >= 0)
        lstKeys->resize(lstKeys->width(), twips::px(listHeight));
    cmdDisplay->move(cmdDisplay->x(), lstKeys->y() + lstKeys->height());
    cmdDisplay->resize(cmdDisplay->width(), twips::px(500));

    const int left = 0;   // the panel's own left edge
    for (QWidget *w : {static_cast<QWidget *>(txtKey), static_cast<QWidget *>(lstKeys),
                       static_cast<QWidget *>(cmdSearch), static_cast<QWidget *>(cmdDisplay)})
        w->move(left, w->y());
    const double panelWidth = twips::width(this);
    if (panelWidth - 75 >= 0)
        txtKey->resize(twips::px(panelWidth - 75), txtKey->height());
    if (panelWidth - 50 >= 0)
        for (QWidget *w : {static_cast<QWidget *>(lstKeys), static_cast<QWidget *>(cmdSearch),
                           static_cast<QWidget *>(cmdDisplay)})
            w->resize(twips::px(panelWidth - 50), w->height());
}

QStringList SearchPanel::listedKeys() const
{
    return m_keys->keys();
}

QString SearchPanel::selectedKey() const
{
    const QModelIndexList rows = lstKeys->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : m_keys->keys().value(rows.first().row());
}

// ---- reading ----------------------------------------------------------------

void SearchPanel::notice(const QString &text, platform::Icon icon)
{
    platform::msgBox(text, platform::Buttons::OK, icon);
    txtKey->setFocus();
}

std::optional<QStringList> SearchPanel::readOpenDictionary()
{
    const std::optional<DictionarySource> open = currentDictionary();
    if (!open)
        return QStringList();
    const QString path = dictionaryPath(*open);
    KeyColumn column = readKeys(path, open->table);
    if (column.status != DictionaryStatus::Ok) {
        m_keys->clear();
        notice(unreadableDictionaryMessage(column.status, path), platform::Icon::Critical);
        return std::nullopt;
    }
    return std::move(column.keys);
}

bool SearchPanel::fillAll()
{
    const std::optional<QStringList> keys = readOpenDictionary();
    if (!keys)
        return false;
    m_keys->setKeys(*keys);
    return true;
}

void SearchPanel::searchTheWeb()
{
    // The box's text as typed, with the site's home page.
    platform::webSearch().search(txtKey->text(), webpages::address(QStringLiteral("home-page")));
}

void SearchPanel::listMatches(const QStringList &keys, bool keepListOfEmptyTable)
{
    if (optExact->isChecked()) {
        if (!keys.isEmpty() || !keepListOfEmptyTable)
            m_keys->setKeys(exactMatches(keys, exactTerm(txtKey->text())));
    } else if (optWildCard->isChecked()) {
        m_keys->setKeys(wildcardMatches(keys, wildcardNeedle(txtKey->text())));
    }
}

void SearchPanel::openListedTerm()
{
    if (m_keys->keys().isEmpty()) {
        notice(dictionary::kKeywordNotFound);
        return;
    }
    const QString wanted = trimSpaces(optWildCard->isChecked() ? RemoveWildcards(txtKey->text()) : txtKey->text());
    displayTerm(termToOpen(m_keys->keys(), wanted));
}

void SearchPanel::displayTerm(const QString &term)
{
    const std::optional<DictionarySource> open = currentDictionary();
    LinkLookup found;
    if (open) {
        const QString path = dictionaryPath(*open);
        found = findLink(path, open->table, term);
        if (found.status != DictionaryStatus::Ok) {
            m_keys->clear();
            notice(unreadableDictionaryMessage(found.status, path), platform::Icon::Critical);
            return;
        }
    }
    if (m_keys->keys().isEmpty() || !found.link) {
        notice(dictionary::kKeywordNotFound);
        return;
    }
    frmIstrelleMain::showPage(*found.link);
}

// ---- handlers -----------------------------------------------------------------

void SearchPanel::txtKey_Change()
{
    if (!trimSpaces(txtKey->text()).isEmpty())
        return;
    m_keys->clear();
    fillAll();
}

void SearchPanel::lstKeys_Click()
{
    const QString key = selectedKey();
    if (lstKeys->selectionModel()->hasSelection())
        txtKey->setText(key);
}

void SearchPanel::optExact_Click() { txtKey->setFocus(); }
void SearchPanel::optWildCard_Click() { txtKey->setFocus(); }
void SearchPanel::optGoogle_Click() { txtKey->setFocus(); }

void SearchPanel::cmdSearch_Click()
{
    if (exactTerm(txtKey->text()).isEmpty()) {
        notice(dictionary::kEnterSearchTerm);
        return;
    }
    if (optGoogle->isChecked()) {
        searchTheWeb();
        return;
    }
    const std::optional<QStringList> keys = readOpenDictionary();
    if (!keys)
        return;
    listMatches(*keys, true);
    openListedTerm();
}

void SearchPanel::txtKey_KeyPress(qint16 &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    if (optGoogle->isChecked()) {
        searchTheWeb();
        return;
    }
    const std::optional<QStringList> keys = readOpenDictionary();
    if (!keys)
        return;
    if (txtKey->text().isEmpty()) {
        m_keys->setKeys(*keys);
        notice(dictionary::kEnterSearchTerm);
        return;
    }
    listMatches(*keys, false);
    openListedTerm();
}

void SearchPanel::cmdDisplay_Click()
{
    if (optGoogle->isChecked()) {
        searchTheWeb();
        return;
    }
    if (txtKey->text().isEmpty()) {
        if (fillAll())
            notice(dictionary::kEnterSearchTerm);
        return;
    }
    if (lstKeys->selectionModel()->hasSelection())
        txtKey->setText(selectedKey());
    displayTerm(trimSpaces(txtKey->text()));
}

void SearchPanel::lstKeys_DblClick()
{
    if (lstKeys->selectionModel()->hasSelection())
        txtKey->setText(selectedKey());
    displayTerm(trimSpaces(txtKey->text()));
}

void SearchPanel::mnuUpdate_Click()
{
    const QString sourcePath = platform::fileDialogs().openFile(window(), platform::FileFilter{});
    if (sourcePath.isEmpty())
        return;
    const std::optional<DictionarySource> mode = currentDictionary();
    MergeResult result;
    if (mode) {
        // The merge runs beside the window, which keeps painting and takes
        // no input until it ends.
        const QString targetPath = dictionaryPath(*mode);
        const QString table = mode->table;
        QThread *worker = QThread::create([&] { result = mergeDictionary(sourcePath, targetPath, table); });
        QEventLoop wait;
        connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
        worker->start();
        if (!worker->isFinished())
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        worker->wait();
        delete worker;
    }
    switch (result.outcome) {
    case MergeOutcome::NothingToUpdate:
        notice(dictionary::kNothingToUpdate);
        return;
    case MergeOutcome::WrongFile:
        notice(dictionary::kWrongFile);
        return;
    case MergeOutcome::Damaged:
        notice(dictionary::updateDamagedMessage(sourcePath), platform::Icon::Critical);
        return;
    case MergeOutcome::DictionaryUnavailable:
        notice(dictionary::kDictionaryUnavailable, platform::Icon::Critical);
        return;
    case MergeOutcome::WriteFailed:
        notice(dictionary::kWriteFailed, platform::Icon::Critical);
        return;
    case MergeOutcome::Completed:
        break;
    }
    form<frmIstrellePB>().ShowModal();
    // Repainted only: the new terms are listed at the next fill.
    lstKeys->viewport()->update();
    notice(result.leftOut == 0 ? dictionary::kUpdated
                               : dictionary::kUpdated + QLatin1Char('\r') + dictionary::leftOutNote(result.leftOut));
}

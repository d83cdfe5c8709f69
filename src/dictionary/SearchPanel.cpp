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

namespace {
// Below the list: the Display button and a margin above the bottom bar.
constexpr double kDisplayHeight = 500;
constexpr double kFootMargin = 60;
// The list shows at least a few terms, however small the window.
constexpr double kSmallestList = 1200;
} // namespace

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
    // The main window can grow no smaller than the panel needs to keep
    // Display in view below a list of a few terms.
    setMinimumHeight(lstKeys->y() + twips::px(kSmallestList + kDisplayHeight + kFootMargin));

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
    fillAll();
}

void SearchPanel::layOut()
{
    // The list's height comes from the panel's own, which the main window
    // gives it between the bars above and below, so Display stays in view
    // whatever those bars measure.
    const double listHeight = twips::height(this) - twips::top(lstKeys) - kDisplayHeight - kFootMargin;
    if (listHeight >= 0)
        lstKeys->resize(lstKeys->width(), twips::px(listHeight));
    cmdDisplay->move(cmdDisplay->x(), lstKeys->y() + lstKeys->height());
    cmdDisplay->resize(cmdDisplay->width(), twips::px(kDisplayHeight));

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

void SearchPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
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

bool SearchPanel::readable(DictionaryStatus status, const QString &path)
{
    if (status == DictionaryStatus::Ok)
        return true;
    m_keys->clear();
    notice(unreadableDictionaryMessage(status, path), platform::Icon::Critical);
    return false;
}

bool SearchPanel::fillAll()
{
    const std::optional<DictionarySource> open = currentDictionary();
    KeyColumn column;
    if (open) {
        const QString path = dictionaryPath(*open);
        column = readKeys(path, open->table);
        if (!readable(column.status, path))
            return false;
    }
    m_keys->setKeys(column.keys);
    return true;
}

void SearchPanel::askForTerm()
{
    if (fillAll())
        notice(dictionary::kEnterSearchTerm);
}

void SearchPanel::searchTheWeb()
{
    // The box's text as typed, with the site's home page.
    platform::webSearch().search(txtKey->text(), webpages::address(QStringLiteral("home-page")));
}

std::optional<KeyMatches> SearchPanel::readMatchesOfBox()
{
    const std::optional<DictionarySource> open = currentDictionary();
    if (!open)
        return KeyMatches{};
    const QString path = dictionaryPath(*open);
    KeyMatches found;
    if (optWildCard->isChecked()) {
        const QString needle = wildcardNeedle(txtKey->text());
        found = readMatches(path, open->table, [&](QStringView key) { return wildcardMatch(key, needle); });
    } else {
        const QString term = exactTerm(txtKey->text());
        found = readMatches(path, open->table, [&](QStringView key) { return exactMatch(key, term); });
    }
    if (!readable(found.status, path))
        return std::nullopt;
    return found;
}

std::optional<QStringList> SearchPanel::listMatches(const KeyMatches &found, bool keepListOfEmptyTable)
{
    // Google Search never gets here: the handlers send it to the web first.
    if (optExact->isChecked() && found.rowCount == 0 && keepListOfEmptyTable)
        return std::nullopt;
    m_keys->setKeys(found.keys);
    return found.links;
}

void SearchPanel::openListedTerm(const std::optional<QStringList> &links)
{
    if (m_keys->keys().isEmpty()) {
        notice(dictionary::kKeywordNotFound);
        return;
    }
    const QString wanted = trimSpaces(optWildCard->isChecked() ? RemoveWildcards(txtKey->text()) : txtKey->text());
    const qsizetype row = rowToOpen(m_keys->keys(), wanted);
    if (!links) {
        // A list kept from before: its term is looked up in the table.
        displayTerm(m_keys->keys().at(row));
        return;
    }
    // The link read with the row is the one a lookup of its key would
    // find: the table's first row equal to the key ignoring case.  Keys
    // equal ignoring case pass the search's test alike, so that row is
    // listed too, and the list keeps the table's order; as the row picked
    // is the first listed one equal to the wanted text (or the first
    // listed), no row equal to its key comes before it.
    frmIstrelleMain::showPage(links->at(row));
}

void SearchPanel::search(bool keepListOfEmptyTable)
{
    const std::optional<KeyMatches> found = readMatchesOfBox();
    if (!found)
        return;
    openListedTerm(listMatches(*found, keepListOfEmptyTable));
}

void SearchPanel::displayTerm(const QString &term)
{
    const std::optional<DictionarySource> open = currentDictionary();
    LinkLookup found;
    if (open) {
        const QString path = dictionaryPath(*open);
        found = findLink(path, open->table, term);
        if (!readable(found.status, path))
            return;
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
    search(true);
}

void SearchPanel::txtKey_KeyPress(qint16 &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    if (optGoogle->isChecked()) {
        searchTheWeb();
        return;
    }
    if (txtKey->text().isEmpty()) {
        askForTerm();
        return;
    }
    search(false);
}

void SearchPanel::cmdDisplay_Click()
{
    if (optGoogle->isChecked()) {
        searchTheWeb();
        return;
    }
    if (txtKey->text().isEmpty()) {
        askForTerm();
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

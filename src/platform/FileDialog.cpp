#include "platform/FileDialog.h"
#include "platform/Form.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>

#include <unistd.h>

namespace platform {

NameOnlyIconProvider::NameOnlyIconProvider(const QString &nameFilter)
{
    // "Name (*.a *.b);;Other (*.c)": each pattern that is an extension alone
    // types its files; one with other wildcards ("*", "a*.b") would name
    // files of every kind.
    static const QRegularExpression entry(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)$"));
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
    for (const QString &filter : nameFilter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch named = entry.match(filter.trimmed());
        if (!named.hasMatch())
            continue;
        for (const QString &pattern : named.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString suffix = pattern.mid(1);
            if (pattern.startsWith(QLatin1String("*.")) && suffix.size() > 1 && !suffix.contains(wildcard))
                m_filterTypes.append({suffix, named.captured(1)});
        }
    }
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    // By the name and what stat says of it; nothing is opened.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    return themed.isNull() ? icon(File) : themed;
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isFile()) {
        for (const auto &[suffix, typeName] : m_filterTypes)
            if (info.fileName().endsWith(suffix))
                return typeName;
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    if (info.isDir())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    if (info.isSymLink())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut", "All other platforms");
    return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
}

namespace {

// Watches every object while a dialog is made.  The folder model is the
// dialog's first child; the next child added finds it made.
class ChildWatch : public QObject
{
public:
    explicit ChildWatch(QAbstractFileIconProvider &icons) : m_icons(icons) {}

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_given || event->type() != QEvent::ChildAdded || !qobject_cast<QFileDialog *>(receiver))
            return false;
        if (auto *model = receiver->findChild<QFileSystemModel *>(QString(), Qt::FindDirectChildrenOnly)) {
            model->setIconProvider(&m_icons);
            m_given = true;
        }
        return false;
    }

private:
    QAbstractFileIconProvider &m_icons;
    bool m_given = false;
};

QString dialogText(const char *text)
{
    return QCoreApplication::translate("QFileDialog", text);
}

} // namespace

IconHandOver::IconHandOver(QAbstractFileIconProvider &icons) : m_watch(std::make_unique<ChildWatch>(icons))
{
    QCoreApplication::instance()->installEventFilter(m_watch.get());
}

IconHandOver::~IconHandOver() = default;

void IconHandOver::handedOver()
{
    m_watch.reset();
}

FileDialog::FileDialog(QWidget *parent, const FileFilter &filter, NameOnlyIconProvider &icons)
    : IconHandOver(icons), QFileDialog(parent, filter.title, filter.initialDir, filter.filter),
      m_savedName(filter.savedName)
{
    handedOver();
    setIconProvider(&icons);   // the same, for the side bar's icons too
    if (QLineEdit *name = nameEdit()) {
        // After the dialog's own check, which judges the first quoted name.
        connect(name, &QLineEdit::textChanged, this, [this] {
            auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *take = buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                                                     : QDialogButtonBox::Save)
                                        : nullptr;
            if (take && nameHasQuote())
                take->setEnabled(true);
        });
    }
}

QString FileDialog::run()
{
    Form::ModalWait wait(*this);
    if (exec() != QDialog::Accepted)
        return QString();
    if (!m_chosen.isEmpty())
        return m_chosen;
    return selectedFiles().isEmpty() ? QString() : selectedFiles().constFirst();
}

QLineEdit *FileDialog::nameEdit() const
{
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));   // none in a native dialog
}

bool FileDialog::nameHasQuote() const
{
    const QLineEdit *name = nameEdit();
    return name && name->text().contains(QLatin1Char('"'));
}

QString FileDialog::quotedPath() const
{
    // A leading ~/ is home, as Qt takes it in a name with no quote.
    QString typed = nameEdit()->text();
    if (typed.startsWith(QLatin1String("~/")) && !QFileInfo::exists(directory().absoluteFilePath(typed)))
        typed = QDir::homePath() + typed.mid(1);
    return directory().absoluteFilePath(typed);
}

QString FileDialog::savedName(const QString &path) const
{
    const QFileInfo file(path);
    if (file.isDir())
        return path;
    if (m_savedName)
        return m_savedName(path);
    if (!defaultSuffix().isEmpty() && !file.fileName().contains(QLatin1Char('.')))
        return path + QLatin1Char('.') + defaultSuffix();
    return path;
}

bool FileDialog::replaceAllowed(const QFileInfo &file)
{
    return !file.exists() || testOption(DontConfirmOverwrite)
        || QMessageBox::warning(this, windowTitle(),
                                dialogText("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void FileDialog::accept()
{
    m_chosen.clear();
    const bool quoted = nameHasQuote();
    const bool save = acceptMode() == AcceptSave;
    const QString path = quoted ? quotedPath() : selectedFiles().value(0);
    const QString written = save && !path.isEmpty() ? savedName(path) : path;
    // Qt's own answers serve a name without quotes, unless a save would
    // write another file than the one Qt asks about.
    if (!quoted && written == path) {
        QFileDialog::accept();
        return;
    }
    // From here on, Qt's answers for each kind of name.
    QFileInfo file(path);
    if (file.isDir()) {
        setDirectory(file.absoluteFilePath());
        if (!save)
            nameEdit()->clear();
        return;
    }
    if (save) {
        file.setFile(written);
        if (file.isDir()) {
            setDirectory(file.absoluteFilePath());
            return;
        }
        // A name too long for its folder is not taken.
        const long longest = ::pathconf(QFile::encodeName(file.path()).constData(), _PC_NAME_MAX);
        if (!file.exists() && longest >= 0 && file.fileName().size() > longest)
            return;
        if (!replaceAllowed(file))
            return;
    } else if (!file.exists()) {
        QMessageBox::warning(this, windowTitle(),
                             dialogText("%1\nFile not found.\nPlease verify the correct file name was given.")
                                 .arg(file.fileName()));
        return;
    }
    m_chosen = written;
    QDialog::accept();
}

} // namespace platform

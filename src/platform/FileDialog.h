#pragma once
// The Open and Save dialogs behind platform::QtFileDialogs.

#include "platform/Platform.h"

#include <QFileDialog>
#include <QFileIconProvider>

#include <memory>

class QLineEdit;

namespace platform {

// Icons and type names from a file's name and kind alone.  The usual
// provider guesses a type from the first bytes of any file whose name says
// nothing, and a read of some files never returns (/proc/kmsg as root, a
// file on a network mount whose server has gone), which would stop the
// dialog for good.  A file whose extension the dialog's filter names
// ("Zeph Orvelle (*.orv)") is typed by that filter's name, which no type
// database may know.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    explicit NameOnlyIconProvider(const QString &nameFilter = QString());
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QList<std::pair<QString, QString>> m_filterTypes;   // ".orv", "Zeph Orvelle"
};

// Hands the provider to the folder model of a file dialog as soon as the
// model is made: the dialog looks up places within its constructor (the
// last place Qt's shared settings name, in the first dialog of a run), and
// a file there must not be typed by the usual provider.  A base of
// FileDialog, made before QFileDialog and done with once the dialog is made.
class IconHandOver
{
protected:
    explicit IconHandOver(QAbstractFileIconProvider &icons);
    ~IconHandOver();
    void handedOver();

private:
    std::unique_ptr<QObject> m_watch;
};

// Qt's own dialog widgets, naming the one file the user typed.  Qt reads the
// text between double quotes in the name box as a list of names and keeps
// the first; here the whole text is the name, since a file name on Linux may
// hold a quote, and it gets the answers Qt gives a name without quotes.  A
// save asks about replacing the file it will write, by the filter's rule for
// that name.  The provider must outlive the dialog.
class FileDialog : private IconHandOver, public QFileDialog
{
public:
    FileDialog(QWidget *parent, const FileFilter &filter, NameOnlyIconProvider &icons);

    // Runs the dialog; the file chosen, or empty when cancelled.
    QString run();

    void accept() override;

private:
    QLineEdit *nameEdit() const;
    bool nameHasQuote() const;
    QString quotedPath() const;
    QString savedName(const QString &path) const;
    bool replaceAllowed(const QFileInfo &file);
    std::function<QString(const QString &)> m_savedName;
    QString m_chosen;
};

} // namespace platform

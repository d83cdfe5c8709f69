// The Open and Save dialogs as the reading's Save and Open buttons show
// them: the file named is the one the user typed, whole, and a folder whose
// files never answer a read leaves the dialog working.
#include "FakePlatform.h"
#include "ModalSteps.h"
#include "platform/FileDialog.h"
#include "platform/RealPlatform.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QDateTime>
#include <QProcess>
#include <QUrl>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each character as a key carrying its text, as a keyboard sends letters
// it has no key code of its own for.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// How the user takes the name typed.
enum class Take { Enter, Button };

// What the file dialog showed once it had taken the name, when it stayed up.
struct Stayed {
    bool up = false;
    QString folder;
    QString name;
};

// The user, in the file dialog: goes to `folder` (when given), types `name`
// in the name box and takes it.  With `stayed`, a dialog still up once the
// name is taken (and any message box it showed answered) is noted there and
// closed with Escape.
ModalSteps::Step typeName(const QString &folder, const QString &name, Take how = Take::Enter,
                          Stayed *stayed = nullptr)
{
    return [folder, name, how, stayed](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(edit);
        edit->setFocus();
        typeText(edit, name);
        if (how == Take::Enter) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
            QPushButton *take = buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen
                                                    ? QDialogButtonBox::Open
                                                    : QDialogButtonBox::Save);
            if (!take->isEnabled()) {
                dialog->reject();
                QFAIL(qPrintable(take->text() + " is off for " + name));
            }
            take->click();
        }
        if (stayed && dialog->isVisible()) {
            *stayed = {true, dialog->directory().path(), edit->text()};
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    };
}

// A question or warning as the user met it.
struct Asked {
    QString text;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    bool overTheDialog = false;   // shown while the file dialog was up, in front of it
};

// The user answers the message box shown with `button`, after noting it.
ModalSteps::Step answer(QMessageBox::StandardButton button, Asked *asked)
{
    return [button, asked](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        QVERIFY(box);
        auto *dialog = qobject_cast<QFileDialog *>(box->parentWidget());
        *asked = {box->text(), box->standardButton(box->defaultButton()), dialog && dialog->isVisible()};
        box->button(button)->click();
    };
}

ModalSteps::Step pressEscape()
{
    return [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); };
}

// Every file under folder, by its path from there.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// An icon theme of plain squares, one colour for each icon name, in use
// while it lives.
class IconTheme
{
public:
    explicit IconTheme(const QStringList &names)
        : m_searchPaths(QIcon::themeSearchPaths()), m_name(QIcon::themeName())
    {
        const QString folder = m_dir.filePath("fixture/16x16/mimetypes");
        QDir().mkpath(folder);
        QFile index(m_dir.filePath("fixture/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=fixture\nDirectories=16x16/mimetypes\n\n"
                        "[16x16/mimetypes]\nSize=16\nContext=MimeTypes\nType=Fixed\n");
        index.close();
        for (int i = 0; i < names.size(); ++i) {
            QImage square(16, 16, QImage::Format_RGB32);
            square.fill(QColor::fromHsv(i * 360 / names.size(), 255, 255));
            square.save(folder + "/" + names.at(i) + ".png");
        }
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName("fixture");
    }
    ~IconTheme()
    {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_name);
    }
    // The colour an icon shows; none for an icon the theme has not.
    QColor colourOf(const QIcon &icon) const
    {
        const QImage image = icon.pixmap(16, 16).toImage();
        return image.isNull() ? QColor() : image.pixelColor(8, 8);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_searchPaths;
    QString m_name;
};

// Set for a run of this program that shows one dialog alone: the folder it shows.
const char kFirstDialog[] = "ORVELLE_FIRST_DIALOG_IN";

const SavedReading kOnScreen{"Three Cards", "r", {12, 40, 5}, {40}};
const SavedReading kOther{"One Card", "m", {7}, {}};

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

    // The program's file dialogs in place of the doubles, for one test.
    struct RealDialogs {
        std::unique_ptr<platform::FileDialogs> before =
            platform::install(std::unique_ptr<platform::FileDialogs>(new platform::QtFileDialogs));
        ~RealDialogs() { platform::install(std::move(before)); }
    };

private slots:
    void init() { ClearReadingState(); }

    // A name holding double quotes names one file, as typed: Qt's dialog
    // would read the quoted part alone as the name.
    void aQuotedNameIsSavedWhole_data()
    {
        QTest::addColumn<QStringList>("folders");   // made beforehand, under the scratch folder
        QTest::addColumn<QString>("typed");         // "@" stands for the scratch folder
        QTest::addColumn<bool>("byButton");         // taken by the Save button, not Enter
        QTest::addColumn<QString>("saved");
        QTest::newRow("a name") << QStringList() << "My \"best\" reading" << false << "My \"best\" reading.orv";
        QTest::newRow("quoted whole") << QStringList() << "\"best\"" << false << "\"best\".orv";
        QTest::newRow("a whole path") << QStringList{"home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\""}
                                      << "@/home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\"/réading #1 %20 ?&.orv"
                                      << false
                                      << "home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\"/réading #1 %20 ?&.orv";
        QTest::newRow("a folder then a name") << QStringList{"a \"b\" c"} << "a \"b\" c/d \"e\"" << false
                                              << "a \"b\" c/d \"e\".orv";
        // Qt turns Save off for a first quoted part naming the folder shown.
        QTest::newRow("a quoted dot, by the Save button") << QStringList() << "a \".\" b" << true << "a \".\" b.orv";
    }
    void aQuotedNameIsSavedWhole()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, typed);
        QFETCH(bool, byButton);
        QFETCH(QString, saved);
        FakePlatform fake;
        RealDialogs real;
        for (const QString &folder : folders)
            QVERIFY(QDir(fake.temp.path()).mkpath(folder));
        // Where Qt would save the whole path's first quoted part.
        const QString atRoot = "/Saved #3 %20 ?z & ñ 'r.orv";
        if (QFile::exists(atRoot))
            QSKIP("a file is in the way at /");
        const auto cleanUp = qScopeGuard([&] { QFile::remove(atRoot); });
        ModalSteps user({typeName(fake.temp.path(), QString(typed).replace("@", fake.temp.path()),
                                  byButton ? Take::Button : Take::Enter)});
        SaveReading(nullptr, kOnScreen);
        QVERIFY(!QFile::exists(atRoot));
        QCOMPARE(user.taken, 1);
        QCOMPARE(filesUnder(fake.temp.path()), QStringList{saved});
        QCOMPARE(readingfile::read(fake.temp.filePath(saved)), std::optional<SavedReading>(kOnScreen));
        QVERIFY(fake.messages->shown.isEmpty());
    }

    // Saving over a file asks about the file the save writes, in front of
    // the dialog and with No the default: No goes back to the dialog, Yes
    // replaces the file, and nothing asks again.  Qt adds ".orv" to a name
    // without a dot only, the save to every name without it.
    void replacingAsksAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("replace");
        for (const bool replace : {true, false}) {
            const QString answer = replace ? ", yes" : ", no";
            QTest::newRow(qPrintable("a name" + answer)) << "Mrs Jones" << "Mrs Jones.orv" << replace;
            QTest::newRow(qPrintable("a quoted name" + answer)) << "the \"one\"" << "the \"one\".orv" << replace;
            QTest::newRow(qPrintable("a dot in the name" + answer)) << "v1.2" << "v1.2.orv" << replace;
            QTest::newRow(qPrintable("quoted, with a dot" + answer)) << "v1.2 \"b\"" << "v1.2 \"b\".orv" << replace;
        }
    }
    void replacingAsksAboutTheFileWritten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, replace);
        FakePlatform fake;
        RealDialogs real;
        const QString path = fake.temp.filePath(written);
        QVERIFY(readingfile::write(path, kOther));
        Asked asked;
        ModalSteps user({typeName(fake.temp.path(), typed),
                         answer(replace ? QMessageBox::Yes : QMessageBox::No, &asked),
                         pressEscape()});
        SaveReading(nullptr, kOnScreen);
        QCOMPARE(asked.text, written + " already exists.\nDo you want to replace it?");
        QVERIFY(asked.overTheDialog);
        QCOMPARE(asked.byDefault, QMessageBox::No);
        QCOMPARE(user.taken, replace ? 2 : 3);
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(filesUnder(fake.temp.path()), QStringList{written});
        QCOMPARE(readingfile::read(path), std::optional<SavedReading>(replace ? kOnScreen : kOther));
    }

    // Open takes the quoted name whole too; a quoted name that is not there
    // is said to be missing, whatever its quoted part names.
    void aQuotedNameIsOpenedWhole()
    {
        FakePlatform fake;
        RealDialogs real;
        QVERIFY(readingfile::write(fake.temp.filePath("My \"best\" reading.orv"), kOnScreen));
        QVERIFY(readingfile::write(fake.temp.filePath("best"), kOther));
        QVERIFY(readingfile::write(fake.temp.filePath("best.orv"), kOther));

        ModalSteps opens({typeName(fake.temp.path(), "My \"best\" reading.orv")});
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(3));
        QCOMPARE(gSavedSpreadName, QString("Three Cards"));
        QCOMPARE(gSavedCards.values(), (QList<qint32>{12, 40, 5, 0}));

        ClearReadingState();
        Asked told;
        ModalSteps missing({typeName(fake.temp.path(), "My \"best\" readings.orv"),
                            answer(QMessageBox::Ok, &told), pressEscape()});
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(told.text, QString("My \"best\" readings.orv\nFile not found.\nPlease verify the correct file name was given."));
        QCOMPARE(missing.taken, 3);
        QVERIFY(gSavedSpreadName.isEmpty());
        QVERIFY(fake.messages->shown.isEmpty());
    }

    // Open answers a name with quotes as Qt answers one without: a reading
    // opens; a pipe is taken, and the program finds no reading in it; a
    // folder is entered, its name cleared; a name that is not there is said
    // to be missing, and the dialog stays.
    void openAnswersEachKindAsForANameWithoutQuotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byButton");   // taken by the Open button, not Enter
        const QList<std::pair<QString, QString>> kinds{
            {"reading", "r%1.orv"}, {"pipe", "pipe%1.orv"}, {"folder", "box%1"}, {"missing", "gone%1.orv"}};
        for (const auto &[kind, name] : kinds) {
            QTest::newRow(qPrintable(kind)) << kind << name.arg("") << false;
            QTest::newRow(qPrintable(kind + ", quoted")) << kind << name.arg(" \"q\"") << false;
        }
        // Qt turns Open off while the first quoted part names nothing there.
        QTest::newRow("reading, quoted, by the Open button") << "reading" << "r \"q\".orv" << true;
    }
    void openAnswersEachKindAsForANameWithoutQuotes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, byButton);
        FakePlatform fake;
        RealDialogs real;
        const QString path = fake.temp.filePath(name);
        if (kind == "reading")
            QVERIFY(readingfile::write(path, kOnScreen));
        else if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        Stayed stayed;
        Asked told;
        ModalSteps user({typeName(fake.temp.path(), name, byButton ? Take::Button : Take::Enter, &stayed),
                         answer(QMessageBox::Ok, &told)});
        const std::optional<qint16> opened = OpenReading(nullptr);
        QCOMPARE(opened, kind == "reading" ? std::optional<qint16>(3) : std::nullopt);
        QCOMPARE(told.text, kind == "missing" ? name + "\nFile not found.\nPlease verify the correct file name was given."
                                              : QString());
        QCOMPARE(user.taken, kind == "missing" ? 2 : 1);
        QCOMPARE(fake.messages->texts(), kind == "pipe" ? QStringList{"Please Check The File."} : QStringList());
        QCOMPARE(stayed.up, kind == "folder" || kind == "missing");
        if (kind == "folder") {
            QCOMPARE(stayed.folder, path);
            QCOMPARE(stayed.name, QString());
        } else if (kind == "missing") {
            QCOMPARE(stayed.folder, fake.temp.path());
            QCOMPARE(stayed.name, name);
        }
    }

    // The dialogs name a file's type and pick its icon from its name and
    // kind, never from bytes read out of it; a reading file is typed by the
    // name the dialog's filter gives it.
    void typesComeFromTheNameAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mimeByName");
        QTest::addColumn<QString>("typeShown");   // empty: the comment of mimeByName
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        const QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        QTest::newRow("PNG bytes, no extension") << "picture" << png << "application/octet-stream" << "";
        QTest::newRow("PDF bytes, no extension") << "paper" << pdf << "application/octet-stream" << "";
        QTest::newRow("PNG bytes named .orv") << "reading.orv" << png << "application/octet-stream" << "Zeph Orvelle";
    }
    void typesComeFromTheNameAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mimeByName);
        QFETCH(QString, typeShown);
        QTemporaryDir folder;
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QMimeDatabase mimes;
        const QMimeType byName = mimes.mimeTypeForName(mimeByName);
        const QMimeType byContent = mimes.mimeTypeForFile(file.fileName());
        // The content says otherwise, so a type or icon read from it would show.
        QVERIFY(byContent != byName);
        const IconTheme theme({byName.iconName(), byContent.iconName()});
        QVERIFY(theme.colourOf(QIcon::fromTheme(byName.iconName())) != theme.colourOf(QIcon::fromTheme(byContent.iconName())));

        platform::NameOnlyIconProvider icons("Zeph Orvelle (*.orv)");
        const QFileInfo info(file.fileName());
        QCOMPARE(icons.type(info), typeShown.isEmpty() ? byName.comment() : typeShown);
        QCOMPARE(theme.colourOf(icons.icon(info)), theme.colourOf(QIcon::fromTheme(byName.iconName())));
        QCOMPARE(icons.type(QFileInfo(folder.path())), QString("Folder"));
    }

    // The Save dialog lists reading files by the type its filter names.
    void theTypeColumnNamesReadingFiles()
    {
        FakePlatform fake;
        RealDialogs real;
        QVERIFY(readingfile::write(fake.temp.filePath("Mrs. Jones.orv"), kOther));
        QVERIFY(QDir(fake.temp.path()).mkdir("older"));
        QMap<QString, QString> shown;
        ModalSteps user({[&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            QVERIFY(dialog);
            dialog->setDirectory(fake.temp.path());
            auto *model = dialog->findChild<QFileSystemModel *>();
            QVERIFY(model);
            const QModelIndex folder = model->index(fake.temp.path());
            // The listing comes from a thread: its rows, when they come, carry their type.
            QVERIFY(QTest::qWaitFor([&] { return model->rowCount(folder) == 2; }, 60000));
            for (int row = 0; row < model->rowCount(folder); ++row)
                shown[model->index(row, 0, folder).data().toString()] = model->index(row, 2, folder).data().toString();
            QTest::keyClick(window, Qt::Key_Escape);
        }});
        SaveReading(nullptr, kOnScreen);
        QCOMPARE(user.taken, 1);
        QCOMPARE(shown, (QMap<QString, QString>{{"Mrs. Jones.orv", "Zeph Orvelle"}, {"older", "Folder"}}));
    }

    // Qt's settings, shared by the user's Qt programs, name the last place
    // a dialog showed, and the first dialog of a run looks that place up
    // while it is made: a file there now is not read either (/proc/kmsg as
    // root: its read waits for the next kernel message).
    void theFirstDialogOfARunReadsNoFileItsSettingsName_data()
    {
        QTest::addColumn<QString>("place");   // empty: a picture without extension, made here
        QTest::newRow("a picture") << QString();
        QTest::newRow("/proc/kmsg") << "/proc/kmsg";
    }
    void theFirstDialogOfARunReadsNoFileItsSettingsName()
    {
        QFETCH(QString, place);
        if (!place.isEmpty() && geteuid() != 0)
            QSKIP("only root may read /proc/kmsg; for others its open is refused at once");
        QTemporaryDir scratch;
        QString file = place;
        QDateTime lastRead;
        if (place.isEmpty()) {
            // A read shows in the file's access time, set back two days.
            const QDateTime longAgo = QDateTime::currentDateTime().addDays(-2).addMSecs(-1234);
            const auto write = [&](const QString &path) {
                QFile out(path);
                return out.open(QIODevice::WriteOnly) && out.write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) == 16
                    && out.setFileTime(longAgo, QFileDevice::FileAccessTime);
            };
            QVERIFY(write(scratch.filePath("probe")));
            QFile probe(scratch.filePath("probe"));
            QVERIFY(probe.open(QIODevice::ReadOnly) && probe.readAll().size() == 16);
            if (QFileInfo(probe.fileName()).lastRead() == longAgo)
                QSKIP("this file system does not note reads");
            file = scratch.filePath("picture");
            QVERIFY(write(file));
            lastRead = QFileInfo(file).lastRead();
        }
        {
            QSettings qt(scratch.filePath("config/QtProject.conf"), QSettings::IniFormat);
            qt.setValue("FileDialog/lastVisited", QUrl::fromLocalFile(file).toString());
        }
        QVERIFY(QDir(scratch.path()).mkdir("shown"));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFirstDialog, scratch.filePath("shown"));
        env.insert("HOME", scratch.path());
        env.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
        env.insert("ORVELLE_TEST_KEEP_HOME", "1");   // the home above, not a fresh one
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(run.waitForStarted());
        // A guard against a dialog that never comes: it comes at once.
        const bool ended = run.waitForFinished(120000);
        if (!ended) {
            run.kill();
            run.waitForFinished();
        }
        QVERIFY2(ended, "the dialog never came up");
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        if (place.isEmpty())
            QCOMPARE(QFileInfo(file).lastRead(), lastRead);
    }

    // /proc as root holds files whose read waits for the next kernel message
    // (kmsg): shown, typed into and completed, the dialog keeps answering,
    // and Escape closes it.
    void aFolderOfFilesThatNeverAnswer_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::newRow("save, /proc/") << true << "/proc/";
        QTest::newRow("save, /proc/kmsg") << true << "/proc/kmsg";
        QTest::newRow("open, /proc/") << false << "/proc/";
        QTest::newRow("open, /proc/kmsg") << false << "/proc/kmsg";
    }
    void aFolderOfFilesThatNeverAnswer()
    {
        if (geteuid() != 0)
            QSKIP("only root may read /proc/kmsg; for others its open is refused at once");
        QFETCH(bool, save);
        QFETCH(QString, typed);
        platform::QtFileDialogs dialogs;
        platform::FileFilter filter{"Zeph Orvelle (*.orv)", "orv", "Zeph Orvelle", "/proc", {}};
        // A timer fires while the dialog is up, again after the name is
        // typed, and Escape is taken: each within two seconds.
        QElapsedTimer sinceLast;
        QList<qint64> gaps;
        QTimer beat;
        beat.setInterval(50);
        int beats = 0;
        connect(&beat, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            gaps << sinceLast.restart();
            ++beats;
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            if (beats == 10) {
                edit->setFocus();
                typeText(edit, typed);
            } else if (beats == 40) {
                QTest::keyClick(edit, Qt::Key_Escape);
            }
        });
        sinceLast.start();
        beat.start();
        QElapsedTimer shown;
        shown.start();
        const QString chosen = save ? dialogs.saveFile(nullptr, filter) : dialogs.openFile(nullptr, filter);
        beat.stop();
        QVERIFY(chosen.isEmpty());
        QCOMPARE(beats, 40);
        QVERIFY2(*std::max_element(gaps.cbegin(), gaps.cend()) < 2000, "the dialog stopped answering");
        QVERIFY(shown.elapsed() < 10000);
    }
};

// A run that shows one Save dialog, as the first of its run, in the folder
// the environment names, and ends once Escape has closed it.
int runFirstDialog()
{
    platform::QtFileDialogs dialogs;
    ModalSteps user({pressEscape()});
    const platform::FileFilter filter{"Zeph Orvelle (*.orv)", "orv", "Zeph Orvelle", qEnvironmentVariable(kFirstDialog), {}};
    const QString chosen = dialogs.saveFile(nullptr, filter);
    return chosen.isEmpty() && user.taken == 1 ? 0 : 1;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kFirstDialog))
        return runFirstDialog();
    TestFileDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_filedialogs.moc"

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
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// Each character as a key carrying its text, as a keyboard sends letters
// it has no key code of its own for.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The user, in the file dialog: goes to `folder` (when given), types `name`
// in the name box and presses Enter.
ModalSteps::Step typeName(const QString &folder, const QString &name)
{
    return [folder, name](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(edit);
        edit->setFocus();
        typeText(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// The user answers the message box the dialog shows with `button`, after
// noting its text.
ModalSteps::Step answer(QMessageBox::StandardButton button, QString *text)
{
    return [button, text](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        QVERIFY(box);
        *text = box->text();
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
        QTest::addColumn<QString>("saved");
        QTest::newRow("a name") << QStringList() << "My \"best\" reading" << "My \"best\" reading.orv";
        QTest::newRow("quoted whole") << QStringList() << "\"best\"" << "\"best\".orv";
        QTest::newRow("a whole path") << QStringList{"home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\""}
                                      << "@/home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\"/réading #1 %20 ?&.orv"
                                      << "home #1 %20 ?y & ü 'h\"/Saved #3 %20 ?z & ñ 'r\"/réading #1 %20 ?&.orv";
        QTest::newRow("a folder then a name") << QStringList{"a \"b\" c"} << "a \"b\" c/d \"e\"" << "a \"b\" c/d \"e\".orv";
    }
    void aQuotedNameIsSavedWhole()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        FakePlatform fake;
        RealDialogs real;
        for (const QString &folder : folders)
            QVERIFY(QDir(fake.temp.path()).mkpath(folder));
        // What Qt would have saved: the first quoted part, in the folder shown.
        QVERIFY(!QFile::exists(fake.temp.filePath("best.orv")));
        ModalSteps user({typeName(fake.temp.path(), QString(typed).replace("@", fake.temp.path()))});
        SaveReading(nullptr, kOnScreen);
        QCOMPARE(user.taken, 1);
        QCOMPARE(filesUnder(fake.temp.path()), QStringList{saved});
        QCOMPARE(readingfile::read(fake.temp.filePath(saved)), std::optional<SavedReading>(kOnScreen));
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(!QFile::exists("/Saved #3 %20 ?z & ñ 'r.orv"));
    }

    // A quoted name that is there already is replaced only when the user
    // says so, and asked about by its own name.
    void replacingAQuotedNameAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void replacingAQuotedNameAsks()
    {
        QFETCH(bool, replace);
        FakePlatform fake;
        RealDialogs real;
        const QString path = fake.temp.filePath("the \"one\".orv");
        QVERIFY(readingfile::write(path, kOther));
        QString asked;
        ModalSteps user({typeName(fake.temp.path(), "the \"one\""),
                         answer(replace ? QMessageBox::Yes : QMessageBox::No, &asked),
                         pressEscape()});
        SaveReading(nullptr, kOnScreen);
        QCOMPARE(asked, QString("the \"one\".orv already exists.\nDo you want to replace it?"));
        QCOMPARE(user.taken, replace ? 2 : 3);
        QCOMPARE(filesUnder(fake.temp.path()), QStringList{"the \"one\".orv"});
        QCOMPARE(readingfile::read(path), std::optional<SavedReading>(replace ? kOnScreen : kOther));
        QVERIFY(fake.messages->shown.isEmpty());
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
        QString told;
        ModalSteps missing({typeName(fake.temp.path(), "My \"best\" readings.orv"),
                            answer(QMessageBox::Ok, &told), pressEscape()});
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(told, QString("My \"best\" readings.orv\nFile not found.\nPlease verify the correct file name was given."));
        QCOMPARE(missing.taken, 3);
        QVERIFY(gSavedSpreadName.isEmpty());
        QVERIFY(fake.messages->shown.isEmpty());
    }

    // The dialogs name a file's type from its name and kind, never from
    // bytes read out of it.
    void typesComeFromTheNameAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mimeByName");
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        const QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        QTest::newRow("PNG bytes, no extension") << "picture" << png << "application/octet-stream";
        QTest::newRow("PDF bytes, no extension") << "paper" << pdf << "application/octet-stream";
        QTest::newRow("PNG bytes named .orv") << "reading.orv" << png << "application/octet-stream";
    }
    void typesComeFromTheNameAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mimeByName);
        QTemporaryDir folder;
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QMimeDatabase mimes;
        // The content says otherwise, so a type read from it would show.
        QVERIFY(mimes.mimeTypeForFile(file.fileName()).name() != mimeByName);
        const QMimeType expected = mimes.mimeTypeForName(mimeByName);
        platform::NameOnlyIconProvider icons;
        QCOMPARE(icons.type(QFileInfo(file.fileName())), expected.comment());
        QVERIFY(!icons.icon(QFileInfo(file.fileName())).isNull());
        QCOMPARE(icons.type(QFileInfo(folder.path())), QString("Folder"));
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
        platform::FileFilter filter{"Zeph Orvelle (*.orv)", "orv", "Zeph Orvelle", "/proc"};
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

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"

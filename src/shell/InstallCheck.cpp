#include "shell/InstallCheck.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/DatabaseFiles.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SitePages.h"
#include "platform/Platform.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

namespace {

// Why the dictionary at path is not read with the journal or log beside it,
// what the program does with that, and what the user can do.
QString writeBesideProblem(const QString &path, const WriteBeside &beside)
{
    const bool read = beside.unreadable.isEmpty();
    QString cause, outcome;
    if (beside.kind == WriteBeside::Kind::Journal) {
        // The program's opening undoes a journal's write when it may change
        // the dictionary, and fails while it may not.
        cause = read ? QStringLiteral("has a write that never finished beside it, in \"%2\"")
                     : QStringLiteral("has a journal beside it, \"%2\", that cannot be read (%3): it may hold a "
                                      "write that never finished");
        outcome = read ? QStringLiteral("The program undoes that write the next time it opens the dictionary as a "
                                        "user who may change it (its owner); until then it cannot read the "
                                        "dictionary for any other user.\rPlease start the program once as that "
                                        "user, then run this check again.")
                       : QStringLiteral("Nor can the program read the dictionary for a user who cannot read that "
                                        "journal; run as a user who may read the journal and change the dictionary "
                                        "(their owner), it undoes any write left in the journal.\rPlease start the "
                                        "program once as that user; if this check still finds the journal "
                                        "afterwards, that user may remove it.");
    } else {
        // A log the program reads with the dictionary, where SQLite may keep
        // the log's index beside it, and leaves.
        cause = read ? QStringLiteral("has a write-ahead log beside it, \"%2\"")
                     : QStringLiteral("has a write-ahead log beside it, \"%2\", that cannot be read (%3)");
        outcome = (read ? QStringLiteral("The program writes no such log and never folds one into the dictionary: "
                                         "it reads the dictionary as the log has changed it, or, for a user who may "
                                         "not make files in that folder, may not read it at all, and the log stays.")
                        : QStringLiteral("The program writes no such log and never folds one into the dictionary, "
                                         "and cannot read the dictionary for a user who cannot read the log."))
                  + QStringLiteral("\rPlease remove the log, and \"%1-shm\" if it is there, then reinstall the "
                                   "program.");
    }
    const QString text = QStringLiteral("The dictionary file \"%1\" ") + cause
                         + QStringLiteral(", so the dictionary is not read, and both are left as they are.\r") + outcome;
    return read ? text.arg(path, beside.path) : text.arg(path, beside.path, beside.unreadable);
}

// Why the dictionary at path is not to be read by the check, before it is
// opened, or nothing.  The check writes nothing: a journal or log beside it
// is reported and left as it lies.
QString problemBefore(const QString &path)
{
    // Named before anything would read or open it.
    if (notAFileAtOrBeside(path))
        return unreadableDictionaryMessage(DictionaryStatus::NotAFile, path);
    const QFileInfo file(path);
    if (!file.exists())
        return QString();   // the read itself finds it missing
    if (!file.isReadable())
        return QStringLiteral("The dictionary file \"%1\" cannot be read: you have no permission to read it.\r"
                              "Please reinstall the program, or ask its owner to let every user read it.")
            .arg(path);
    if (const std::optional<WriteBeside> beside = unfinishedWriteBeside(path))
        return writeBesideProblem(path, *beside);
    return QString();
}

} // namespace

bool installcheck::requested()
{
    return qgetenv(kVariable) == "1";
}

int installcheck::run(int &argc, char **argv)
{
    // No QGuiApplication: the pictures are read without a platform plugin,
    // so neither a display nor a runtime folder is needed.  Qt WebEngine
    // warns, as the page viewer loads, unless shared contexts were asked for
    // before the application object; with no window system there are none.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication app(argc, argv);
    platform::installDesktopServices();
    QTextStream out(stdout);
    const QString folder = platform::app().programFolder();
    out << "program folder: " << folder << '\n';
    bool complete = true;
    const auto report = [&](const QString &what, qsizetype found, qsizetype of) {
        out << what << ": " << found << " of " << of << '\n';
        complete = complete && of > 0 && found == of;
    };

    // Read as the board and the set-up form read them.
    qsizetype faces = 0, cards = 0;
    for (const QString &deck : {QStringLiteral("r"), QStringLiteral("m")})
        for (int card = CardCatalogue::kFirstMajor; card <= CardCatalogue::kLastMinor; ++card, ++cards)
            faces += !QImage(CardCatalogue::faceFile(folder, deck, card)).isNull();
    report(QStringLiteral("card faces"), faces, cards);
    qsizetype spreads = 0;
    for (int i = 0; i < SpreadCatalogue::kCount; ++i)
        spreads += !QImage(SpreadCatalogue::pictureFile(folder, i)).isNull();
    report(QStringLiteral("spread pictures"), spreads, SpreadCatalogue::kCount);

    // Every term's page, as a search finds it, and each dictionary's home page.
    const sitepages::InstalledPages pages(folder);
    for (const DictionarySource &source : {kPsychicDictionary, kTarotDictionary}) {
        const QString what = source.table + QStringLiteral(" term pages");
        const QString path = dictionaryPath(source);
        KeyMatches terms;
        QString problem = problemBefore(path);
        if (problem.isEmpty()) {
            terms = readMatches(path, source.table, [](QStringView) { return true; },
                                DictionaryConnection::Access::AsFound);
            problem = unreadableDictionaryMessage(terms.status, path);
        }
        if (!problem.isEmpty()) {
            out << what << ": not read: " << problem.replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
            complete = false;
        } else {
            qsizetype found = 0;
            for (const QString &link : terms.links)
                found += pages.contains(link);
            report(what, found, terms.links.size());
        }
        report(source.table + QStringLiteral(" home page"),
               QFileInfo(folder + QLatin1Char('/') + sitepages::homePage(source)).isFile(), 1);
    }

    const QString module = platform::app().moduleFolder() + QLatin1Char('/') + browsermodule::kFileName;
    out << "page viewer: "
        << (browsermodule::load() ? QStringLiteral("loaded from ") + module : browsermodule::unavailableReason())
        << '\n';
    return complete ? 0 : 1;
}

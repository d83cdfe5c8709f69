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

// Why the dictionary at path is not to be read by the check, before it is
// opened, or nothing.  The check writes nothing: a write that never finished
// is reported and left as it lies, for the program to undo.
QString problemBefore(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QString();   // the read itself finds it missing
    if (!file.isReadable())
        return QStringLiteral("The dictionary file \"%1\" cannot be read: you have no permission to read it.\r"
                              "Please reinstall the program, or ask its owner to let every user read it.")
            .arg(path);
    if (unfinishedWriteBeside(path))
        return QStringLiteral("The dictionary file \"%1\" has a write that never finished beside it, so it is "
                              "not read and is left as it is.\r"
                              "The program undoes that write when its owner next opens the dictionary; "
                              "otherwise, please reinstall the program.")
            .arg(path);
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

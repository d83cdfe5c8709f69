#include "shell/InstallCheck.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SitePages.h"
#include "platform/Platform.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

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
        const KeyMatches terms = readMatches(dictionaryPath(source), source.table, [](QStringView) { return true; });
        qsizetype found = 0;
        for (const QString &link : terms.links)
            found += pages.contains(link);
        report(source.table + QStringLiteral(" term pages"), terms.status == DictionaryStatus::Ok ? found : 0,
               terms.links.size());
        report(source.table + QStringLiteral(" home page"),
               QFileInfo(folder + QLatin1Char('/') + sitepages::homePage(source)).isFile(), 1);
    }

    const QString module = platform::app().moduleFolder() + QLatin1Char('/') + browsermodule::kFileName;
    out << "page viewer: "
        << (browsermodule::load() ? QStringLiteral("loaded from ") + module : browsermodule::unavailableReason())
        << '\n';
    return complete ? 0 : 1;
}

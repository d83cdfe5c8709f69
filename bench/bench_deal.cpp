// Times one automatic reading as the user gets it, from the start of the
// reading to the board and the reading text painted in the main window, with
// window events let run inside the deal as the program does, for a Celtic
// Cross with reversals and a Romany spread over the Major Arcana, beside the
// time to decode the same face files alone, one after another, and prints the
// ratio.  The board decodes a spread's faces side by side on the thread pool,
// so it also prints that decode alone, to show what the window adds on top.
// The set-up form's 3000 ms pause is not part of it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_deal [rounds] [celtic|romany]
#include "FakePlatform.h"
#include "Median.h"
#include "platform/RealPlatform.h"
#include "board/FaceImages.h"
#include "board/frmVelquenAuto.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingState.h"
#include "shell/MDIIstrelle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmapCache>
#include <QTextStream>

namespace {

struct Reading {
    const char *label;
    QString spread;
    int count;
    Flag majorOnly;
    Flag allowReversed;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    // One reading alone, for a profiler: the word its label starts with.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    FakePlatform fake;   // the built program folder with its generated faces
    // Window events run inside the deal, as in the program.
    platform::install(std::make_unique<platform::EventLoopPauses>());
    MDIIstrelle &window = form<MDIIstrelle>();
    window.showPanelsFor(MDIIstrelle::Tool::Tarot);
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    const QString folder = platform::app().programFolder();
    QTextStream out(stdout);
    out << "program folder: " << folder << "\n";

    const Reading readings[] = {
        {"Celtic Cross, whole deck, reversals", QStringLiteral("Celtic Cross"), 10, kFalse, kTrue},
        {"Romany, Major Arcana, upright", QStringLiteral("The Romany/ Gypsy Spread"), 21, kTrue, kFalse},
    };
    for (const Reading &r : readings) {
        if (!only.isEmpty() && !QString::fromLatin1(r.label).startsWith(only, Qt::CaseInsensitive))
            continue;
        QList<double> dealMs, decodeMs, sideBySideMs;
        for (int round = 0; round < rounds; ++round) {
            ResetReadingState();
            gSpreadName = r.spread;
            gSpreadCardCount = r.count;
            gMajorOnly = r.majorOnly;
            gAllowReversed = r.allowReversed;
            gAutoRequested = kTrue;
            QPixmapCache::clear();   // every face read from its file, as on a first deal
            QElapsedTimer t;
            t.start();
            frmVelquenAuto::StartReading();
            // The window's pending updates are painted: what changed on screen.
            QCoreApplication::processEvents();
            dealMs << t.nsecsElapsed() / 1e6;

            // The same face files, decoded alone (no picture cache in the way).
            QStringList files;
            for (qint32 card : gDealtCards.values().mid(0, r.count))
                files << CardCatalogue::faceFile(folder, gDeckLetter, card);
            t.restart();
            for (const QString &file : files) {
                QImage face;
                face.load(file);
            }
            decodeMs << t.nsecsElapsed() / 1e6;

            // Side by side, as the board reads them.
            QPixmapCache::clear();
            t.restart();
            {
                FaceImages faces(files);
                for (int i = 0; i < faces.size(); ++i)
                    faces.take(i);
            }
            sideBySideMs << t.nsecsElapsed() / 1e6;
        }
        const double reading = median(dealMs);
        const double decode = median(decodeMs);
        const double sideBySide = median(sideBySideMs);
        out << r.label << ": reading " << reading << " ms, faces decoded alone " << decode
            << " ms, ratio " << (decode > 0 ? reading / decode : 0) << " (median of " << rounds
            << ")\n    faces decoded side by side alone " << sideBySide << " ms, the reading "
            << (sideBySide > 0 ? reading / sideBySide : 0) << "x that\n";
    }
    return 0;
}

// Times one automatic reading, from the start of the reading to the written
// text, for a Celtic Cross with reversals and a Romany spread over the Major
// Arcana, beside the time to decode the same face files alone.  The set-up
// form's 3000 ms pause is not part of it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_deal [rounds]
#include "FakePlatform.h"
#include "board/frmVelquenAuto.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingState.h"
#include "shell/MDIIstrelle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmapCache>
#include <QTextStream>

#include <algorithm>

namespace {

struct Reading {
    const char *label;
    QString spread;
    int count;
    Flag majorOnly;
    Flag allowReversed;
};

// Median of the rounds, in milliseconds.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    FakePlatform fake;   // the built program folder with its generated faces
    const QString folder = platform::app().programFolder();
    QTextStream out(stdout);
    out << "program folder: " << folder << "\n";

    const Reading readings[] = {
        {"Celtic Cross, whole deck, reversals", QStringLiteral("Celtic Cross"), 10, kFalse, kTrue},
        {"Romany, Major Arcana, upright", QStringLiteral("The Romany/ Gypsy Spread"), 21, kTrue, kFalse},
    };
    for (const Reading &r : readings) {
        QList<double> dealMs, decodeMs;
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
            dealMs << t.nsecsElapsed() / 1e6;

            // The same face files, decoded alone (no picture cache in the way).
            const QList<qint32> cards = gDealtCards.values().mid(0, r.count);
            t.restart();
            for (qint32 card : cards) {
                QImage face;
                face.load(CardCatalogue::faceFile(folder, gDeckLetter, card));
            }
            decodeMs << t.nsecsElapsed() / 1e6;
        }
        out << r.label << ": reading " << median(dealMs) << " ms, faces decoded alone "
            << median(decodeMs) << " ms (median of " << rounds << ")\n";
    }
    return 0;
}

// Times one automatic reading as the user gets it, for a Celtic Cross with
// reversals and a Romany spread over the Major Arcana with reversals (the
// set-up form's 3000 ms pause, which only upright readings have, is not
// part of either), two ways:
//
// The first reading of a fresh process: the program is started afresh for
// every round with the probe plugin (bench/startup), which walks the tarot
// road as a user would and times the AutoCast click to the board and the
// reading text painted.  Its floor, in the same round: a fresh bare Qt
// process (bench/startup/bare_window) that, once its Qt is up and a first
// small window has painted (where the program stands when the user clicks),
// shows a window of the main window's size holding the same face files, at
// the same places, and the same reading text in the same font, timed from
// the moment it starts building that window to its first paint.
//
// A warm reading: on a main window already shown and painted in this
// process, from the start of the reading to the board and the reading text
// painted, with window events let run inside the deal as the program does,
// beside the time to decode the same face files alone, one after another.
// The board decodes a spread's faces side by side on the thread pool, so it
// also prints that decode alone, to show what the window adds on top.
//
//   xvfb-run -a build/bench/bench_deal [rounds] [celtic|romany] [first-rounds] [program]
//
// rounds: warm readings (default 20); first-rounds: fresh processes
// (default 7; 0 leaves them out, e.g. under QT_QPA_PLATFORM=offscreen);
// program: another build of the program for the first reading (default:
// this build's).
#include "FakePlatform.h"
#include "Median.h"
#include "platform/RealPlatform.h"
#include "board/FaceImages.h"
#include "board/frmVelquenAuto.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingState.h"
#include "shell/MDIIstrelle.h"
#include "startup/FreshProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmapCache>
#include <QTextStream>

#include <algorithm>

namespace {

struct Reading {
    const char *label;
    QString road;   // the probe's name for it
    QString spread;
    int count;
    Flag majorOnly;
    Flag allowReversed;
};

// The dealt cards in position order, from the reading text: each card's
// name (or reversed heading) stands on a line of its own.
QList<int> cardsInText(const QString &plain)
{
    QHash<QString, int> byLine;
    for (int card = 0; card < CardCatalogue::kCount; ++card) {
        const CardEntry entry = *CardCatalogue::entry(card);
        byLine.insert(entry.name, card);
        byLine.insert(entry.reversedHeading, card);
    }
    QList<int> cards;
    for (const QString &line : plain.split(QLatin1Char('\n')))
        if (byLine.contains(line))
            cards << byLine.value(line);
    return cards;
}

// What the floor window shows for the reading the program showed: the same
// window size, text and font, and the dealt cards' face files at the boxes'
// places.  Empty when the shown reading doesn't add up.
QJsonObject floorOf(const QJsonObject &shown, const QString &folder)
{
    const QList<int> cards = cardsInText(shown.value(QStringLiteral("plain")).toString());
    const QJsonArray boxes = shown.value(QStringLiteral("boxes")).toArray();
    if (cards.isEmpty() || cards.size() != boxes.size())
        return {};
    QJsonArray faces;
    for (int i = 0; i < cards.size(); ++i)
        faces.append(QJsonObject{{QStringLiteral("rect"), boxes.at(i)},
                                 {QStringLiteral("file"), CardCatalogue::faceFile(folder, QStringLiteral("r"), cards.at(i))}});
    QJsonObject floor = shown;
    floor.remove(QStringLiteral("plain"));
    floor.remove(QStringLiteral("boxes"));
    floor.insert(QStringLiteral("faces"), faces);
    return floor;
}

struct FirstReadings {
    QList<double> readingMs, floorMs;
    QString error;
};

// `rounds` fresh programs, each walked to the reading's AutoCast click, and
// after each the floor window holding what it showed.
FirstReadings timeFirstReadings(const QString &program, const Reading &r, int rounds, const QString &folder)
{
    const FreshProcess fresh;
    const QString shownFile = fresh.scratch() + QStringLiteral("/shown.json");
    const QString floorFile = fresh.scratch() + QStringLiteral("/floor.json");
    const QMap<QString, QString> road{{QStringLiteral("ORVELLE_PROBE_ROAD"), r.road},
                                      {QStringLiteral("ORVELLE_PROBE_DUMP"), shownFile}};
    const QMap<QString, QString> floorWindow{{QStringLiteral("ORVELLE_PROBE_WINDOW"), QStringLiteral("reading")},
                                             {QStringLiteral("ORVELLE_PROBE_IDLE_MS"), QStringLiteral("1")}};
    FirstReadings out;
    // Round 0 fills the disk cache and the program's settings, and counts not.
    for (int round = 0; round <= rounds; ++round) {
        QFile::remove(shownFile);
        const QString probe = fresh.run(program, {}, road);
        const double readingMs = FreshProcess::figure(probe, QStringLiteral("reading-ms"));
        QFile shown(shownFile);
        if (readingMs < 0 || !shown.open(QIODevice::ReadOnly)) {
            out.error = QStringLiteral("no first reading from the program (%1)").arg(probe);
            return out;
        }
        const QJsonObject floor = floorOf(QJsonDocument::fromJson(shown.readAll()).object(), folder);
        QFile floorOut(floorFile);
        if (floor.isEmpty() || !floorOut.open(QIODevice::WriteOnly)) {
            out.error = QStringLiteral("the shown reading's cards and boxes don't match");
            return out;
        }
        floorOut.write(QJsonDocument(floor).toJson(QJsonDocument::Compact));
        floorOut.close();
        const QString floorProbe = fresh.run(QStringLiteral(BENCH_BARE_WINDOW), {floorFile}, floorWindow);
        const double floorMs = FreshProcess::figure(floorProbe, QStringLiteral("mark-to-paint-ms"));
        if (floorMs < 0) {
            out.error = QStringLiteral("no figures from the floor window (%1)").arg(floorProbe);
            return out;
        }
        if (round > 0) {
            out.readingMs << readingMs;
            out.floorMs << floorMs;
        }
    }
    return out;
}

QString range(const QList<double> &v)
{
    return QStringLiteral("%1..%2").arg(*std::min_element(v.begin(), v.end()), 0, 'f', 1)
        .arg(*std::max_element(v.begin(), v.end()), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    // One reading alone, for a profiler: the word its label starts with.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int firstRounds = argc > 3 ? qMax(0, QString::fromLocal8Bit(argv[3]).toInt()) : 7;
    const QString program = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral(BENCH_PROGRAM);
    FakePlatform fake;   // the built program folder with its generated faces
    const QString folder = platform::app().programFolder();
    QTextStream out(stdout);

    const Reading readings[] = {
        {"Celtic Cross, whole deck, reversals", QStringLiteral("celtic"), QStringLiteral("Celtic Cross"), 10,
         kFalse, kTrue},
        {"Romany, Major Arcana, reversals", QStringLiteral("romany"), QStringLiteral("The Romany/ Gypsy Spread"),
         21, kTrue, kTrue},
    };
    auto wanted = [&only](const Reading &r) {
        return only.isEmpty() || QString::fromLatin1(r.label).startsWith(only, Qt::CaseInsensitive);
    };

    // First readings before this process shows any window of its own.
    if (firstRounds > 0) {
        out << "First reading of a fresh process, from the AutoCast click to the board and text painted;\n"
               "floor: a fresh bare Qt process with a first window painted, from building a window of the\n"
               "main window's size holding the same faces and text to its first paint.\nProgram "
            << program << ", median of " << firstRounds << " rounds (range):\n";
        out.flush();
    }
    for (const Reading &r : readings) {
        if (firstRounds == 0 || !wanted(r))
            continue;
        const FirstReadings first = timeFirstReadings(program, r, firstRounds, folder);
        if (!first.error.isEmpty()) {
            out << r.label << ": " << first.error
                << " (is there a display? try xvfb-run -a; 0 first-rounds leaves them out)\n";
            return 1;
        }
        const double reading = median(first.readingMs);
        const double floor = median(first.floorMs);
        out << QStringLiteral("  %1: first reading %2 ms (%3), floor %4 ms (%5), %6x (goal at most 2x)\n")
                   .arg(QString::fromLatin1(r.label))
                   .arg(reading, 0, 'f', 1).arg(range(first.readingMs))
                   .arg(floor, 0, 'f', 1).arg(range(first.floorMs))
                   .arg(floor > 0 ? reading / floor : 0, 0, 'f', 2);
        out.flush();
    }

    // Window events run inside the deal, as in the program.
    platform::install(std::make_unique<platform::EventLoopPauses>());
    MDIIstrelle &window = form<MDIIstrelle>();
    window.showFor(MDIIstrelle::Tool::Tarot);
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    out << "Warm reading, program folder " << folder << ":\n";

    for (const Reading &r : readings) {
        if (!wanted(r))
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
        out << "  " << r.label << ": reading " << reading << " ms, faces decoded alone " << decode
            << " ms, ratio " << (decode > 0 ? reading / decode : 0) << " (median of " << rounds
            << ")\n    faces decoded side by side alone " << sideBySide << " ms, the reading "
            << (sideBySide > 0 ? reading / sideBySide : 0) << "x that\n";
    }
    return 0;
}

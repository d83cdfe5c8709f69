#include "reading/ReadingFile.h"
#include "platform/Platform.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "shell/Scramble.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cmath>
#include <limits>

namespace readingfile {

namespace {

const QByteArray kLineEnd("\r\n");

bool isCard(qint32 n)
{
    return n >= CardCatalogue::kFirstMajor && n <= CardCatalogue::kLastMinor;
}

bool isDeckLetter(const QString &value)
{
    return value == QLatin1String("r") || value == QLatin1String("m");
}

platform::FileFilter dialogFilter(const QString &title)
{
    platform::FileFilter f;
    f.filter = QStringLiteral("Zeph Orvelle (*.orv)");
    f.defaultExt = kExtension;
    f.title = title;
    return f;
}

} // namespace

QStringList lines(const SavedReading &reading)
{
    QStringList out;
    out << QStringLiteral("s") + reading.spreadName << QStringLiteral("d") + reading.deckLetter;
    for (qint32 card : reading.cards)
        out << QStringLiteral("c") + QString::number(card);
    for (qint32 card : reading.reversed)
        out << QStringLiteral("r") + QString::number(card);
    return out;
}

QByteArray encode(const SavedReading &reading)
{
    QByteArray bytes;
    for (const QString &line : lines(reading)) {
        // Tag and value are scrambled apart, as the reader takes them apart.
        bytes += cp1252::encode(ScrambleText(line.left(1)) + ScrambleText(line.mid(1)));
        bytes += kLineEnd;
    }
    return bytes;
}

qint32 cardNumber(const QString &value)
{
    bool ok = false;
    const double d = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    const double rounded = std::nearbyint(d);   // half to even in the default rounding mode
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(rounded);
}

SavedReading decode(const QByteArray &bytes)
{
    SavedReading reading;
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    const QStringList fileLines = cp1252::decode(bytes).split(lineEnds);
    for (const QString &stored : fileLines) {
        const QString line = UnscrambleText(stored);
        if (line.isEmpty())
            continue;
        const QString value = line.mid(1);
        switch (line.at(0).unicode()) {
        case 's': reading.spreadName = value; break;
        case 'd':
            // Only a deck the program has: any other "d" line counts as absent.
            if (isDeckLetter(value))
                reading.deckLetter = value;
            break;
        case 'c': reading.cards << cardNumber(value); break;
        case 'r': reading.reversed << cardNumber(value); break;
        default: break;
        }
    }
    return reading;
}

bool isReading(const SavedReading &reading)
{
    const SpreadEntry *spread = SpreadCatalogue::byName(reading.spreadName);
    if (!spread || reading.cards.size() != spread->cardCount)
        return false;
    QSet<qint32> seen;
    for (qint32 card : reading.cards) {
        if (!isCard(card) || seen.contains(card))
            return false;
        seen.insert(card);
    }
    for (qint32 card : reading.reversed)
        if (!isCard(card))
            return false;
    return true;
}

std::optional<SavedReading> currentReading()
{
    const int last = LastDealtPosition(gDealtCards);
    if (last < 0)
        return std::nullopt;
    SavedReading reading;
    reading.spreadName = gSpreadName;
    reading.deckLetter = gDeckLetter;
    for (int i = 0; i <= last; ++i)
        reading.cards << gDealtCards.at(i);
    if (IsArrayDimensioned(gReversedCards))
        reading.reversed = gReversedCards.values();
    // Save nothing that opening would refuse (a board that dealt nothing
    // leaves zeros).
    if (!isDeckLetter(reading.deckLetter) || !isReading(reading))
        return std::nullopt;
    return reading;
}

bool hasReadingExtension(const QString &path)
{
    return path.endsWith(kExtension, Qt::CaseSensitive);
}

bool write(const QString &path, const SavedReading &reading, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = encode(reading);
    // The flush is checked before the commit: a commit alone lets a failed
    // flush through and puts a short file in place of the old one.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

std::optional<SavedReading> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    SavedReading reading = decode(bytes);
    if (!isReading(reading))
        return std::nullopt;
    return reading;
}

qint16 takeIntoReadingState(const SavedReading &reading)
{
    gSavedSpreadName = reading.spreadName;
    if (!reading.deckLetter.isEmpty())
        gDeckLetter = reading.deckLetter;
    // One spare entry at the end, as the replay expects.
    gSavedCards = CardArray::of(reading.cards + QList<qint32>{0});
    if (reading.reversed.isEmpty())
        gSavedReversedCards.erase();
    else
        gSavedReversedCards = CardArray::of(reading.reversed);
    ResetDeckOptionsForReplay();
    gReplaySaved = kTrue;
    return qint16(gSavedCards.upperBound());
}

} // namespace readingfile

void SaveReading(QWidget *parent)
{
    using namespace platform;
    const std::optional<SavedReading> reading = readingfile::currentReading();
    if (!reading) {
        msgBox(QStringLiteral("There is no dealt reading to save."), Buttons::OK, Icon::Information);
        return;
    }
    QString path = fileDialogs().saveFile(parent, readingfile::dialogFilter(kAppTitle));
    if (path.isEmpty())
        return;   // cancelled
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + readingfile::kExtension;
    QString error;
    if (!readingfile::write(path, *reading, &error))
        msgBox(QStringLiteral("The reading could not be saved.\r") + error, Buttons::OK, Icon::Critical);
}

std::optional<qint16> OpenReading(QWidget *parent)
{
    using namespace platform;
    const QString path = fileDialogs().openFile(parent, readingfile::dialogFilter(QStringLiteral("Select the source file")));
    if (path.isEmpty())
        return std::nullopt;   // cancelled
    const std::optional<SavedReading> reading =
        readingfile::hasReadingExtension(path) ? readingfile::read(path) : std::nullopt;
    if (!reading) {
        msgBox(readingfile::kCheckFileMessage, Buttons::OK, Icon::Critical);
        return std::nullopt;
    }
    return readingfile::takeIntoReadingState(*reading);
}

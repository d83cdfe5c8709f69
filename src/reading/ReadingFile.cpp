#include "reading/ReadingFile.h"
#include "platform/Platform.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "shell/Scramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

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

// The folder of the last reading opened or saved in this run.
QString &lastReadingFolder()
{
    static QString folder;
    return folder;
}

// Where the reading's dialogs start: the folder last used for a reading,
// else the user's documents, else home; never the folder the program was
// started from, which may be one the user cannot write to.
QString dialogFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString &folder : {lastReadingFolder(), documents})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

platform::FileFilter dialogFilter(const QString &title)
{
    platform::FileFilter f;
    f.filter = QStringLiteral("Zeph Orvelle (*.orv)");
    f.defaultExt = kExtension;
    f.title = title;
    f.initialDir = dialogFolder();
    f.savedName = withExtension;
    return f;
}

void rememberFolderOf(const QString &chosen)
{
    lastReadingFolder() = QFileInfo(chosen).absolutePath();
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

std::optional<qint32> cardNumber(const QString &value)
{
    bool ok = false;
    const double d = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    const double rounded = std::nearbyint(d);   // half to even in the default rounding mode
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

std::optional<SavedReading> decode(const QByteArray &bytes)
{
    SavedReading reading;
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    const QStringList fileLines = cp1252::decode(bytes).split(lineEnds);
    for (const QString &stored : fileLines) {
        // Scrambling writes no code below 85: such a byte is damage, and
        // unscrambling would drop it and join what lies around it.
        for (QChar c : stored)
            if (cp1252::code(c) < 85)
                return std::nullopt;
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
        case 'c':
        case 'r': {
            const std::optional<qint32> card = cardNumber(value);
            if (!card)
                return std::nullopt;
            (line.at(0) == QLatin1Char('c') ? reading.cards : reading.reversed) << *card;
            break;
        }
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
    const QSet<qint32> cards(reading.cards.cbegin(), reading.cards.cend());
    if (cards.size() != reading.cards.size())
        return false;
    for (qint32 card : reading.cards)
        if (!isCard(card))
            return false;
    const QSet<qint32> reversed(reading.reversed.cbegin(), reading.reversed.cend());
    return reversed.size() == reading.reversed.size() && cards.contains(reversed);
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

QString withExtension(const QString &path)
{
    const QString dotted = QLatin1Char('.') + kExtension;
    return path.endsWith(dotted, Qt::CaseSensitive) ? path : path + dotted;
}

bool write(const QString &path, const SavedReading &reading, QString *error)
{
    // A save replaces the file by a new one: a folder, device or pipe of that
    // name would be replaced, or written into, instead of a reading.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        if (error)
            *error = existing.isDir() ? QStringLiteral("\"%1\" is a folder.").arg(existing.fileName())
                                      : QStringLiteral("\"%1\" is not a regular file.").arg(existing.fileName());
        return false;
    }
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
    // Only a regular file of a reading's size is read at all: a pipe or a
    // device might never end, and a huge file is no reading.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileBytes)
        return std::nullopt;
    const std::optional<SavedReading> reading = decode(bytes);
    if (!reading || !isReading(*reading))
        return std::nullopt;
    return reading;
}

qint16 takeIntoReadingState(const SavedReading &reading)
{
    gSavedSpreadName = reading.spreadName;
    if (!reading.deckLetter.isEmpty())
        gDeckLetter = reading.deckLetter;
    else if (!isDeckLetter(gDeckLetter))
        gDeckLetter = QStringLiteral("r");   // no deck chosen yet in this run: the first deck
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

void SaveReading(QWidget *parent, const std::optional<SavedReading> &reading)
{
    using namespace platform;
    if (!reading) {
        msgBox(QStringLiteral("There is no dealt reading to save."), Buttons::OK, Icon::Information);
        return;
    }
    const QString chosen = fileDialogs().saveFile(parent, readingfile::dialogFilter(kAppTitle));
    if (chosen.isEmpty())
        return;   // cancelled
    readingfile::rememberFolderOf(chosen);
    // The dialog gives the name with its extension, having asked before it
    // replaces that file.
    const QString path = readingfile::withExtension(chosen);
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
    readingfile::rememberFolderOf(path);
    const std::optional<SavedReading> reading =
        readingfile::hasReadingExtension(path) ? readingfile::read(path) : std::nullopt;
    if (!reading) {
        msgBox(readingfile::kCheckFileMessage, Buttons::OK, Icon::Critical);
        return std::nullopt;
    }
    return readingfile::takeIntoReadingState(*reading);
}

// Draws the card faces of both picture decks and the spread pictures into a
// program folder: cards/r0.jpg .. r77.jpg, cards/m0.jpg .. m77.jpg and
// pic/c0.jpg .. c12.jpg.  Run by the build.

#include "Faces.h"
#include "Spreads.h"

#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

// A null image is reported and not written; otherwise the JPEG is saved at quality 90, with any
// write error printed to stderr.
bool save(const QImage &image, const QString &path)
{
    if (image.isNull()) {
        QTextStream(stderr) << "makepictures: nothing drawn for " << path << '\n';
        return false;
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        QTextStream(stderr) << "makepictures: " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

// Exits with 2 for a wrong argument count, 1 if a folder cannot be made or any picture fails, and
// 0 otherwise.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: makepictures PROGRAM_FOLDER\n";
        return 2;
    }
    const QString folder = args[1];
    if (!QDir().mkpath(folder + QStringLiteral("/cards")) || !QDir().mkpath(folder + QStringLiteral("/pic"))) {
        QTextStream(stderr) << "makepictures: cannot make the folders in " << folder << '\n';
        return 1;
    }
    bool ok = true;
    for (QChar deck : {QLatin1Char('r'), QLatin1Char('m')})
        for (int card = CardCatalogue::kFirstMajor; card <= CardCatalogue::kLastMinor; ++card)
            ok = save(faces::draw(deck, card, CardCatalogue::name(card)),
                      CardCatalogue::faceFile(folder, QString(deck), card)) && ok;
    // Spread pictures use the same rule, so one failing index does not stop the others.
    for (int i = 0; i < SpreadCatalogue::kCount; ++i)
        ok = save(spreads::draw(i), SpreadCatalogue::pictureFile(folder, i)) && ok;
    return ok ? 0 : 1;
}

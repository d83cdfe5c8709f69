// The card faces and spread pictures the build draws into the program folder.

#include "../../tools/makepictures/Numbers.h"
#include "board/BoardLayoutTable.h"
#include "board/frmVelquenAuto.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTest>

namespace {

// Empty when the variable is not set; initTestCase then fails the whole run.
QString programFolder()
{
    return qEnvironmentVariable("ORVELLE_PROGRAM_DIR");
}

QImage load(const QString &path)
{
    // Forces the JPEG reader whatever the file name, then RGB32, so that meanDifference can read
    // every scanline as QRgb values; a file that cannot be read gives a null image.
    QImageReader reader(path, "jpeg");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Mean difference of two equally sized pictures, 0..255 per colour channel.
double meanDifference(const QImage &a, const QImage &b)
{
    // Per pixel, the absolute differences of red, green and blue are added up, and the total is
    // divided by three times the pixel count, so a black and a white picture give 765 / 3 = 255
    // and equal pictures give 0; both pictures need the same size and the RGB32 format that load
    // gives.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                + std::abs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

// The card number of a name, -1 for a name that is no card's.
int cardNamed(const QString &name)
{
    // A linear search over all card numbers, comparing exact names.
    for (int card = 0; card < CardCatalogue::kCount; ++card)
        if (CardCatalogue::name(card) == name)
            return card;
    return -1;
}

QImage face(const QString &deck, const QString &name)
{
    // The face of a card looked up by name in one deck's files.
    return load(CardCatalogue::faceFile(programFolder(), deck, cardNamed(name)));
}

// Where each deck prints a card's number above the picture, between the
// painted deck's stars.
QRect numberBand(const QString &deck)
{
    // Deck "r" has its own rectangle; every other deck uses the second one, in face pixels.
    return deck == QLatin1String("r") ? QRect(49, 4, 48, 15) : QRect(44, 7, 58, 17);
}

// The share of pixels, in percent, where one picture has ink and the other
// none: the paper's mottling and the compression's noise stay far below the
// threshold, a letter's stroke far above it.
double inkDifference(const QImage &a, const QImage &b)
{
    // A pixel counts as differing when the grey levels of the two pictures at that point are more
    // than 64 apart; for the 48 x 15 band of deck r, 7 differing pixels out of 720 give about 0.97
    // percent.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64)
                ++differing;
    return 100.0 * differing / (a.width() * a.height());
}

// The face size the board lays out, which every card picture must have.
const QSize kFace(BoardLayoutTable::kFaceWidthPixels, BoardLayoutTable::kFaceHeightPixels);
// The set-up form's picture box, 2175 x 3735 twips.
const QSize kSpread(twips::px(2175), twips::px(3735));

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all test functions, so without the folder nothing else is tried.
    void initTestCase()
    {
        QVERIFY2(!programFolder().isEmpty(), "ORVELLE_PROGRAM_DIR names the built program folder");
    }

    void everyPictureIsAJpegOfItsBoxSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // One row per deck and card, named like "r0" or "m77", then one row per spread, named
        // "c0", "c1" and so on.
        for (const QString &deck : {QStringLiteral("r"), QStringLiteral("m")})
            for (int card = 0; card < CardCatalogue::kCount; ++card)
                QTest::newRow(qPrintable(deck + QString::number(card)))
                    << CardCatalogue::faceFile(programFolder(), deck, card) << kFace;
        for (int i = 0; i < SpreadCatalogue::kCount; ++i)
            QTest::newRow(qPrintable(QStringLiteral("c%1").arg(i))) << SpreadCatalogue::pictureFile(programFolder(), i)
                                                                   << kSpread;
    }
    void everyPictureIsAJpegOfItsBoxSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QImageReader reader(path);
        // format() looks at the file's content, so a file with a jpeg name but another format
        // fails here.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // The picture has to match its box exactly, so it is never scaled on screen.
        QCOMPARE(image.size(), size);
    }

    void theTwoDecksDifferForEveryCard()
    {
        // The same card number is compared across the two decks; a mean difference of 25 or less
        // means the decks look too much alike.
        for (int card = 0; card < CardCatalogue::kCount; ++card) {
            const QImage r = load(CardCatalogue::faceFile(programFolder(), QStringLiteral("r"), card));
            const QImage m = load(CardCatalogue::faceFile(programFolder(), QStringLiteral("m"), card));
            QVERIFY(!r.isNull() && !m.isNull());
            const double d = meanDifference(r, m);
            QVERIFY2(d > 25, qPrintable(QStringLiteral("card %1 differs by only %2").arg(card).arg(d)));
        }
    }

    // No two pictures of a set are (nearly) the same: every card and every
    // spread has a picture of its own.
    void noTwoPicturesOfASetAlike_data()
    {
        QTest::addColumn<QStringList>("paths");
        for (const QString &deck : {QStringLiteral("r"), QStringLiteral("m")}) {
            QStringList faces;
            for (int card = 0; card < CardCatalogue::kCount; ++card)
                faces << CardCatalogue::faceFile(programFolder(), deck, card);
            QTest::newRow(qPrintable(QStringLiteral("deck ") + deck)) << faces;
        }
        QStringList spreads;
        for (int i = 0; i < SpreadCatalogue::kCount; ++i)
            spreads << SpreadCatalogue::pictureFile(programFolder(), i);
        QTest::newRow("spreads") << spreads;
    }
    void noTwoPicturesOfASetAlike()
    {
        QFETCH(QStringList, paths);
        QList<QImage> images;
        for (const QString &path : paths) {
            images << load(path);
            QVERIFY2(!images.last().isNull(), qPrintable(path));
        }
        // Each pair is compared once, j starting after i, so n pictures give n(n-1)/2 comparisons.
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j) {
                const double d = meanDifference(images[i], images[j]);
                // A mean difference of 2 or less counts as the same picture.
                QVERIFY2(d > 2, qPrintable(QStringLiteral("%1 and %2 differ by only %3").arg(paths[i], paths[j]).arg(d)));
            }
    }
    // The Major Arcana are told apart by their pictures, and none looks like
    // the back the board shows before a card is turned.
    void theMajorArcanaDifferFromOneAnotherAndFromTheBack_data()
    {
        QTest::addColumn<QString>("deck");
        QTest::newRow("painted") << QStringLiteral("r");
        QTest::newRow("woodcut") << QStringLiteral("m");
    }
    void theMajorArcanaDifferFromOneAnotherAndFromTheBack()
    {
        QFETCH(QString, deck);
        // The board's card back, converted to the same format and, as checked next, the same size
        // as the faces, so meanDifference can compare it pixel by pixel.
        const QImage back = frmVelquenAuto::cardBack().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), kFace);
        QList<QImage> majors;
        // Only cards from kFirstMajor to kLastMajor inclusive; the majors list is indexed from 0
        // from there on.
        for (int card = CardCatalogue::kFirstMajor; card <= CardCatalogue::kLastMajor; ++card) {
            majors << load(CardCatalogue::faceFile(programFolder(), deck, card));
            QVERIFY(!majors.last().isNull());
            // Each major must differ from the back by more than 40 and from every other major by
            // more than 15.
            const double fromBack = meanDifference(majors.last(), back);
            QVERIFY2(fromBack > 40, qPrintable(QStringLiteral("%1 differs from the back by only %2")
                                                   .arg(CardCatalogue::name(card)).arg(fromBack)));
        }
        for (int i = 0; i < majors.size(); ++i)
            for (int j = i + 1; j < majors.size(); ++j) {
                const double d = meanDifference(majors[i], majors[j]);
                QVERIFY2(d > 15, qPrintable(QStringLiteral("%1 and %2 differ by only %3")
                                                .arg(CardCatalogue::name(i), CardCatalogue::name(j)).arg(d)));
            }
    }

    // Two faces print the same number exactly when the deck's tradition gives
    // them the same one: a Major Arcana card its own number (Strength and
    // Justice swapped between the decks), a pip card its rank, an ace and the
    // court none, and no card the program's own number for it.
    void facesPrintTheirTraditionalNumbers_data()
    {
        // Each row holds a deck, two card names and whether the two faces should print the same
        // number.
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        // In deck r, Strength carries VIII like the Eight of Cups, while Justice carries XI and so
        // differs from it.
        QTest::newRow("r Strength VIII") << "r" << "Strength" << "Eight of Cups" << true;
        QTest::newRow("r Justice XI") << "r" << "Justice" << "Eight of Cups" << false;
        // Deck m swaps these: Justice shares VIII with the Eight of Swords, and Strength does not.
        QTest::newRow("m Justice VIII") << "m" << "Justice" << "Eight of Swords" << true;
        QTest::newRow("m Strength XI") << "m" << "Strength" << "Eight of Swords" << false;
        QTest::newRow("r Wheel X") << "r" << "Wheel Fortune" << "Ten of Wands" << true;
        QTest::newRow("m The Chariot VII") << "m" << "The Chariot" << "Seven of Pentacles" << true;
        QTest::newRow("r The Hermit IX") << "r" << "The Hermit" << "Nine of Cups" << true;
        // Death and The Fool must print different numbers.
        QTest::newRow("m Death XIII, not 0") << "m" << "Death" << "The Fool" << false;
        QTest::newRow("r Two of Pentacles II") << "r" << "Two of Pentacles" << "Two of Cups" << true;
        // The ace and the court card both print nothing in the band, so their bands match.
        QTest::newRow("r ace and court blank") << "r" << "Ace of Cups" << "King of Swords" << true;
        QTest::newRow("m court blank") << "m" << "Page of Wands" << "Queen of Cups" << true;
        // A pip card of deck m prints its rank, so it differs from a court card's blank band.
        QTest::newRow("m Two of Wands not blank") << "m" << "Two of Wands" << "Page of Wands" << false;
    }
    void facesPrintTheirTraditionalNumbers()
    {
        QFETCH(QString, deck);
        QFETCH(QString, card);
        QFETCH(QString, other);
        QFETCH(bool, same);
        const QImage a = face(deck, card), b = face(deck, other);
        QVERIFY(!a.isNull() && !b.isNull());
        // Only the number band is compared, cut from both faces at the deck's rectangle, so the
        // pictures below it do not count.
        const double d = inkDifference(a.copy(numberBand(deck)), b.copy(numberBand(deck)));
        // Matching numbers must differ in under 1 percent of the band, different ones in over 2
        // percent; between the two lies a gap that no row may fall into.
        if (same)
            QVERIFY2(d < 1, qPrintable(QStringLiteral("the numbers differ in %1% of their band").arg(d)));
        else
            QVERIFY2(d > 2, qPrintable(QStringLiteral("the numbers differ in only %1% of their band").arg(d)));
    }

    void traditionalNumbersInRomanNumerals_data()
    {
        QTest::addColumn<QChar>("deck");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("numeral");
        // The Fool's number 0 is written as "0", not left blank.
        QTest::newRow("r The Fool") << QChar('r') << "The Fool" << "0";
        QTest::newRow("m The Fool") << QChar('m') << "The Fool" << "0";
        QTest::newRow("r The Magician") << QChar('r') << "The Magician" << "I";
        QTest::newRow("r The Emperor") << QChar('r') << "The Emperor" << "IV";
        QTest::newRow("r Strength") << QChar('r') << "Strength" << "VIII";
        QTest::newRow("m Strength") << QChar('m') << "Strength" << "XI";
        QTest::newRow("r Justice") << QChar('r') << "Justice" << "XI";
        QTest::newRow("m Justice") << QChar('m') << "Justice" << "VIII";
        QTest::newRow("m The Hermit") << QChar('m') << "The Hermit" << "IX";
        QTest::newRow("r Death") << QChar('r') << "Death" << "XIII";
        QTest::newRow("m The Moon") << QChar('m') << "The Moon" << "XVIII";
        QTest::newRow("r Judgement") << QChar('r') << "Judgement" << "XX";
        QTest::newRow("m The World") << QChar('m') << "The World" << "XXI";
        // For this minor card the numeral comes out as an empty string.
        QTest::newRow("a minor card") << QChar('r') << "Ace of Cups" << "";
    }
    void traditionalNumbersInRomanNumerals()
    {
        QFETCH(QChar, deck);
        QFETCH(QString, name);
        QFETCH(QString, numeral);
        // traditional gives the deck's number for a card name, and roman turns it into the text
        // printed on the face.
        QCOMPARE(numbers::roman(numbers::traditional(deck, name)), numeral);
    }

    // Every Major Arcana card of a deck bears a number of its own, 0 to XXI.
    void eachDeckNumbersTheMajorArcanaZeroToTwentyOne()
    {
        // Both decks are checked in turn, each with its own set of numbers seen.
        for (QChar deck : {QLatin1Char('r'), QLatin1Char('m')}) {
            QSet<int> seen;
            for (int card = CardCatalogue::kFirstMajor; card <= CardCatalogue::kLastMajor; ++card)
                seen << numbers::traditional(deck, CardCatalogue::name(card));
            // 22 distinct numbers that include 0 and 21 and not -1 mean that no major is left
            // without a number and that no two share one.
            QCOMPARE(seen.size(), 22);
            QVERIFY(seen.contains(0) && seen.contains(21) && !seen.contains(-1));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

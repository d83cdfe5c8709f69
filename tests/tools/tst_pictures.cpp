// The card faces and spread pictures the build draws into the program folder.

#include "board/BoardLayoutTable.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTest>

namespace {

QString programFolder()
{
    return qEnvironmentVariable("ORVELLE_PROGRAM_DIR");
}

QImage load(const QString &path)
{
    QImageReader reader(path, "jpeg");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Mean difference of two equally sized pictures, 0..255 per colour channel.
double meanDifference(const QImage &a, const QImage &b)
{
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

const QSize kFace(BoardLayoutTable::kFaceWidthPixels, BoardLayoutTable::kFaceHeightPixels);
// The set-up form's picture box, 2175 x 3735 twips.
const QSize kSpread(twips::px(2175), twips::px(3735));

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!programFolder().isEmpty(), "ORVELLE_PROGRAM_DIR names the built program folder");
    }

    void everyPictureIsAJpegOfItsBoxSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const QString deck : {QStringLiteral("r"), QStringLiteral("m")})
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
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    void theTwoDecksDifferForEveryCard()
    {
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
        for (const QString deck : {QStringLiteral("r"), QStringLiteral("m")}) {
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
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j) {
                const double d = meanDifference(images[i], images[j]);
                QVERIFY2(d > 2, qPrintable(QStringLiteral("%1 and %2 differ by only %3").arg(paths[i], paths[j]).arg(d)));
            }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

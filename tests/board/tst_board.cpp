// The reading board: starting a reading, the dealing family and the replay.
#include "FakePlatform.h"
#include "board/BoardLayoutTable.h"
#include "board/frmVelquenAuto.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingState.h"
#include "shell/MDIIstrelle.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// A program folder whose "cards" holds a face for every card of both decks,
// each filled with a colour that names its card (red = card number), so a
// test can tell from a box's pixels which face it shows and which way up.
class FaceFolder
{
public:
    FaceFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("cards"));
        for (const QString deck : {QStringLiteral("r"), QStringLiteral("m")})
            for (int card = 0; card < CardCatalogue::kCount; ++card)
                write(deck, card);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &deck, int card) const
    {
        return CardCatalogue::faceFile(m_dir.path(), deck, card);
    }
    void remove(const QString &deck, int card) const { QFile::remove(file(deck, card)); }

    // Card number in red, deck in green; the top quarter is white so that a
    // face turned upside down can be told from one upright.
    static QImage face(const QString &deck, int card)
    {
        QImage img(BoardLayoutTable::kFaceWidthPixels, BoardLayoutTable::kFaceHeightPixels,
                   QImage::Format_RGB32);
        img.fill(QColor(card * 3, deck == QLatin1String("m") ? 200 : 40, 90));
        for (int y = 0; y < img.height() / 4; ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(255, 255, 255));
        return img;
    }

private:
    void write(const QString &deck, int card) const
    {
        // PNG data under the ".jpg" name keeps the colours exact; the loader
        // goes by content.
        face(deck, card).save(file(deck, card), "PNG");
    }
    QTemporaryDir m_dir;
};

void setChoice(const QString &spread, int count, Flag minor, Flag major, Flag reversed)
{
    ResetReadingState();
    gSpreadName = spread;
    gSpreadCardCount = count;
    gMinorOnly = minor;
    gMajorOnly = major;
    gAllowReversed = reversed;
    gAutoRequested = kTrue;
}

QList<qint32> dealtPositions()
{
    QList<qint32> v = gDealtCards.values();
    if (!v.isEmpty())
        v.removeLast();
    return v;
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        unloadAllFormsForTest();
        ClearReadingState();
    }

    // Starting a reading deals it, whether or not the board is loaded.
    void everyStartDeals()
    {
        FaceFolder faces;
        FakePlatform fake(faces.path());
        setChoice(QStringLiteral("Three Cards"), 3, kFalse, kFalse, kFalse);
        fake.random->script({0.0f, 0.5f, 0.99f});
        frmVelquenAuto::StartReading();
        QVERIFY(isLoaded<frmVelquenAuto>());
        QCOMPARE(dealtPositions(), (QList<qint32>{0, 39, 77}));

        fake.random->script({0.1f, 0.2f, 0.3f});
        frmVelquenAuto::StartReading();
        QCOMPARE(dealtPositions(), (QList<qint32>{7, 15, 23}));
        QVERIFY(form<MDIIstrelle>().rtbDisp1->toPlainText().contains(CardCatalogue::name(15)));
    }
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"

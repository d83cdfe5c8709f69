/*
 * Checks the picture-turning helpers. Rotate90 on an image must turn it a quarter clockwise, so a
 * W×H image becomes H×W, and Rotate180 must turn it upside down. Given a label, both helpers must
 * turn its shown pixmap while the label keeps its top-left corner, swapping width and height on a
 * quarter turn. A label without a pixmap is left unchanged. Marked pixels let each test trace
 * where a point lands.
 */
#include "reading/PictureTurning.h"

#include <QLabel>
#include <QTest>

class TestPictureTurning : public QObject
{
    Q_OBJECT
private:
    // A face 100 wide and 170 tall with a marked pixel in each corner.
    static QImage markedFace()
    {
        // Unequal sides make a swapped size visible, and RGB32 keeps pixel() values comparable
        // with plain qRgb colours.
        QImage img(100, 170, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(0, 0, qRgb(255, 0, 0));      // top-left: red
        img.setPixel(99, 0, qRgb(0, 255, 0));     // top-right: green
        img.setPixel(0, 169, qRgb(0, 0, 255));    // bottom-left: blue
        img.setPixel(99, 169, qRgb(0, 0, 0));     // bottom-right: black
        img.setPixel(10, 20, qRgb(200, 100, 50)); // an inner pixel
        return img;
    }

private slots:
    void quarterTurnIsClockwise()
    {
        const QImage turned = Rotate90(markedFace());
        QCOMPARE(turned.size(), QSize(170, 100));
        // The top-left corner goes to the top-right, the top edge becomes the right edge.
        QCOMPARE(turned.pixel(169, 0), qRgb(255, 0, 0));
        QCOMPARE(turned.pixel(169, 99), qRgb(0, 255, 0));
        // Bottom-left (0, 169) goes to (170 - 1 - 169, 0) = (0, 0), so the left edge becomes the
        // top edge.
        QCOMPARE(turned.pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(turned.pixel(0, 99), qRgb(0, 0, 0));
        // (x, y) lands at (height - 1 - y, x).
        QCOMPARE(turned.pixel(169 - 20, 10), qRgb(200, 100, 50));
    }

    void halfTurnIsUpsideDownAndTwiceIsUpright()
    {
        const QImage face = markedFace();
        const QImage once = Rotate180(face);
        QCOMPARE(once.size(), face.size());
        QCOMPARE(once.pixel(99, 169), qRgb(255, 0, 0));
        QCOMPARE(once.pixel(0, 0), qRgb(0, 0, 0));
        // Two half turns restore every pixel, and two quarter turns must equal one half turn.
        QCOMPARE(Rotate180(once), face);
        QCOMPARE(Rotate90(Rotate90(face)), once);
    }

    void boxKeepsItsTopLeftCornerAndSwapsItsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("tall") << QSize(100, 170);
        QTest::newRow("square") << QSize(120, 120);
    }
    void boxKeepsItsTopLeftCornerAndSwapsItsSize()
    {
        QFETCH(QSize, size);
        QWidget board;
        QLabel box(&board);
        QImage face(size, QImage::Format_RGB32);
        face.fill(Qt::white);
        face.setPixel(0, 0, qRgb(255, 0, 0));
        box.setPixmap(QPixmap::fromImage(face));
        box.setGeometry(QRect(QPoint(153, 280), size));

        Rotate90(box);
        QCOMPARE(box.pos(), QPoint(153, 280));
        QCOMPARE(box.size(), size.transposed());
        const QImage shown = box.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), size.transposed());
        // The red top-left pixel of a W×H face lands at (H - 1, 0) after the quarter turn; for the
        // tall row that is (169, 0), and for the square one (119, 0).
        QCOMPARE(shown.pixel(size.height() - 1, 0), qRgb(255, 0, 0));
    }

    void halfTurnOfABoxKeepsItsGeometry()
    {
        QLabel box;
        QImage face(60, 90, QImage::Format_RGB32);
        face.fill(Qt::white);
        face.setPixel(0, 0, qRgb(255, 0, 0));
        box.setPixmap(QPixmap::fromImage(face));
        box.setGeometry(10, 20, 60, 90);
        Rotate180(box);
        QCOMPARE(box.geometry(), QRect(10, 20, 60, 90));
        // A half turn sends (0, 0) to the opposite corner, (59, 89).
        QCOMPARE(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32).pixel(59, 89), qRgb(255, 0, 0));
    }

    void boxWithoutPictureIsLeftAlone()
    {
        QLabel box;
        box.setGeometry(5, 6, 30, 40);
        // Neither turn may move or resize a label that has no pixmap, nor give it one.
        Rotate90(box);
        Rotate180(box);
        QCOMPARE(box.geometry(), QRect(5, 6, 30, 40));
        QVERIFY(box.pixmap().isNull());
    }
};

QTEST_MAIN(TestPictureTurning)
#include "tst_pictureturning.moc"

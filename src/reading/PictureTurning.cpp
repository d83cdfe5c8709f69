/*
 * Turns card faces a quarter or half turn with a rotation transform, and the picture-box versions
 * read the box's picture, leave an empty box alone, and show the turned copy.
 */
#include "reading/PictureTurning.h"

#include <QLabel>
#include <QTransform>

QImage Rotate90(const QImage &face)
{
    return face.transformed(QTransform().rotate(90));
}

QPixmap Rotate90(const QPixmap &face)
{
    return face.transformed(QTransform().rotate(90));
}

QImage Rotate180(const QImage &face)
{
    return face.transformed(QTransform().rotate(180));
}

QPixmap Rotate180(const QPixmap &face)
{
    return face.transformed(QTransform().rotate(180));
}

void Rotate90(QLabel &box)
{
    const QPixmap face = box.pixmap();
    if (face.isNull())
        return;
    const QPoint topLeft = box.pos();
    const QSize size = box.size();
    box.setPixmap(Rotate90(face));
    // A quarter turn swaps the box's sides from its old corner, so a 100×170 box becomes 170×100.
    box.setGeometry(QRect(topLeft, size.transposed()));
}

void Rotate180(QLabel &box)
{
    const QPixmap face = box.pixmap();
    if (face.isNull())
        return;
    // A half turn keeps the face's size, so the box stays as it is.
    box.setPixmap(Rotate180(face));
}

#pragma once
// Turning card faces: a quarter turn clockwise for the crossing card of the
// Celtic Cross, a half turn for a reversed card.

#include <QImage>
#include <QPixmap>

class QLabel;

// The face turned 90 degrees clockwise: its top edge becomes the right edge,
// so the source pixel (x, y) lands at (height - 1 - y, x) and the result is
// height wide and width tall.
QImage Rotate90(const QImage &face);
QPixmap Rotate90(const QPixmap &face);

// The face upside down.
QImage Rotate180(const QImage &face);
QPixmap Rotate180(const QPixmap &face);

// The same turns applied to a picture box showing a face.  Rotate90 keeps
// the box's top-left corner and exchanges its width and height; Rotate180
// keeps the box as it is.  A box without a picture is left alone.
void Rotate90(QLabel &box);
void Rotate180(QLabel &box);

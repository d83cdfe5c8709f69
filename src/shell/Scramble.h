#pragma once
// The program's reversible text encoding, used for the stored setting and for
// every line of a reading file: each character's code in the Windows-1252 code
// page moves up (scramble) or down (unscramble) by 85; a character whose code
// would leave 0..255, or that has no code there at all, is dropped.

#include <QByteArray>
#include <QString>

QString ScrambleText(const QString &text);
QString UnscrambleText(const QString &text);

namespace cp1252 {
// The code of a character in Windows-1252, or -1 when it has none.
int code(QChar c);
// The character with the given code (0..255).
QChar character(int code);
QByteArray encode(const QString &text);   // characters without a code become '?'
QString decode(const QByteArray &bytes);
} // namespace cp1252

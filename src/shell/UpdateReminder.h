#pragma once
// Once more than 14 days lie between today and the date stored last, asks
// whether to look for a newer version and opens the download page on Yes.

#include <QDate>
#include <QString>

// The scrambled settings key, set at the start of every reminder.
extern QString gKeyDuration;

void UpdateReminder();

namespace updatereminder {
// How the date is written to the store (before scrambling): four-digit year,
// the same whatever the locale.
QString dateText(const QDate &date);
// Reads a stored date text back; an invalid date when it is not one.
QDate parseDate(const QString &text);
} // namespace updatereminder

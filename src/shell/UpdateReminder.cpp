/*
 * Keeps a scrambled date under a scrambled key in the program's settings. Each time UpdateReminder
 * runs, it compares that date with today to decide whether to offer the download page. A missing
 * or unreadable value is replaced by today without asking.
 */
#include "shell/UpdateReminder.h"
#include "platform/Platform.h"
#include "shell/Scramble.h"
#include "shell/WebPages.h"

#include <QLocale>

QString gKeyDuration;

namespace updatereminder {

QString dateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid())
        return d;
    // Dates stored in a short date format: try the system's, with a
    // four-digit year, then the usual day/month orders.
    QString localFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A short format with a two-digit year, such as d/M/yy, becomes d/M/yyyy, so a stored
    // four-digit year matches it.
    if (!localFormat.contains(QLatin1String("yyyy")))
        localFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString &format : {localFormat, QStringLiteral("d/M/yyyy"), QStringLiteral("M/d/yyyy"),
                                  QStringLiteral("d.M.yyyy")}) {
        d = QDate::fromString(t, format);
        if (d.isValid())
            return d;
    }
    return QDate();
}

} // namespace updatereminder

static void storeToday(const QString &app)
{
    const QString value = ScrambleText(updatereminder::dateText(platform::clock().today()));
    platform::settings().save(app, QStringLiteral("Settings"), ScrambleText(QStringLiteral("Duration")), value);
}

void UpdateReminder()
{
    gKeyDuration = ScrambleText(QStringLiteral("Duration"));
    const QString app = platform::app().exeName();
    const QString stored = UnscrambleText(
        platform::settings().read(app, QStringLiteral("Settings"), gKeyDuration, QString()));

    const QDate storedDate = updatereminder::parseDate(stored);
    // Nothing stored, or something that is not a date: start counting today
    // rather than never reminding again.
    if (stored.isEmpty() || !storedDate.isValid()) {
        storeToday(app);
        return;
    }

    // The result is negative when the stored date lies in the past: a date stored 20 days ago
    // gives -20 and a reminder, while 10 days ago gives -10 and none. A date more than 14 days
    // ahead also reminds.
    const qint64 d = platform::clock().today().daysTo(storedDate);
    if (d >= -14 && d <= 14)
        return;

    const platform::Answer answer = platform::msgBox(
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
        platform::Buttons::YesNo, platform::Icon::Information, platform::kAppTitle);
    // Today is stored whether the answer is Yes or No, so the question comes again no sooner than
    // 15 days later.
    storeToday(app);
    if (answer == platform::Answer::Yes)
        GoToDownloadWebPage();
}

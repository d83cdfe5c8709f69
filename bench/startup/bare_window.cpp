// The benchmarks' reference: a bare Qt Widgets window built with the same
// Qt.  Without arguments it has the launcher's size (the start-up floor).
//
// Given a reading as the deal benchmark describes it (JSON: the window's
// size, the reading text's place, font and HTML, and every card's place and
// face file), it is the first reading's floor.  It first shows a small
// window with a line in the reading text's font family and lets it paint,
// so that, like the program when the user clicks AutoCast, it has Qt up, a
// window on the screen and that family found; 300 ms later it marks
// the time for the probe (the application property "orvelleProbeMarkNs")
// and shows the reading plainly in a window named "reading": a window of
// that size, the text in a text box, each face read from its file into a
// label.  The description is read before Qt starts.
#include "SteadyClock.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>


namespace {

QRect rectOf(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}


QWidget *showReading(const QJsonObject &reading)
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("reading"));
    window->setWindowTitle(QStringLiteral("Bare reading"));
    const QJsonArray size = reading.value(QStringLiteral("window")).toArray();
    window->resize(size.at(0).toInt(), size.at(1).toInt());
    for (const QJsonValue &face : reading.value(QStringLiteral("faces")).toArray()) {
        auto *label = new QLabel(window);
        label->setGeometry(rectOf(face.toObject().value(QStringLiteral("rect"))));
        label->setPixmap(QPixmap(face.toObject().value(QStringLiteral("file")).toString()));
    }
    auto *text = new QTextEdit(window);
    text->setGeometry(rectOf(reading.value(QStringLiteral("textRect"))));
    QFont font;
    font.fromString(reading.value(QStringLiteral("textFont")).toString());
    font.setKerning(reading.value(QStringLiteral("textKerning")).toBool(true));
    text->setFont(font);
    text->setHtml(reading.value(QStringLiteral("html")).toString());
    window->show();
    return window;
}

// Shows the reading once the first window has painted and a moment passed.
class AfterFirstPaint : public QObject
{
public:
    explicit AfterFirstPaint(QJsonObject reading) : m_reading(std::move(reading)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_started) {
            m_started = true;
            QTimer::singleShot(300, this, [this] {
                qApp->setProperty("orvelleProbeMarkNs", steadyNs());
                showReading(m_reading);
            });
        }
        return false;
    }

private:
    QJsonObject m_reading;
    bool m_started = false;
};

} // namespace

int main(int argc, char **argv)
{
    QJsonObject reading;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            reading = QJsonDocument::fromJson(file.readAll()).object();
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(553, 526);
    AfterFirstPaint next(reading);
    if (!reading.isEmpty()) {
        window.resize(300, 100);
        // A line in the reading text's font family, as the program's forms
        // before the reading have (at a size of their own).
        QFont family;
        family.fromString(reading.value(QStringLiteral("textFont")).toString());
        auto *line = new QLabel(QStringLiteral("Bare window"), &window);
        line->setFont(QFont(family.family()));
        window.installEventFilter(&next);
    }
    window.show();
    return app.exec();
}

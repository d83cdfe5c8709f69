// A Qt plugin the benchmarks load into the programs they measure (through
// QT_QPA_GENERIC_PLUGINS), so that the program needs no hook of its own.
// Times are counted from the moment the benchmark started the process
// (ORVELLE_PROBE_T0, steady clock in ns).
//
// By default it notes when the first window (or the first one named
// ORVELLE_PROBE_WINDOW) has painted, when Qt was up (this plugin is made at
// the end of the application object's set-up) and, when the program set the
// application property "orvelleProbeMarkNs" (steady clock in ns), the time
// from that mark to the paint; then it waits while the program sits idle
// (ORVELLE_PROBE_IDLE_MS), prints the resident memory and ends the process.
//
// With ORVELLE_PROBE_ROAD set to "celtic" or "romany" it walks the program's
// tarot road as a user would, each form painted and a moment's thought
// before every click: the launcher's tarot button, the intro form's
// "Continue....", the querent form's "Next", then on the set-up form the
// reading (the default Celtic Cross with reversals, or "The Romany/ Gypsy
// Spread" with "Major Arcana" and reversals, which has no waiting pause),
// ORVELLE_PROBE_THINK_MS (default 1000) of thought and the AutoCast click.
// It times that click to the board and the reading text painted, writes the
// reading as shown (window size, boxes, text) as JSON to ORVELLE_PROBE_DUMP
// and ends the process (after ORVELLE_PROBE_HOLD_MS, to look at it).

#include "SteadyClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {


double sinceStartMs(qint64 ns)
{
    return (ns - qEnvironmentVariable("ORVELLE_PROBE_T0").toLongLong()) / 1e6;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

[[noreturn]] void finish(const QByteArray &line)
{
    std::fprintf(stderr, "\norvelle-probe %s\n", line.constData());
    std::fflush(stderr);
    _exit(0);
}

// The shown top-level window of a form class, if any.
QWidget *shownForm(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    return nullptr;
}

template <class T>
T *childWithText(QWidget *form, const QString &text)
{
    for (T *child : form->findChildren<T *>())
        if (child->text() == text)
            return child;
    return nullptr;
}

QJsonArray rectIn(QWidget *w, QWidget *window)
{
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return {at.x(), at.y(), w->width(), w->height()};
}

class Probe : public QObject
{
public:
    Probe()
        : m_qtUpNs(steadyNs()),
          m_road(qEnvironmentVariable("ORVELLE_PROBE_ROAD")),
          m_window(qEnvironmentVariable("ORVELLE_PROBE_WINDOW"))
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (!m_road.isEmpty()) {
            connect(&m_poll, &QTimer::timeout, this, [this] { walk(); });
            m_poll.start(20);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        m_paintedWindows.insert(widget->window());
        if (m_road.isEmpty() && !m_painted && widget->isWindow()
            && (m_window.isEmpty() || widget->objectName() == m_window)) {
            m_painted = true;
            // After this paint event has been handled.
            QMetaObject::invokeMethod(this, [this] { painted(); }, Qt::QueuedConnection);
        }
        // The board's boxes below the main window's middle area are not
        // painted; the first one painted stands for the board.
        const bool box = m_board && qobject_cast<QLabel *>(widget) && widget->objectName().startsWith(QLatin1Char('p'))
            && m_board->isAncestorOf(widget);
        if (m_clicked && (widget == m_readingView || box)) {
            (widget == m_readingView ? m_readingPainted : m_boxPainted) = true;
            if (m_readingPainted && m_boxPainted && !m_done) {
                m_done = true;
                QMetaObject::invokeMethod(this, [this] { readingShown(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void painted()
    {
        const qint64 now = steadyNs();
        const double ms = sinceStartMs(now);
        const double qtUp = sinceStartMs(m_qtUpNs);
        // The program's own mark of when it began what this paint shows.
        const qint64 markNs = qApp->property("orvelleProbeMarkNs").toLongLong();
        const double fromMark = markNs > 0 ? (now - markNs) / 1e6 : -1;
        const int idleMs = qEnvironmentVariableIntValue("ORVELLE_PROBE_IDLE_MS");
        QTimer::singleShot(idleMs > 0 ? idleMs : 2000, this, [ms, qtUp, fromMark] {
            finish(QStringLiteral("first-paint-ms=%1 rss-kib=%2 qt-up-ms=%3 mark-to-paint-ms=%4")
                       .arg(ms, 0, 'f', 2).arg(residentKiB()).arg(qtUp, 0, 'f', 2).arg(fromMark, 0, 'f', 2)
                       .toLatin1());
        });
    }

    // A form shown and painted, and the user's moment of thought since.
    bool ready(QWidget *form, int thinkMs)
    {
        if (!form || !m_paintedWindows.contains(form))
            return false;
        if (m_readySince < 0 || m_readyForm != form) {
            m_readyForm = form;
            m_readySince = steadyNs();
            return false;
        }
        return steadyNs() - m_readySince >= qint64(thinkMs) * 1000000;
    }

    void walk()
    {
        const int glance = 300;
        switch (m_step) {
        case 0:
            if (QWidget *launcher = shownForm("frmMain"); ready(launcher, glance)) {
                if (auto *tarot = launcher->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_3"))) {
                    ++m_step;
                    tarot->click();
                }
            }
            break;
        case 1:
            if (QWidget *intro = shownForm("frmVelquenTarotOpen")) {
                auto *next = childWithText<QAbstractButton>(intro, QStringLiteral("Continue...."));
                if (next && next->isVisible() && ready(intro, glance)) {
                    ++m_step;
                    next->click();
                }
            }
            break;
        case 2:
            if (QWidget *querent = shownForm("frmVelquenTarotFront"); ready(querent, glance)) {
                if (auto *next = childWithText<QAbstractButton>(querent, QStringLiteral("&Next"))) {
                    ++m_step;
                    next->click();
                }
            }
            break;
        case 3:
            if (QWidget *setUp = shownForm("frmVelquenTarot"); setUp && m_paintedWindows.contains(setUp)) {
                if (m_road == QLatin1String("romany")) {
                    auto *spreads = setUp->findChild<QListWidget *>();
                    auto *major = childWithText<QCheckBox>(setUp, QStringLiteral("Major Arcana"));
                    const auto rows = spreads ? spreads->findItems(QStringLiteral("The Romany/ Gypsy Spread"), Qt::MatchExactly)
                                              : QList<QListWidgetItem *>();
                    if (rows.isEmpty() || !major)
                        finish("reading-error=no-romany");
                    spreads->setCurrentItem(rows.first());
                    major->setChecked(true);
                }
                ++m_step;
            }
            break;
        case 4:
            if (QWidget *setUp = shownForm("frmVelquenTarot");
                ready(setUp, qEnvironmentVariableIntValue("ORVELLE_PROBE_THINK_MS") > 0
                                 ? qEnvironmentVariableIntValue("ORVELLE_PROBE_THINK_MS")
                                 : 1000)) {
                if (auto *autoCast = childWithText<QAbstractButton>(setUp, QStringLiteral("AutoCast"))) {
                    ++m_step;
                    m_poll.stop();   // nothing of the probe's runs while the reading is timed
                    clickAutoCast(autoCast);
                }
            }
            break;
        }
    }

    void clickAutoCast(QAbstractButton *autoCast)
    {
        m_clickNs = steadyNs();
        autoCast->click();
        // The deal has run inside the click; what it left is painted next.
        QWidget *main = shownForm("MDIIstrelle");
        QWidget *board = nullptr;
        for (QWidget *w : QApplication::allWidgets())
            if (qstrcmp(w->metaObject()->className(), "frmVelquenAuto") == 0)
                board = w;
        if (!main || !board)
            finish("reading-error=no-board");
        m_main = main;
        for (QTextEdit *text : main->findChildren<QTextEdit *>())
            if (text->isVisible())
                m_reading = text;
        if (!m_reading)
            finish("reading-error=no-text");
        m_readingView = m_reading->viewport();
        m_board = board;
        m_clicked = true;
    }

    void readingShown()
    {
        const qint64 shownNs = steadyNs();
        QJsonArray boxes;
        for (int i = 0; QLabel *box = m_board->findChild<QLabel *>(QStringLiteral("p%1").arg(i)); ++i)
            if (box->isVisible())
                boxes.append(rectIn(box, m_main));
        QJsonObject dump{
            {QStringLiteral("window"), QJsonArray{m_main->width(), m_main->height()}},
            {QStringLiteral("textRect"), rectIn(m_reading, m_main)},
            {QStringLiteral("textFont"), m_reading->font().toString()},
            {QStringLiteral("textKerning"), m_reading->font().kerning()},
            {QStringLiteral("html"), m_reading->toHtml()},
            {QStringLiteral("plain"), m_reading->toPlainText()},
            {QStringLiteral("boxes"), boxes},
        };
        QFile out(qEnvironmentVariable("ORVELLE_PROBE_DUMP"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(dump).toJson(QJsonDocument::Compact));
        out.close();
        const QByteArray line = QStringLiteral("reading-ms=%1").arg((shownNs - m_clickNs) / 1e6, 0, 'f', 2).toLatin1();
        // A while to look at the reading (a screenshot), when asked for.
        QTimer::singleShot(qEnvironmentVariableIntValue("ORVELLE_PROBE_HOLD_MS"), this, [line] { finish(line); });
    }

    const qint64 m_qtUpNs;
    const QString m_road;
    const QString m_window;
    bool m_painted = false;
    QSet<QWidget *> m_paintedWindows;

    QTimer m_poll;
    int m_step = 0;
    QPointer<QWidget> m_readyForm;
    qint64 m_readySince = -1;

    qint64 m_clickNs = 0;
    bool m_clicked = false;
    bool m_readingPainted = false;
    bool m_boxPainted = false;
    bool m_done = false;
    QPointer<QWidget> m_main, m_board, m_readingView;
    QPointer<QTextEdit> m_reading;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")
public:
    QObject *create(const QString &, const QString &) override { return new Probe; }
};

#include "StartupProbe.moc"

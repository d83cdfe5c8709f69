#include "platform/BusyCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {

int g_busy = 0;       // busy cursors alive, or waiting for their window to be drawn
int g_suspended = 0;  // modal windows waiting for the user
bool g_shown = false;

// One override cursor at most, set while something is busy and no modal
// window waits for the user.
void apply()
{
    const bool wanted = g_busy > 0 && g_suspended == 0;
    if (wanted == g_shown)
        return;
    g_shown = wanted;
    if (wanted)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void busyEnds()
{
    --g_busy;
    apply();
}

// Owned by the window it waits for, so it goes (and the cursor with it)
// when the window does.
class RestoreWhenDrawn : public QObject
{
public:
    explicit RestoreWhenDrawn(QWidget &window) : QObject(&window), m_window(&window)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(BusyCursor::kLongestMs, this, [this] { deleteLater(); });
    }
    ~RestoreWhenDrawn() override { busyEnds(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || !watched->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(watched);
        const bool painted = event->type() == QEvent::Paint && widget->window() == m_window;
        const bool hidden = event->type() == QEvent::Hide && widget == m_window;
        if (painted || hidden) {
            m_done = true;
            // Once this paint has reached the screen.
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_done = false;
};

} // namespace

BusyCursor::BusyCursor()
{
    ++g_busy;
    apply();
}

BusyCursor::~BusyCursor()
{
    if (m_window && m_window->isVisible())
        new RestoreWhenDrawn(*m_window);
    else
        busyEnds();
}

void BusyCursor::suspend()
{
    ++g_suspended;
    apply();
}

void BusyCursor::resume()
{
    --g_suspended;
    apply();
}

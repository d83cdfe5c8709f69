#include "platform/BusyCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {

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
    ~RestoreWhenDrawn() override { QGuiApplication::restoreOverrideCursor(); }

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
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (m_window && m_window->isVisible())
        new RestoreWhenDrawn(*m_window);
    else
        QGuiApplication::restoreOverrideCursor();
}

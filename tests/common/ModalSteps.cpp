#include "ModalSteps.h"

#include <QApplication>

#include <utility>

namespace {
// The window the user would answer now: up, and on top of every other
// window that waits.
bool waitsForTheUser(QWidget *window)
{
    return window && window->isVisible() && window == QApplication::activeModalWidget();
}
} // namespace

ModalSteps::ModalSteps(QList<Step> steps, std::function<bool()> ready)
    : m_steps(std::move(steps)), m_ready(std::move(ready))
{
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_last && !m_last->isVisible())
            m_last = nullptr;   // gone: if it comes back, it asks anew
        if (!m_looking && !m_steps.isEmpty())
            lookAt(QApplication::activeModalWidget());
    });
    m_poll.start(10);
}

// The poll only notices a window; whether it is a step's turn is settled
// in a later pass of the event loop (see take()).
void ModalSteps::lookAt(QWidget *window)
{
    if (!waitsForTheUser(window) || window == m_last)
        return;
    m_looking = true;
    QMetaObject::invokeMethod(
        this, [this, target = QPointer<QWidget>(window)] { take(target); }, Qt::QueuedConnection);
}

// A timer may fire in the very pass in which a step closed its window, after
// the step (Qt's event dispatchers send the posted events, then the timers
// due, in one pass): the window under it is on top again, though the code
// that closes it too (a dialog accepting once its question is answered) has
// yet to run.  So the poll only posts this look, and Qt sends an event posted
// while it sends posted events in a later call, never the same one; the
// closing code runs before the waiting loop makes another pass, so by then
// the window has gone and the step stays for the next one.  A window still
// up and on top when the look comes waits for the user: code that closes a
// window runs within one pass, unless it waits for another window, which is
// then on top instead.  The step runs in this same call, so nothing comes
// between the look and the step.
void ModalSteps::take(const QPointer<QWidget> &window)
{
    m_looking = false;
    if (!waitsForTheUser(window) || window == m_last || m_steps.isEmpty() || (m_ready && !m_ready()))
        return;
    m_last = window;
    ++taken;
    // A step that brings up another window waits in it, and the poll goes
    // on meanwhile.
    const Step step = m_steps.takeFirst();
    step(window);
}

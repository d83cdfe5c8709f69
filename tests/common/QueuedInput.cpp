/*
 * Queues synthetic mouse, key and close events for a widget's native window and delivers them
 * through QCoreApplication::notify, marked as spontaneous. Each delivery is a queued call that
 * checks, when it runs, a global count of live InputKeptBack guards. While any guard lives, the
 * delivery is set aside instead of run. When the last guard goes, the set-aside deliveries are
 * queued again in their original order.
 */
#include "QueuedInput.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <utility>

namespace {
// Nesting depth of live InputKeptBack objects; deliveries run only at zero.
int g_keptBack = 0;
QList<std::function<void()>> &keptInput()
{
    static QList<std::function<void()>> deliveries;
    return deliveries;
}

void queue(QObject *context, const std::function<void()> &deliver)
{
    QMetaObject::invokeMethod(
        context,
        [deliver] {
            // The check happens when the queued call runs, so input queued before a guard existed
            // is still held if the guard is alive at delivery.
            if (g_keptBack > 0)
                keptInput().append(deliver);
            else
                deliver();
        },
        Qt::QueuedConnection);
}

// The event is made when its turn comes: pointer events made together
// would share the pointer's one position.
template <class MakeEvent>
void post(QObject *receiver, MakeEvent make)
{
    QPointer<QObject> target(receiver);
    queue(receiver, [target, make] {
        // The window may be destroyed before its turn comes; the event is then dropped.
        if (!target)
            return;
        auto event = make();
        QSpontaneKeyEvent::setSpontaneous(&event);
        // As the window system hands it over: sendEvent would mark it as the
        // program's own.
        QCoreApplication::instance()->notify(target, &event);
    });
}
} // namespace

InputKeptBack::InputKeptBack()
{
    ++g_keptBack;
}

InputKeptBack::~InputKeptBack()
{
    if (--g_keptBack > 0)
        return;
    // Only the last guard releases anything. The exchange empties the list before re-queuing, so a
    // delivery that meets a new guard goes into a fresh list. Each delivery checks its own target,
    // so the application object serves as the context.
    for (const std::function<void()> &deliver : std::exchange(keptInput(), {}))
        queue(QCoreApplication::instance(), deliver);
}

void queueClick(QWidget *widget)
{
    QWidget *window = widget->window();
    QWindow *handle = window->windowHandle();
    // A window never shown has no handle, and nothing is queued.
    if (!handle)
        return;
    // Both positions are fixed now: `at` relative to the window, `global` on screen, so a widget
    // that moves before delivery is clicked where it was.
    const QPointF at = widget->mapTo(window, widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    post(handle, [=] {
        return QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    });
    post(handle, [=] {
        // The release reports no buttons held, since the left button has just been let go.
        return QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    });
}

void queueKey(QWidget *window, int key)
{
    QWindow *handle = window->window()->windowHandle();
    if (!handle)
        return;
    post(handle, [key] { return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier); });
    post(handle, [key] { return QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier); });
}

void queueClose(QWidget *window)
{
    QWindow *handle = window->window()->windowHandle();
    if (handle)   // a window never shown has none, and the window manager cannot reach it
        post(handle, [] { return QCloseEvent(); });
}

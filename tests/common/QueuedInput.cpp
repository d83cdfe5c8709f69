#include "QueuedInput.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {
// The event is made when its turn comes: pointer events made together
// would share the pointer's one position.
template <class MakeEvent>
void post(QObject *receiver, MakeEvent make)
{
    QPointer<QObject> target(receiver);
    QMetaObject::invokeMethod(
        receiver,
        [target, make] {
            if (!target)
                return;
            auto event = make();
            QSpontaneKeyEvent::setSpontaneous(&event);
            QCoreApplication::sendEvent(target, &event);
        },
        Qt::QueuedConnection);
}
} // namespace

void queueClick(QWidget *widget)
{
    QWidget *window = widget->window();
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    const QPointF at = widget->mapTo(window, widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    post(handle, [=] {
        return QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    });
    post(handle, [=] {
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

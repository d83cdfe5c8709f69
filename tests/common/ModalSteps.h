#pragma once
// The user's steps in the windows that wait for an answer (message boxes,
// file dialogs, modal forms): each taken on the next window that comes up
// and waits, from the event loop that waits for it, so that a test counts
// the questions the program asks, not the moments it looked.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalSteps : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;
    // `ready`, when given, holds every step back until it says so.
    explicit ModalSteps(QList<Step> steps, std::function<bool()> ready = {});

    // The steps taken so far, each on a window of its own.
    int taken = 0;

private:
    void lookAt(QWidget *window);
    void take(const QPointer<QWidget> &window);

    QTimer m_poll;
    QList<Step> m_steps;
    std::function<bool()> m_ready;
    QPointer<QWidget> m_last;   // the window the last step acted on
    bool m_looking = false;     // a look at a window is on its way
};

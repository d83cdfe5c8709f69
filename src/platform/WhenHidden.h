#pragma once
// Runs a callback once, as soon as a window hides or goes, whichever comes
// first; owned by the window, and deleting it early runs the callback too.
// A window minimized has not hidden: it is still up, waiting to be restored.
//
//   QPointer<WhenHidden> watch = new WhenHidden(*window, [&] { loop.quit(); });

#include <QEvent>
#include <QWidget>

#include <functional>
#include <utility>

class WhenHidden : public QObject
{
public:
    WhenHidden(QWidget &window, std::function<void()> then) : QObject(&window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }
    ~WhenHidden() override { fire(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends Hide on minimizing too, but the window stays visible then;
        // hidden by hide() or close(), it is no longer visible when Hide comes.
        if (event->type() == QEvent::Hide && watched == parent() && !static_cast<QWidget *>(watched)->isVisible())
            fire();
        return false;
    }

private:
    void fire()
    {
        if (auto then = std::exchange(m_then, nullptr))
            then();
    }
    std::function<void()> m_then;
};

#pragma once
// The busy cursor over the whole program while a window is made: set for the
// life of a BusyCursor, and kept on past it until a window has been drawn.
// It goes back in every case: when the window is drawn, hidden or deleted
// without being drawn, when it never came on screen, or after kLongestMs.
// While a modal window waits for the user (see Form::ModalWait) the pointer
// is the ordinary arrow, and the busy cursor comes back after it only when
// the work it stands for goes on.
//
//   BusyCursor busy;
//   ... make and show the window ...
//   busy.keepUntilDrawn(window);

#include <QPointer>
#include <QWidget>

class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Keeps the cursor busy until `window` has been drawn, when the window
    // is on screen at the end of this object's life.
    void keepUntilDrawn(QWidget *window) { m_window = window; }

    // However long a window takes, the cursor does not stay busy longer.
    static constexpr int kLongestMs = 10000;

    // A modal window waits for the user: the arrow until it resumes.
    static void suspend();
    static void resume();

private:
    QPointer<QWidget> m_window;
};

#pragma once
// Input as the window system hands it over: queued for the window, delivered
// by the next pass of the event loop that takes input, and marked as coming
// from outside.

class QWidget;

// A left click in the middle of the widget, queued for its window.
void queueClick(QWidget *widget);
// A key with no modifier pressed and released, queued for the window.
void queueKey(QWidget *window, int key);
// The window manager's close (the close box, Alt+F4), queued for the window.
void queueClose(QWidget *window);

// While one lives, passes of the event loop take none of the input queued
// here: it waits, in order, for the first pass after, as the window system
// keeps the user's input (clicks, keys, the window manager's close) from a
// pass that excludes it.
class InputKeptBack
{
public:
    InputKeptBack();
    ~InputKeptBack();
    InputKeptBack(const InputKeptBack &) = delete;
    InputKeptBack &operator=(const InputKeptBack &) = delete;
};

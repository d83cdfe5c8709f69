#pragma once
// Some faults show only where a window manager frames the windows and Qt
// draws them with OpenGL, which the offscreen platform of the test run never
// does.  A test that needs that runs one of its functions again in a child
// process on a private X server (Xvfb), with openbox managing the windows
// where it is installed.

#include <QSize>
#include <QString>

namespace xserver {

struct Run {
    bool ran = false;        // false: Xvfb is not installed
    bool managed = false;    // openbox managed the windows (where it is installed)
    bool passed = false;     // every row of the function passed, none skipped
    QString verdicts;        // the child's verdict lines, for the failure message
};

// Runs testFunction (optionally "function:row") of this test program on a
// fresh X server with a screen of the given size.
Run runTestFunction(const QString &testFunction, QSize screen = QSize(1920, 1200));

// Whether this process draws on an X server, and whether a window manager
// (openbox) runs there.
bool onXServer();
bool managed();

} // namespace xserver

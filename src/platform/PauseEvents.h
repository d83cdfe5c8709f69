#pragma once
// What runs while the program pauses: timers, painting, posted events and the
// window system's other events.  The user's input waits in the window
// system's queue for the next pass of the event loop that takes it: clicks,
// keys and, as Qt counts it, the window manager's close.

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

inline constexpr QEventLoop::ProcessEventsFlags pauseEventFlags{QEventLoop::ExcludeUserInputEvents};

// Runs what is waiting, but the user's input, for at most 20 ms.
inline void runPauseEvents()
{
    QCoreApplication::processEvents(pauseEventFlags, 20);
}

} // namespace platform

#pragma once

#include <functional>

namespace process {

// When the connection to the X server breaks (the server ended or was killed),
// Qt's X11 platform logs "The X11 connection broke ..." and ends the program with
// exit() at once: no event loop returns and nothing is saved. Installed, that line
// becomes the reason the ends log gives (ExitLog) in place of a bare exit(), and
// lastWork runs just before the exit, when Qt ends the program from the
// application's thread. lastWork must need no display: its window calls are lost,
// and one that reaches the broken connection ends the program there. After
// ExitLog::install and the application object; a later call only replaces
// lastWork. The message handler it installs passes every line on to the one
// before it.
class DisplayLoss {
public:
    static void install(std::function<void()> lastWork = {});
};

} // namespace process

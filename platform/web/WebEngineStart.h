#pragma once

#include <QString>

// What the web engine needs before it makes its first page, checked once per
// process on the GUI thread. The engine ends the whole process when it cannot
// start, so a page is made only when this says it can.
//
// As root the engine refuses its sandbox and ends the process: there the sandbox
// is switched off, and the log says so (the packet-capture right, not root, is the
// way to send raw frames).
namespace WebEngineStart {

// Empty when the engine can start, else why it cannot.
QString prepare();

} // namespace WebEngineStart

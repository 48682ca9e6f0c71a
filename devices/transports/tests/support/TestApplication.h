#pragma once

// Makes the QCoreApplication that sockets, timers and signal waits need, once
// per test process.
void ensureCoreApplication();

#pragma once

#include <QList>

#include <sys/types.h>

// Every process of the test's own process namespace but the test itself: the
// programs it started and those they started.
QList<pid_t> processesStartedHere();

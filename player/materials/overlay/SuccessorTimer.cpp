/*
 * Hands itself back to its owner once the wait is over; a wait of zero or less is raised to 1.
 */
#include "overlay/SuccessorTimer.h"

#include "overlay/MaterialSpots.h"

#include <algorithm>

SuccessorTimer::SuccessorTimer(MaterialSpots& owner, const QString& path, int type, int waitMs)
    : owner_(owner), path_(path), type_(type), waitMs_(waitMs)
{
}

int SuccessorTimer::start()
{
    LedBase<SuccessorTimer>::start();
    return std::max(1, waitMs_);
}

int SuccessorTimer::work()
{
    owner_.successorDue(this);
    return 0;
}

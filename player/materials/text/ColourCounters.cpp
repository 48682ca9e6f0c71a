/*
 * Creates the process's one set of counters on first use.
 */
#include "text/ColourCounters.h"

ColourCounters& ColourCounters::shared()
{
    static ColourCounters counters;
    return counters;
}

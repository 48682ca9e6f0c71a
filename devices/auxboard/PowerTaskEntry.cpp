/*
 * Lists a task's channels, bounding the count and skipping slot values above 6, the 0xFF filler
 * included.
 */
#include "PowerTaskEntry.h"

#include <algorithm>

QList<int> PowerTaskEntry::usedChannels() const
{
    QList<int> used;
    const int count = std::min<int>(channelCount, kChannels);
    for (int slot = 0; slot < count; ++slot) {
        if (channels[slot] < kChannels)
            used << channels[slot];
    }
    return used;
}

#include "CommandQueue.h"

#include <cstring>

bool CommandQueue::push(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    if (size() >= kCapacity || (!data && length > 0))
        return false;
    CommandEntry entry;
    entry.length = static_cast<int>(length);
    entry.command = command;
    entry.card = card;
    entry.extra = extra;
    if (data)
        std::memcpy(entry.payload, data, qMin<size_t>(length, CommandEntry::kPayloadBytes));
    m_entries.push_back(entry);
    ++m_total;
    return true;
}

CommandQueue::Progress CommandQueue::retireOldest()
{
    if (m_entries.size() > 1) {
        const int waiting = size();
        m_entries.pop_front();
        return {false, m_total, m_total - waiting};
    }
    m_entries.clear();
    m_total = 0;
    return {true, 0, 0};
}

/*
 * Holds commands in arrival order, sheds one when too many wait, and keeps the running total
 * behind the progress figures. That total restarts at zero once the last command is retired or the
 * queue is cleared.
 */
#include "CommandQueue.h"

#include "RawEtherLog.h"

#include <cstring>

bool CommandQueue::push(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    if (!data && length > 0)
        return false;
    if (size() > kMaxWaiting)
        dropSecondOldest();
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
    clear();
    return {true, 0, 0};
}

void CommandQueue::clear()
{
    m_entries.clear();
    m_total = 0;
}

// Needs at least two entries. The warning comes before the erase, which invalidates the iterator
// it reads.
void CommandQueue::dropSecondOldest()
{
    const auto dropped = m_entries.begin() + 1;
    qCWarning(lcRawEther, "%d commands wait: command 0x%02x dropped", size(), dropped->command);
    m_entries.erase(dropped);
}

#pragma once

#include "IRawEtherControl.h"

#include <QtGlobal>

#include <deque>

// One command waiting to go out between pictures.
struct CommandEntry {
    static constexpr int kPayloadBytes = 1024;

    int length = 0; // as given; at most kPayloadBytes of the payload are kept
    uchar command = 0;
    uchar card = 0;
    uchar payload[kPayloadBytes] = {};
    uint extra = 0;
};

// The commands waiting for the image thread, oldest first, with the count of
// commands queued since it was last emptied for the progress report. Not locked
// itself: the image thread's mutex guards it.
class CommandQueue {
public:
    // Beyond this many waiting, the second-oldest makes room for a new command:
    // the oldest is next to go, and the newest setting is the one that counts.
    static constexpr int kMaxWaiting = IRawEtherControl::kCommandQueueCapacity;

    struct Progress {
        bool finished = false; // the last waiting command went out
        int total = 0;
        int done = 0;
    };

    // False, queueing nothing, when the payload is missing.
    bool push(const uchar* data, uint length, uchar command, uchar card, uint extra);

    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    const CommandEntry& oldest() const { return m_entries.front(); }

    // Takes the oldest command out once it was sent and tells the progress.
    Progress retireOldest();
    // Forgets every waiting command and the count for the progress report.
    void clear();

private:
    void dropSecondOldest();

    std::deque<CommandEntry> m_entries;
    int m_total = 0;
};

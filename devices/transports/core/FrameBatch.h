#pragma once

#include <QtGlobal>

#include <vector>

// The frames of a supervised batch, back to back from offset 0 in one buffer
// kept for the transport's life. The batch ends where the queued bytes end, so
// the frames of an earlier, longer batch are never sent again.
class FrameBatch {
public:
    static constexpr int kCapacity = 524288;

    FrameBatch();

    // Queues a frame behind the others; -1 (and nothing queued) when it does not fit.
    int append(const uchar* frame, int length);

    // Sets the queued length; 0 starts a new batch.
    void setLength(int length);
    int length() const { return m_length; }

    // The frame queued at offset, or null when none starts there (the batch is
    // over); its length goes to frameLength.
    const uchar* frameAt(int offset, int* frameLength) const;

private:
    std::vector<uchar> m_buffer;
    int m_length = 0;
};

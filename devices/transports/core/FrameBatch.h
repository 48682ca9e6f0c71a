#pragma once

#include <QtGlobal>

#include <vector>

// The frames of a supervised batch, back to back from offset 0 in one buffer
// kept for the transport's life. The batch ends where the queued bytes end, so
// the frames of an earlier, longer batch are never sent again. A batch runs from
// the write of its first supervised frame until it ends, is given up or is
// emptied; frames queued while it runs go out behind it, and a request to start
// it again from offset 0 meanwhile would only write its first frame twice.
class FrameBatch {
public:
    static constexpr int kCapacity = 524288;

    FrameBatch();

    // Queues a frame behind the others; -1 (and nothing queued) when it does not fit.
    int append(const uchar* frame, int length);

    // Sets the queued length; 0 starts a new batch. The batch no longer runs.
    void setLength(int length);
    int length() const { return m_length; }

    void setRunning() { m_running = true; }
    bool isRunning() const { return m_running; }
    // Whether writing the frame at start (supervised when mode is nonzero) would
    // start again the batch that runs: the transport leaves it to run on.
    bool restartsRunningBatch(int start, int mode) const { return m_running && start == 0 && mode != 0; }

    // The frame queued at offset, or null when none starts there (the batch is
    // over); its length goes to frameLength.
    const uchar* frameAt(int offset, int* frameLength) const;

private:
    std::vector<uchar> m_buffer;
    int m_length = 0;
    bool m_running = false;
};

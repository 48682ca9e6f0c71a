/*
 * Stands in for the media control layer so that audio code can be tested without a sound device.
 * Opens consume scripted result codes and hand out ids from one counter, while play, pause, resume
 * and close update the per-device mode that callers poll. A test therefore fills the result queues
 * before the opens, then reads the log to check the order of commands.
 */
#pragma once

#include "IMciAudio.h"

#include <QMap>
#include <deque>
#include <QStringList>

// The media control layer as a script: every command is logged ("open aux 1",
// "open a.mp3 2", "play 2", ...), results come from queues (empty: success) and
// each play device reports the mode the test gives it (playing once played).
class FakeMciAudio : public mci::IMciAudio {
public:
    int openAuxDevice(mci::DeviceId& id) override
    {
        const int result = take(openAuxResults);
        // A failed open leaves the caller's id untouched, uses up no number and is logged with
        // device 0.
        if (result == 0)
            id = nextId++;
        log << QStringLiteral("open aux %1").arg(result == 0 ? id : 0);
        return result;
    }
    int openFile(const QString& path, mci::DeviceId& id) override
    {
        const int result = take(openFileResults);
        if (result == 0) {
            id = nextId++;
            modes[id] = mci::kModeStop;
        }
        log << QStringLiteral("open %1 %2").arg(path).arg(result == 0 ? id : 0);
        return result;
    }
    int play(mci::DeviceId id) override
    {
        modes[id] = mci::kModePlay;
        return record("play", id);
    }
    int mode(mci::DeviceId id, int& mode) override
    {
        // A device without an entry, such as one already closed, reports mode 0, and the query is
        // not logged, so polling does not clutter the log.
        mode = modes.value(id, 0);
        return 0;
    }
    int pause(mci::DeviceId id) override
    {
        modes[id] = mci::kModePause;
        return record("pause", id);
    }
    int resume(mci::DeviceId id) override
    {
        modes[id] = mci::kModePlay;
        return record("resume", id);
    }
    int stop(mci::DeviceId id) override { return record("stop", id); }
    int close(mci::DeviceId id) override
    {
        modes.remove(id);
        return record("close", id);
    }
    int setVolume(mci::DeviceId id, unsigned volume) override
    {
        log << QStringLiteral("volume %1 %2").arg(id).arg(volume);
        return 0;
    }

    // The device that played last.
    mci::DeviceId lastPlayed() const { return lastPlayed_; }
    // Simulates a track running out by itself: the mode becomes stopped, but no command appears in
    // the log.
    void endTrack(mci::DeviceId id) { modes[id] = mci::kModeStop; }

    QStringList log;
    std::deque<int> openAuxResults;
    std::deque<int> openFileResults;
    QMap<mci::DeviceId, int> modes;
    mci::DeviceId nextId = 1;

private:
    static int take(std::deque<int>& results)
    {
        if (results.empty())
            return 0;
        const int result = results.front();
        results.pop_front();
        return result;
    }
    int record(const char* command, mci::DeviceId id)
    {
        // Resume does not count as playing, so lastPlayed_ keeps its value then.
        if (QByteArray(command) == "play")
            lastPlayed_ = id;
        log << QStringLiteral("%1 %2").arg(command).arg(id);
        return 0;
    }

    mci::DeviceId lastPlayed_ = mci::kNoDevice;
};

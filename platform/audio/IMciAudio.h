#pragma once

#include <QString>

// The media control layer the background music speaks: devices opened by type or by
// file, driven by commands whose results are numbers (0 success, else an error code).
namespace mci {

using DeviceId = unsigned;
constexpr DeviceId kNoDevice = 0;

// Modes a device reports.
constexpr int kModeStop = 525;
constexpr int kModePlay = 526;
constexpr int kModePause = 529;

// Error codes.
constexpr int kErrInvalidDeviceId = 257;
constexpr int kErrUnsupportedFunction = 274;
constexpr int kErrFileNotFound = 275;
constexpr int kErrInternal = 277;

class IMciAudio {
public:
    virtual ~IMciAudio() = default;

    // The auxiliary device, which carries the volume of the tracks opened after it.
    virtual int openAuxDevice(DeviceId& id) = 0;
    // The play device of a file.
    virtual int openFile(const QString& path, DeviceId& id) = 0;
    virtual int play(DeviceId id) = 0;
    virtual int mode(DeviceId id, int& mode) = 0;
    virtual int pause(DeviceId id) = 0;
    virtual int resume(DeviceId id) = 0;
    virtual int stop(DeviceId id) = 0;
    virtual int close(DeviceId id) = 0;
    virtual int setVolume(DeviceId id, unsigned volume) = 0;
};

} // namespace mci

#pragma once

#include "IMciAudio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct libvlc_instance_t;
struct libvlc_media_player_t;

namespace mci {

// The media control layer over libvlc: an auxiliary device is a libvlc instance,
// made with the given options; a play device is a media player on the file, made
// in the auxiliary device opened last (or in an instance of its own) and playing
// at that device's volume (libvlc's percentage, at most 100). Modes come from the
// player's state. GUI thread only.
class VlcMciAudio final : public IMciAudio {
public:
    explicit VlcMciAudio(std::vector<std::string> options);
    ~VlcMciAudio() override;

    VlcMciAudio(const VlcMciAudio&) = delete;
    VlcMciAudio& operator=(const VlcMciAudio&) = delete;

    int openAuxDevice(DeviceId& id) override;
    int openFile(const QString& path, DeviceId& id) override;
    int play(DeviceId id) override;
    int mode(DeviceId id, int& mode) override;
    int pause(DeviceId id) override;
    int resume(DeviceId id) override;
    int stop(DeviceId id) override;
    int close(DeviceId id) override;
    int setVolume(DeviceId id, unsigned volume) override;

private:
    struct Device;
    libvlc_instance_t* newInstance() const;
    Device* find(DeviceId id);
    Device* findPlayer(DeviceId id);
    // Runs the command on the play device's player; kErrInvalidDeviceId without one.
    template <typename Command>
    int onPlayer(DeviceId id, Command command);
    DeviceId add(std::unique_ptr<Device> device);

    std::vector<std::string> options_;
    std::map<DeviceId, std::unique_ptr<Device>> devices_;
    DeviceId nextId_ = 1;
    DeviceId lastAux_ = kNoDevice;
};

} // namespace mci

/*
 * Plays music files through libvlc behind numeric device ids. Opening stores a Device in a map
 * under a fresh id, later commands look that id up, and closing erases the entry, whose destructor
 * gives the libvlc objects back. An auxiliary device has no player, so the playback commands
 * refuse its id, while setVolume and close take both kinds. lastAux_ links the two: openFile
 * shares the instance and copies the volume of the device it names.
 */
#include "VlcMciAudio.h"

#include <QFile>
#include <QFileInfo>

#include <vlc/vlc.h>

#include <algorithm>

namespace mci {

namespace {

constexpr int kMaxVlcVolume = 100;

} // namespace

// An auxiliary device holds an instance; a play device its player and a reference
// to the instance the player was made in.
struct VlcMciAudio::Device {
    libvlc_instance_t* instance = nullptr;
    libvlc_media_player_t* player = nullptr;
    int volume = kMaxVlcVolume;
    bool played = false;

    ~Device()
    {
        // The player goes before the reference to the instance it was made in. Either pointer may
        // still be null when an open failed halfway.
        if (player) {
            libvlc_media_player_stop(player);
            libvlc_media_player_release(player);
        }
        if (instance)
            libvlc_release(instance);
    }
};

VlcMciAudio::VlcMciAudio(std::vector<std::string> options) : options_(std::move(options)) {}

VlcMciAudio::~VlcMciAudio() = default;

VlcMciAudio::Device* VlcMciAudio::find(DeviceId id)
{
    const auto it = devices_.find(id);
    return it == devices_.end() ? nullptr : it->second.get();
}

VlcMciAudio::Device* VlcMciAudio::findPlayer(DeviceId id)
{
    Device* device = find(id);
    return device && device->player ? device : nullptr;
}

template <typename Command>
int VlcMciAudio::onPlayer(DeviceId id, Command command)
{
    Device* device = findPlayer(id);
    if (!device)
        return kErrInvalidDeviceId;
    // The commands passed in return nothing, so the 0 below tells that a player was there, not
    // that its state changed.
    command(device->player);
    return 0;
}

DeviceId VlcMciAudio::add(std::unique_ptr<Device> device)
{
    // Ids count up from 1, which keeps 0 free for kNoDevice and does not hand a closed device's id
    // out again, short of the counter wrapping.
    const DeviceId id = nextId_++;
    devices_[id] = std::move(device);
    return id;
}

libvlc_instance_t* VlcMciAudio::newInstance() const
{
    std::vector<const char*> args;
    for (const std::string& option : options_)
        args.push_back(option.c_str());
    return libvlc_new(static_cast<int>(args.size()), args.data());
}

int VlcMciAudio::openAuxDevice(DeviceId& id)
{
    auto device = std::make_unique<Device>();
    device->instance = newInstance();
    if (!device->instance)
        return kErrInternal;
    id = add(std::move(device));
    lastAux_ = id;
    return 0;
}

int VlcMciAudio::openFile(const QString& path, DeviceId& id)
{
    if (!QFileInfo(path).isFile())
        return kErrFileNotFound;
    auto device = std::make_unique<Device>();
    // With lastAux_ at kNoDevice nothing is found, and the file gets an instance of its own at the
    // full volume of 100.
    if (Device* aux = find(lastAux_)) {
        // A reference of its own lets the track play on after the auxiliary device is closed. The
        // volume is copied once, so a later setVolume on the auxiliary device does not reach files
        // already open.
        libvlc_retain(aux->instance);
        device->instance = aux->instance;
        device->volume = aux->volume;
    } else {
        device->instance = newInstance();
        if (!device->instance)
            return kErrInternal;
    }
    libvlc_instance_t* instance = device->instance;
    libvlc_media_t* media = libvlc_media_new_path(instance, QFile::encodeName(path).constData());
    if (!media)
        return kErrInternal;
    device->player = libvlc_media_player_new_from_media(media);
    // The player keeps its own reference to the media, so this one is dropped whether or not the
    // player was made.
    libvlc_media_release(media);
    if (!device->player)
        return kErrInternal;
    id = add(std::move(device));
    return 0;
}

int VlcMciAudio::play(DeviceId id)
{
    Device* device = findPlayer(id);
    if (!device)
        return kErrInvalidDeviceId;
    if (libvlc_media_player_play(device->player) != 0)
        return kErrInternal;
    device->played = true;
    libvlc_audio_set_volume(device->player, device->volume);
    return 0;
}

int VlcMciAudio::mode(DeviceId id, int& mode)
{
    Device* device = findPlayer(id);
    if (!device)
        return kErrInvalidDeviceId;
    switch (libvlc_media_player_get_state(device->player)) {
    case libvlc_Paused:
        mode = kModePause;
        break;
    case libvlc_Stopped:
    case libvlc_Ended:
    case libvlc_Error:
        mode = kModeStop;
        break;
    // A player that was never started also lands here, and played tells it from one that is
    // opening or buffering.
    default:
        // Still starting counts as playing once play was asked for.
        mode = device->played ? kModePlay : kModeStop;
        break;
    }
    return 0;
}

int VlcMciAudio::pause(DeviceId id)
{
    return onPlayer(id, [](libvlc_media_player_t* player) { libvlc_media_player_set_pause(player, 1); });
}

int VlcMciAudio::resume(DeviceId id)
{
    return onPlayer(id, [](libvlc_media_player_t* player) { libvlc_media_player_set_pause(player, 0); });
}

int VlcMciAudio::stop(DeviceId id)
{
    return onPlayer(id, [](libvlc_media_player_t* player) { libvlc_media_player_stop(player); });
}

int VlcMciAudio::close(DeviceId id)
{
    if (!devices_.erase(id))
        return kErrInvalidDeviceId;
    // An auxiliary device opened earlier does not take its place; files opened next get their own
    // instance.
    if (id == lastAux_)
        lastAux_ = kNoDevice;
    return 0;
}

int VlcMciAudio::setVolume(DeviceId id, unsigned volume)
{
    Device* device = find(id);
    if (!device)
        return kErrInvalidDeviceId;
    // Capped while still unsigned: 4294967295 becomes 100, where casting first would make it
    // negative.
    device->volume = static_cast<int>(std::min<unsigned>(volume, kMaxVlcVolume));
    if (device->player)
        libvlc_audio_set_volume(device->player, device->volume);
    return 0;
}

} // namespace mci

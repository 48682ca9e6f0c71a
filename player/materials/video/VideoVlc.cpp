#include "video/VideoVlc.h"

#include "CaptureDeviceList.h"
#include "archive/ProjectFolder.h"
#include "surface/DisplaySub.h"
#include "video/SoundDevices.h"
#include "video/VlcFrameTarget.h"
#include "video/VlcLog.h"

#include <vlc/vlc.h>

#include <QFileInfo>

#include <mutex>
#include <utility>

namespace {
constexpr const char* kCaptureCaching = ":live-caching=300";
constexpr const char* kCaptureMrl = "v4l2://";

struct Settings {
    std::mutex mutex;
    CaptureDeviceList devices;
    std::string audioOutput = "any";
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

std::atomic<VideoVlc::ProgressCallback> progressCallback{nullptr};
} // namespace

VideoVlc::VideoVlc() = default;

VideoVlc::~VideoVlc()
{
    closePlayer();
}

void VideoVlc::setFilePath(const QString& path)
{
    data().widgetdisplaypath = path.toStdString();
}

void VideoVlc::setCaptureDevice(const std::string& name)
{
    data().widgetdisplaypath = kCapturePrefix + name;
}

void VideoVlc::setPosition(float fraction)
{
    std::lock_guard<std::mutex> guard(playerLock_);
    if (player_)
        libvlc_media_player_set_position(player_, fraction);
}

void VideoVlc::setVolume(int volume)
{
    data().Volume = volume;
    std::lock_guard<std::mutex> guard(playerLock_);
    if (player_)
        libvlc_audio_set_volume(player_, volume);
}

void VideoVlc::setMute(bool muted)
{
    data().IsMuted = muted;
    std::lock_guard<std::mutex> guard(playerLock_);
    if (player_)
        libvlc_audio_set_mute(player_, muted ? 1 : 0);
}

bool VideoVlc::isCapture() const
{
    return data().widgetdisplaypath.find(kCapturePrefix) != std::string::npos;
}

int VideoVlc::start()
{
    Material::start();
    ended_ = Playing;
    if (!isCapture()) {
        const QFileInfo file(mediaPath());
        if (!file.exists())
            return fail(QStringLiteral("%1: no such file").arg(file.filePath()));
        if (!file.isFile() || !file.isReadable())
            return fail(QStringLiteral("%1: not a readable file").arg(file.filePath()));
    }
    instance_ = newInstance();
    int delayMs = 0;
    if (!instance_)
        return fail(QStringLiteral("libvlc could not be set up"));
    if (!open(delayMs)) {
        closePlayer();
        return fail(QStringLiteral("%1: cannot be opened").arg(QString::fromStdString(data().widgetdisplaypath)));
    }
    return delayMs;
}

// Once no audio output could be opened, videos play without trying one again; on a
// machine without a sound device libvlc does not try one at all. Quiet, libvlc
// keeps the decoders' complaints off standard error; its own messages still reach
// the program's log (VlcLog).
libvlc_instance_t* VideoVlc::newInstance()
{
    const std::string audio = "--aout=" + audioOutput();
    const char* const args[] = {"--no-xlib", "--quiet", audio.c_str()};
    libvlc_instance_t* instance = libvlc_new(3, args);
    VlcLog::route(instance);
    return instance;
}

QString VideoVlc::mediaPath() const
{
    return resolveMediaPath(QString::fromStdString(data().widgetdisplaypath));
}

// A capture device that is not listed opens nothing, yet plays for its time: like
// a camera that fails, it shows no frames. Its play is logged as a failure.
bool VideoVlc::open(int& delayMs)
{
    DisplaySub* target = surface();
    bool deviceMissing = false;
    libvlc_media_t* media = isCapture() ? openCapture(delayMs, deviceMissing) : openMedia(delayMs);
    if (deviceMissing) {
        playFailed(QStringLiteral("no capture device is named %1").arg(QString::fromStdString(captureName())));
        return true;
    }
    if (!media || !target) {
        if (media)
            libvlc_media_release(media);
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(playerLock_);
        player_ = libvlc_media_player_new_from_media(media);
    }
    libvlc_media_release(media);
    if (!player_)
        return false;
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
    libvlc_event_attach(events, libvlc_MediaPlayerEndReached, &VideoVlc::playEnded, this);
    libvlc_event_attach(events, libvlc_MediaPlayerEncounteredError, &VideoVlc::playEnded, this);
    frames_ = std::make_unique<VlcFrameTarget>(*target);
    lastPosition_ = 0.0f;
    silenced_ = false;
    updateShowing();
    frames_->attach(player_);
    libvlc_media_player_play(player_);
    if (data().NeedsExcerpt)
        libvlc_media_player_set_position(player_, float(data().mfstart));
    libvlc_audio_set_volume(player_, data().Volume);
    libvlc_audio_set_mute(player_, data().IsMuted ? 1 : 0);
    return true;
}

// libvlc takes any path; one that is not a readable file is refused here, as a
// media libvlc could not create.
libvlc_media_t* VideoVlc::openMedia(int& delayMs)
{
    delayMs = kFramePeriodMs;
    const QFileInfo file(mediaPath());
    if (!file.isFile() || !file.isReadable())
        return nullptr;
    return libvlc_media_new_path(instance_, file.absoluteFilePath().toUtf8().constData());
}

// The device node and the caching go to libvlc as options of their own, so no part
// of a device name can become a further option.
libvlc_media_t* VideoVlc::openCapture(int& delayMs, bool& deviceMissing)
{
    delayMs = data().MidAnimationType != 0 ? kFramePeriodMs : data().MidAnimationTime;
    const std::string name = captureName();
    if (name.empty())
        return nullptr;
    CaptureDevice device;
    {
        std::lock_guard<std::mutex> guard(settings().mutex);
        device = settings().devices.find(name);
    }
    if (device.path.isEmpty()) {
        deviceMissing = true;
        return nullptr;
    }
    libvlc_media_t* media = libvlc_media_new_location(instance_, kCaptureMrl);
    if (media) {
        libvlc_media_add_option(media, (":v4l2-dev=" + device.path.toStdString()).c_str());
        libvlc_media_add_option(media, kCaptureCaching);
    }
    return media;
}

// The device name after the first "::"; empty when there is none.
std::string VideoVlc::captureName() const
{
    const std::string& path = data().widgetdisplaypath;
    const size_t separator = path.find("::");
    return separator == std::string::npos ? std::string() : path.substr(separator + 2);
}

void VideoVlc::closePlayer()
{
    libvlc_media_player_t* player = nullptr;
    {
        // A pause under way ends first; later ones find no player.
        std::lock_guard<std::mutex> guard(playerLock_);
        std::swap(player, player_);
    }
    if (player) {
        libvlc_media_player_stop(player);
        libvlc_media_player_release(player);
    }
    frames_.reset();
    if (instance_) {
        libvlc_release(instance_);
        instance_ = nullptr;
    }
}

int VideoVlc::work()
{
    if (failed())
        return holdFailure();
    MediaData& record = data();
    if (isCapture()) {
        if (record.MidAnimationType == 0)
            finishCapture();
        return 0;
    }
    if (!player_)
        return 0;
    if (ended_ != Playing)
        return endPlay();
    if (!silenced_ && VlcLog::noAudioOutput()) {
        silenced_ = true;
        libvlc_audio_output_set(player_, kNoSound);
    }
    record.DelayTime = int(libvlc_media_player_get_length(player_));
    lastPosition_ = libvlc_media_player_get_position(player_);
    updateShowing();
    if (!record.NeedsExcerpt || lastPosition_ < float(record.mfend)) {
        if (ProgressCallback callback = progressCallback)
            callback(int32_t(libvlc_media_player_get_time(player_)), this, player_);
        return kFramePeriodMs;
    }
    finish();
    return 0;
}

// A timed camera ends on time; one that gave no picture in it was no play.
void VideoVlc::finishCapture()
{
    if (player_ && !frames_->hasDecoded())
        playFailed(QStringLiteral("the camera %1 gave no picture").arg(QString::fromStdString(captureName())));
    finish();
}

void VideoVlc::stop()
{
    closePlayer();
    Material::stop();
}

void VideoVlc::pause()
{
    std::lock_guard<std::mutex> guard(playerLock_);
    if (player_)
        libvlc_media_player_set_pause(player_, 1);
}

void VideoVlc::resume()
{
    std::lock_guard<std::mutex> guard(playerLock_);
    if (player_)
        libvlc_media_player_set_pause(player_, 0);
}

bool VideoVlc::cropRect(QRect& source)
{
    const MediaData& record = data();
    if (!record.NeedsAeraCrop)
        return false;
    source.setCoords(record.mcutleft, record.mcuttop, source.right() - record.mcutright, source.bottom() - record.mcutdown);
    return record.mcutleft != 0 || record.mcuttop != 0 || record.mcutright != 0 || record.mcutdown != 0;
}

// Frames decoded before an excerpt's start are written but not shown.
void VideoVlc::updateShowing()
{
    frames_->setShowing(!data().NeedsExcerpt || lastPosition_ >= float(data().mfstart));
}

// A media that ends having shown nothing and moved nowhere, or that libvlc gives up
// on, could not be played.
int VideoVlc::endPlay()
{
    const bool error = ended_ == Failed;
    const bool played = frames_->hasDecoded() || lastPosition_ > 0.0f;
    if (!error && played) {
        finish();
        return 0;
    }
    closePlayer();
    return fail(QStringLiteral("%1: %2").arg(mediaPath(), error ? QStringLiteral("libvlc cannot play it")
                                                               : QStringLiteral("nothing in it can be played")));
}

// On libvlc's event thread: the engine's thread ends the play.
void VideoVlc::playEnded(const libvlc_event_t* event, void* opaque)
{
    auto* self = static_cast<VideoVlc*>(opaque);
    int expected = Playing;
    self->ended_.compare_exchange_strong(expected, event->type == libvlc_MediaPlayerEncounteredError ? Failed : Ended);
    self->wake();
}

int VideoVlc::listCaptureDevices(std::vector<std::string>& names)
{
    std::vector<CaptureDevice> devices;
    {
        std::lock_guard<std::mutex> guard(settings().mutex);
        devices = settings().devices.devices();
    }
    for (const CaptureDevice& device : devices)
        names.push_back(device.name);
    return int(devices.size());
}

void VideoVlc::setCaptureDeviceList(const CaptureDeviceList& list)
{
    std::lock_guard<std::mutex> guard(settings().mutex);
    settings().devices = list;
}

void VideoVlc::setProgressCallback(ProgressCallback callback)
{
    progressCallback = callback;
}

bool VideoVlc::reportsProgress()
{
    return progressCallback != nullptr;
}

void VideoVlc::setAudioOutput(const std::string& module)
{
    std::lock_guard<std::mutex> guard(settings().mutex);
    settings().audioOutput = module;
}

std::string VideoVlc::audioOutput()
{
    std::string module;
    {
        std::lock_guard<std::mutex> guard(settings().mutex);
        module = settings().audioOutput;
    }
    if (module == "any" && !VlcLog::noAudioOutput() && !SoundDevices::anyPresent())
        VlcLog::takeNoAudioOutput();
    return VlcLog::noAudioOutput() ? std::string(kNoSound) : module;
}

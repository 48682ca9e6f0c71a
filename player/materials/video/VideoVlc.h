#pragma once

#include "playback/MaterialKind.h"
#include "records/MediaData.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CaptureDeviceList;
class VlcFrameTarget;
struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// A video file (type 21) or a camera (type 40) played in its window by libvlc.
//
// libvlc decodes on threads of its own and writes every frame, scaled to the
// window, straight into the window surface's back buffer (VlcFrameTarget); frames
// decoded before an excerpt's start are not shown. work only watches the position,
// reports progress and ends an excerpt; the end of a whole file comes from libvlc's
// end-of-media event, which wakes work to finish the material. A file that is not
// there, a media libvlc gives up on (its error event) and one that ends having
// shown nothing fail the play (Material::fail).
//
// Each start makes a libvlc instance and player of its own; stop releases both,
// waiting for libvlc's threads, so no callback outlives the play. Pause and resume
// act on the player only; they come from the GUI thread too (a screen paused
// there), so they and the settings reach the player under a lock of its own,
// which its release also takes.
//
// A camera's record names its device by card name ("Capture::" + name); only a name
// of the listed capture devices is opened, through V4L2 with the device node as an
// option. Any other name shows nothing, and a timed camera still ends on time; its
// play is logged as a failure, as is that of a listed camera that gave no picture.
class VideoVlc : public MaterialKind<MediaData> {
public:
    using ProgressCallback = void (*)(int32_t timeMs, VideoVlc* material, libvlc_media_player_t* player);

    static constexpr const char* kCapturePrefix = "Capture::";
    static constexpr int kFramePeriodMs = 33;

    VideoVlc();

    void setFilePath(const QString& path);
    void setCaptureDevice(const std::string& name);
    void setPosition(float fraction);
    void setVolume(int volume);
    void setMute(bool muted);

    int start() override;
    int work() override;
    void stop() override;
    void pause() override;
    void resume() override;
    bool usesFrameBuffer() const override { return true; }
    // The playing media player (as the progress callback gets it); null while idle
    // and for a capture device that was not opened.
    libvlc_media_player_t* mediaPlayer() const { return player_; }
    bool cropRect(QRect& source) override;

    // Appends the card names of the capture devices; returns how many there are.
    static int listCaptureDevices(std::vector<std::string>& names);
    // Where the capture devices are looked for (tests stand their own folders in).
    static void setCaptureDeviceList(const CaptureDeviceList& list);
    static void setProgressCallback(ProgressCallback callback);
    static bool reportsProgress();
    // libvlc's audio output module ("--aout"); "any" lets libvlc choose. What videos
    // and music play through: the one set, or none once no audio output could be
    // opened, or where "any" meets a machine without a sound device.
    static void setAudioOutput(const std::string& module);
    static std::string audioOutput();

protected:
    ~VideoVlc() override;

private:
    bool isCapture() const;
    bool open(int& delayMs);
    libvlc_media_t* openMedia(int& delayMs);
    libvlc_media_t* openCapture(int& delayMs, bool& deviceMissing);
    std::string captureName() const;
    void closePlayer();
    void updateShowing();

    libvlc_instance_t* newInstance();
    QString mediaPath() const;
    int endPlay();
    void finishCapture();
    static void playEnded(const libvlc_event_t* event, void* opaque);

    // The audio output module of a machine without sound.
    static constexpr const char* kNoSound = "adummy";
    enum Ending { Playing, Ended, Failed };

    libvlc_instance_t* instance_ = nullptr;
    // Written on the engine's thread under playerLock_; read there without it.
    libvlc_media_player_t* player_ = nullptr;
    std::mutex playerLock_;
    std::unique_ptr<VlcFrameTarget> frames_;
    float lastPosition_ = 0.0f;
    // Set by libvlc's event thread when the media ended or failed.
    std::atomic<int> ended_{Playing};
    // The player was told to play without sound.
    bool silenced_ = false;
};

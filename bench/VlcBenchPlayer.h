#pragma once

#include <QString>

#include <vlc/vlc.h>

#include <initializer_list>

// A libvlc player of one clip on an instance of its own, made as the player makes
// its videos' instances (off Xlib), with no sound; stopped and released with it.
class VlcBenchPlayer {
public:
    explicit VlcBenchPlayer(const QString& clip, std::initializer_list<const char*> mediaOptions = {})
    {
        const char* const args[] = {"--no-xlib", "--aout=adummy", "--quiet"};
        instance_ = libvlc_new(3, args);
        libvlc_media_t* media = libvlc_media_new_path(instance_, clip.toUtf8().constData());
        for (const char* option : mediaOptions)
            libvlc_media_add_option(media, option);
        player_ = libvlc_media_player_new_from_media(media);
        libvlc_media_release(media);
    }
    ~VlcBenchPlayer()
    {
        libvlc_media_player_stop(player_);
        libvlc_media_player_release(player_);
        libvlc_release(instance_);
    }

    VlcBenchPlayer(const VlcBenchPlayer&) = delete;
    VlcBenchPlayer& operator=(const VlcBenchPlayer&) = delete;

    libvlc_media_player_t* player() const { return player_; }

private:
    libvlc_instance_t* instance_ = nullptr;
    libvlc_media_player_t* player_ = nullptr;
};

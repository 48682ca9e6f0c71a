#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#define SWFBRIDGE_EXPORT __attribute__((visibility("default")))

// The Flash movie information the caller owns and passes by address. path is the
// standard library's object, so the caller is built with the same standard library.
struct SWF_INFO {
    uint16_t cbSize = 0;
    std::wstring path;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t frameCount = 0;
    uint16_t frameRate = 0;
    int32_t fileSize = 0;
    int32_t frameInterval = 0;
};

// SwfBridge: hosts up to 100 Flash movies, each in a slot 0 to 99, and draws their
// frames into the caller's pictures. A movie is made, played, drawn and released
// on one thread; dll_flash_stop may come from another. Only the creation is
// serialised: a slot must not be released while another thread still uses it.
// A picture (the device context of the exports) is a QImage in Format_RGB32 or
// Format_ARGB32_Premultiplied.
extern "C" {
// 1: size, frame count, rate and file size read from the movie's head, cbSize 48.
// 0: the head was not readable (only fileSize may have been filled).
SWFBRIDGE_EXPORT int dll_flash_get_swf_file_msg(SWF_INFO* info);
// Hosts the movie at info->path with a picture of size[0] x size[1]; scaleSelector
// 0, 1 and 2 choose the control's scale mode, others leave it. The slot, with
// frameCount, frameRate and frameInterval written back; -1 when no slot is free or
// a step fails.
SWFBRIDGE_EXPORT int dll_flash_create_Instance(SWF_INFO* info, const int32_t* size, int32_t scaleSelector);
// 1 released; 0 for a bad or empty slot.
SWFBRIDGE_EXPORT int dll_flash_release_Instance(int32_t slot);
// Plays from frame; 0 for a bad slot, a frame outside the movie or a failing play.
SWFBRIDGE_EXPORT int dll_flash_play(int32_t slot, int32_t frame);
SWFBRIDGE_EXPORT int dll_flash_pause(int32_t slot);
SWFBRIDGE_EXPORT int dll_flash_stop(int32_t slot);
// The current frame; -1 slot below 0, -2 slot above 99, -3 empty slot, -4 the
// control cannot say.
SWFBRIDGE_EXPORT int dll_flash_GetCurFrameNO(int32_t slot);
// 1 when the movie reached a new frame and it was drawn into target with its
// top-left corner at offset (null: 0, 0); else 0.
SWFBRIDGE_EXPORT int dll_flash_direct_draw_frame_to_dc(int32_t slot, QImage* target, const int32_t* offset);
// The movie's picture after moving to frame; null for a bad slot or a frame
// outside the movie.
SWFBRIDGE_EXPORT QImage dll_flash_get_frame_hbitmap(int32_t slot, uint16_t frame);
}

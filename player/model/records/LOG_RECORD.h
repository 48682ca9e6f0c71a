#pragma once

#include <QRect>

#include <cstdint>
#include <string>

class ILedFile;
struct PlayLog;

// One play of a material as the play log stores it, with the names of the
// screen, program, window and material it played in.
struct LOG_RECORD {
    // The play results: shown, or could not be played.
    static constexpr int16_t kPlayed = 0;
    static constexpr int16_t kPlayFailed = 1;

    std::string screenName;
    std::string actName;
    std::string windowName;
    std::string materialName;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t duration = 0; // seconds shown, pauses not counted
    int16_t playResult = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    void setWindowRect(const QRect& rect);
    // Takes the times and the length of one play.
    void setPlay(const PlayLog& play);
    // Writes the record as a "LOG_RECORD" element.
    int serialize(ILedFile& archive);
};

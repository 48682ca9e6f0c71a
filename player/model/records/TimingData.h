/*
 * Holds a timer's settings; by default it runs 60 seconds once, with days, hours, minutes and
 * seconds all displayed.
 */
#pragma once

#include "records/MaterialBase.h"

// The record of a timer material (type 26). AnimationTime is in seconds.
struct TimingData : MaterialBase {
    std::string animationname;
    // The unit differs from the inherited animation times: 60 here is one minute, while
    // MidAnimationTime 1000 is one second.
    int AnimationTime = 60;
    int Times = 1;
    std::string fixedText;
    std::string dest_time;
    int dateStyle = 0;
    bool displayMulti = true;
    std::string font = "楷体";
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontColor = 0xFF0000;
    int dayColor = 0xFFFFFF;
    int hourColor = 0x00FF00;
    int minuteColor = 0x0000FF;
    int secondColor = 0xFFFF00;
    bool displayDay = true;
    bool displayHour = true;
    bool displayMinute = true;
    bool displaySecond = true;
    int leftx = 0;
    bool center = true;

    TimingData() : MaterialBase(26, "计时器") {}
    int serialize(ILedFile& archive, bool save);
};

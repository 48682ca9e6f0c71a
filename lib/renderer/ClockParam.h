#pragma once

#include <string>

// The clock's own settings, the part of a clock material's record that the renderer
// reads. The clock material's record (ClockData) is these settings behind its
// MaterialBase part, so the two cannot drift apart. Texts are UTF-8. The record
// stores colours as 0xRRGGBB; the clock material hands them to the renderer with red
// in the low byte. Positions are hundredths of the dial radius, sizes are scaled by
// 0.018 and mark sizes by 0.005 when they are applied.
struct ClockSettings {
    int AnimationTime = 60000;
    int Times = 1;
    int ClockType = 0;
    int TimedifferenceDays = 0;
    std::string TimedifferenceTime = "00:00:00";
    bool TimedifferenceForward = true;
    bool StaticTextDisplay = true;
    std::string StaticText = "北京时间";
    int StaticTextDisplayY = 61;
    int StaticTextSize = 12;
    int StaticTextColor = 0xFF0000;
    std::string StaticTextFont = "楷体";
    bool StaticTextBold = false;
    bool StaticTextItalic = false;
    int shape = 0;
    int HourScaleWidth = 3;
    int HourScaleHeight = 15;
    int HourScaleColor = 0x00FF00;
    int HourScaleShape = 2;
    int MinuteScaleWidth = 2;
    int MinuteScaleHeight = 10;
    int MinuteScaleColor = 0xFFFF00;
    int MinuteScaleShape = 0;
    int HourPointerColor = 0xFFFFFF;
    int MinutePointerColor = 0x0000FF;
    int SecondPointerColor = 0xFF0000;
    bool DateTxtDisplay = true;
    int DateTxtDisplayY = 131;
    int DateTxtSize = 9;
    int DateTxtColor = 0xFF0000;
    std::string DateTxtFont = "楷体";
    int DateTxtFormat = 0;
    bool DateTxtBold = false;
    bool DateTxtItalic = false;
    bool CHNCalendarTxtDisplay = false;
    int CHNCalendarTxtDisplayY = 111;
    int CHNCalendarTxtSize = 9;
    int CHNCalendarTxtColor = 0xFF0000;
    std::string CHNCalendarTxtFont = "楷体";
    bool CHNCalendarTxtBold = false;
    bool CHNCalendarTxtItalic = false;
    bool WeekTxtDisplay = false;
    int WeekTxtDisplayY = 151;
    int WeekTxTSize = 9;
    int WeekTxtColor = 0xFF0000;
    std::string WeekTxtFont = "楷体";
    bool WeekTxtBold = false;
    bool WeekTxtItalic = false;
    bool TimeTxtDisplay = false;
    int TimeTxtDisplayY = 171;
    int TimeTxTSize = 9;
    int TimeTxtColor = 0xFF0000;
    std::string TimeTxtFont = "楷体";
    int TimeTxtFormat = 1;
    bool TimeTxtBold = false;
    bool TimeTxtItalic = false;
    bool SingleLine = false;
};

// What SetClockParam takes: the size of the player's area, then the clock settings.
struct ClockParam {
    int areaWidth = 1000;
    int areaHeight = 1000;
    ClockSettings clock;
};

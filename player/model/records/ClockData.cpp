/*
 * Saves and loads the clock record through one list of fields that serves both directions: the
 * save flag given to the stream decides whether a field is written or read. The stream also
 * gathers the outcome that is returned. A field added here is thereby covered for saving and
 * loading alike.
 */
#include "records/ClockData.h"

#include "archive/RecordStream.h"

int ClockData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "ClockData");
    // The quoted names identify the fields in the archive. A member can be renamed freely, but a
    // changed string would no longer match records saved earlier.
    s.field("animationname", animationname);
    s.field("AnimationTime", AnimationTime);
    s.field("Times", Times);
    s.field("ClockType", ClockType);
    // The time difference takes three fields: days, time and direction.
    s.field("TimedifferenceDays", TimedifferenceDays);
    s.field("TimedifferenceTime", TimedifferenceTime);
    s.field("TimedifferenceForward", TimedifferenceForward);
    s.field("StaticTextDisplay", StaticTextDisplay);
    s.field("StaticText", StaticText);
    s.field("StaticTextDisplayY", StaticTextDisplayY);
    s.field("StaticTextSize", StaticTextSize);
    s.field("StaticTextColor", StaticTextColor);
    s.field("StaticTextFont", StaticTextFont);
    s.field("StaticTextBold", StaticTextBold);
    s.field("StaticTextItalic", StaticTextItalic);
    s.field("shape", shape);
    // The hour and minute scales have the same four fields; the pointers below store only a
    // colour.
    s.field("HourScaleWidth", HourScaleWidth);
    s.field("HourScaleHeight", HourScaleHeight);
    s.field("HourScaleColor", HourScaleColor);
    s.field("HourScaleShape", HourScaleShape);
    s.field("MinuteScaleWidth", MinuteScaleWidth);
    s.field("MinuteScaleHeight", MinuteScaleHeight);
    s.field("MinuteScaleColor", MinuteScaleColor);
    s.field("MinuteScaleShape", MinuteScaleShape);
    s.field("HourPointerColor", HourPointerColor);
    s.field("MinutePointerColor", MinutePointerColor);
    s.field("SecondPointerColor", SecondPointerColor);
    // The date, calendar, week and time texts repeat one pattern of display, position, size,
    // colour, font, bold and italic. Only date and time add a format.
    s.field("DateTxtDisplay", DateTxtDisplay);
    s.field("DateTxtDisplayY", DateTxtDisplayY);
    s.field("DateTxtSize", DateTxtSize);
    s.field("DateTxtColor", DateTxtColor);
    s.field("DateTxtFont", DateTxtFont);
    s.field("DateTxtFormat", DateTxtFormat);
    s.field("DateTxtBold", DateTxtBold);
    s.field("DateTxtItalic", DateTxtItalic);
    s.field("CHNCalendarTxtDisplay", CHNCalendarTxtDisplay);
    s.field("CHNCalendarTxtDisplayY", CHNCalendarTxtDisplayY);
    s.field("CHNCalendarTxtSize", CHNCalendarTxtSize);
    s.field("CHNCalendarTxtColor", CHNCalendarTxtColor);
    s.field("CHNCalendarTxtFont", CHNCalendarTxtFont);
    s.field("CHNCalendarTxtBold", CHNCalendarTxtBold);
    s.field("CHNCalendarTxtItalic", CHNCalendarTxtItalic);
    s.field("WeekTxtDisplay", WeekTxtDisplay);
    s.field("WeekTxtDisplayY", WeekTxtDisplayY);
    // The capital T in the middle is part of the stored name, here and in TimeTxTSize, so it must
    // not be evened out to match DateTxtSize.
    s.field("WeekTxTSize", WeekTxTSize);
    s.field("WeekTxtColor", WeekTxtColor);
    s.field("WeekTxtFont", WeekTxtFont);
    s.field("WeekTxtBold", WeekTxtBold);
    s.field("WeekTxtItalic", WeekTxtItalic);
    s.field("TimeTxtDisplay", TimeTxtDisplay);
    s.field("TimeTxtDisplayY", TimeTxtDisplayY);
    s.field("TimeTxTSize", TimeTxTSize);
    s.field("TimeTxtColor", TimeTxtColor);
    s.field("TimeTxtFont", TimeTxtFont);
    s.field("TimeTxtFormat", TimeTxtFormat);
    s.field("TimeTxtBold", TimeTxtBold);
    s.field("TimeTxtItalic", TimeTxtItalic);
    // Carries the flag for the last field. A field added after it would have to take the flag
    // over.
    s.field("SingleLine", SingleLine, ILedFile::FlagLast);
    return s.result();
}

/*
 * Supplies the clock's record to the renderer; RendererMaterial calls applyParams at each start
 * and does the drawing.
 */
#include "clock/CClock.h"

CClock::CClock() : RendererMaterial(kKind, kFrameMs, FrameRepeats::Often)
{
}

ClockParam CClock::clockParam(const ClockData& record, int width, int height)
{
    ClockParam param;
    param.areaWidth = width;
    param.areaHeight = height;
    param.clock = record;
    ClockSettings& c = param.clock;
    // Changes only the copy, so a replay does not swap the record's colours back: 0xFF8000 goes
    // out as 0x0080FF every time.
    for (int* colour : {&c.StaticTextColor, &c.HourScaleColor, &c.MinuteScaleColor, &c.HourPointerColor,
                        &c.MinutePointerColor, &c.SecondPointerColor, &c.DateTxtColor, &c.CHNCalendarTxtColor,
                        &c.WeekTxtColor, &c.TimeTxtColor})
        *colour = toRendererColour(*colour);
    return param;
}

void CClock::applyParams(IExportOpenGLLib& renderer, int width, int height)
{
    renderer.SetClockParam(clockParam(data(), width, height));
}

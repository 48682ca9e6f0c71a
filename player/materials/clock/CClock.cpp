#include "clock/CClock.h"

#include "IExportOpenGLLib.h"
#include "PixelForgeLibrary.h"
#include "surface/DisplaySub.h"

namespace {

constexpr int kFrameMs = 200;

// 0xRRGGBB to red in the low byte: the lowest and the third byte change places.
int toRendererColour(int rgb)
{
    return (rgb & ~0xFFFFFF) | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

CClock::CClock() : renderer_(PixelForgeLibrary::create())
{
}

CClock::~CClock()
{
    PixelForgeLibrary::destroy(renderer_);
}

ClockParam CClock::clockParam(const ClockData& record, int width, int height)
{
    ClockParam param;
    param.areaWidth = width;
    param.areaHeight = height;
    param.clock = record;
    ClockSettings& c = param.clock;
    for (int* colour : {&c.StaticTextColor, &c.HourScaleColor, &c.MinuteScaleColor, &c.HourPointerColor,
                        &c.MinutePointerColor, &c.SecondPointerColor, &c.DateTxtColor, &c.CHNCalendarTxtColor,
                        &c.WeekTxtColor, &c.TimeTxtColor})
        *colour = toRendererColour(*colour);
    return param;
}

int CClock::start()
{
    Material::start();
    finished_ = false;
    DisplaySub* target = surface();
    if (!renderer_ || !target) {
        finish();
        return 0;
    }
    const QRect area = target->rect();
    renderer_->SetTargetDC(&target->beginDraw(), area.width(), area.height());
    target->endDraw(true);
    renderer_->SetMaterialKind(15);
    renderer_->SetClockParam(clockParam(data(), area.width(), area.height()));
    if (area.width() * area.height() > 0)
        renderer_->Start(area.left(), area.top(), area.width(), area.height());
    // Start answers 0 whatever happened; without a context no frame and no end would come.
    if (!renderer_->HasGLContext()) {
        finish();
        return 0;
    }
    renderFrame();
    return 1;
}

int CClock::work()
{
    if (finished_)
        return 0;
    renderFrame();
    finished_ = renderer_->GetPlayState();
    if (finished_) {
        finish();
        return 0;
    }
    return kFrameMs;
}

void CClock::renderFrame()
{
    DisplaySub* target = surface();
    if (!target)
        return;
    target->beginDraw();
    renderer_->RenderFrame();
    target->endDraw(true);
}

void CClock::stop()
{
    if (renderer_)
        renderer_->Stop();
    Material::stop();
}


#include "WeatherItem.h"

#include "IMessageEngine.h"
#include "PainterCanvas.h"
#include "WeatherFrame.h"
#include "WeatherIconName.h"
#include "WeatherLayouts.h"
#include "WeatherWebClient.h"
#include "Weather_ListData.h"
#include "surface/DisplaySub.h"

int WeatherItem::start()
{
    Material::start();
    paging_.pageOffset = 0;
    finishPending_ = false;
    requestWeather(data().dirctCityId);
    startTick_ = tickMs();
    return 1;
}

void WeatherItem::requestWeather(const std::string& cityId)
{
    const WeatherWebClient* service = sinks_.service;
    if (cityId.empty() || !service)
        return;
    if (sinks_.forecast)
        service->forecast7d(sinks_.forecast, cityId);
    const bool observed = sinks_.observe && service->observe(sinks_.observe, cityId);
    if (sinks_.index)
        service->weatherIndex(sinks_.index, cityId);
    if (sinks_.air)
        service->air(sinks_.air, cityId);
    if (sinks_.aqi)
        service->aqi(sinks_.aqi, cityId);
    if (sinks_.alarm)
        service->alarmInfo(sinks_.alarm, cityId);
    data().iconName = observed ? weatherIconName(sinks_.observeValue("numtq"), WeatherHalf::Day) : std::string();
}

int WeatherItem::work()
{
    if (finishPending_) {
        finishPending_ = false;
        finish();
        return 0;
    }
    DisplaySub* target = surface();
    if (!target) {
        finish();
        return 0;
    }
    QImage& back = target->beginDraw();
    back.fill(Qt::black);
    {
        PainterCanvas canvas(back);
        drawLayout(canvas);
    }
    target->endDraw(true);
    if (static_cast<int32_t>(tickMs() - startTick_) > data().timeLast * 1000) {
        finishPending_ = true;
        return kFinishMs;
    }
    return kFrameMs;
}

void WeatherItem::drawLayout(WeatherCanvas& canvas)
{
    const QStringList dayLines = buildDayLines(data(), sinks_);
    WeatherFrame frame(data(), sinks_, dayLines, QString::fromStdString(iconFolder_), canvas, paging_);
    switch (data().drawMode) {
    case 0:
        drawRowLayout(frame);
        break;
    case 1:
        drawListLayout(frame);
        break;
    case 2:
        drawCurrentLayout(frame);
        break;
    case 3:
        drawWeekLayout(frame);
        break;
    default:
        break; // an unknown layout shows the black background
    }
}

int64_t WeatherItem::tickMs() const
{
    return clockOf(engine()).tickMs();
}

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
    startTick_ = tickMs();
    if (!requestWeather(data().dirctCityId))
        playFailed(QStringLiteral("the weather service does not answer for the place %1")
                       .arg(QString::fromStdString(data().dirctCityId)));
    return 1;
}

// Each request may wait for its time limit on the engine's thread: once one is not
// answered, the service is taken as silent and the others are not made.
bool WeatherItem::requestWeather(const std::string& cityId)
{
    const WeatherWebClient* service = sinks_.service;
    if (cityId.empty() || !service)
        return true;
    bool answered = true;
    const auto ask = [&](auto* sink, auto request) {
        if (sink && answered)
            answered = (service->*request)(sink, cityId);
        return answered && sink;
    };
    ask(sinks_.forecast, &WeatherWebClient::forecast7d);
    const bool observed = ask(sinks_.observe, &WeatherWebClient::observe);
    ask(sinks_.index, &WeatherWebClient::weatherIndex);
    ask(sinks_.air, &WeatherWebClient::air);
    ask(sinks_.aqi, &WeatherWebClient::aqi);
    ask(sinks_.alarm, &WeatherWebClient::alarmInfo);
    data().iconName = observed ? weatherIconName(sinks_.observeValue("numtq"), WeatherHalf::Day) : std::string();
    return answered;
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

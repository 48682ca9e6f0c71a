/*
 * Plays the weather material through repeated calls of work, which draws when a frame is due or
 * answers have arrived and returns the milliseconds to wait next. start resets the clock and
 * begins a fetch; takeAnswers later moves its results into the sinks, which drawLayout reads.
 * fetch_ and fetchSinks_ are set and cleared together, and a null fetch_ means that nothing is
 * left to wait for.
 */
#include "WeatherItem.h"

#include "IMessageEngine.h"
#include "PainterCanvas.h"
#include "StagedAnswer.h"
#include "WeatherFetch.h"
#include "WeatherFrame.h"
#include "WeatherIconName.h"
#include "WeatherLayouts.h"
#include "WeatherWebClient.h"
#include "Weather_ListData.h"
#include "surface/DisplaySub.h"

#include <algorithm>

WeatherItem::~WeatherItem()
{
    abandonFetch();
}

int WeatherItem::start()
{
    Material::start();
    paging_.pageOffset = 0;
    finishPending_ = false;
    startTick_ = tickMs();
    // Makes the first call of work draw at once instead of after kFrameMs.
    nextFrameTick_ = startTick_;
    requestWeather(data().dirctCityId);
    return 1;
}

void WeatherItem::stop()
{
    // First: the stop may delete the material.
    abandonFetch();
    MaterialKind<WeatherData>::stop();
}

void WeatherItem::requestWeather(const std::string& cityId)
{
    abandonFetch();
    const WeatherWebClient* service = sinks_.service;
    if (cityId.empty() || !service)
        return;
    const std::pair<IKeyValue*, const char*> asks[] = {
        {sinks_.forecast, WeatherWebClient::kForecastPath}, {sinks_.observe, WeatherWebClient::kObservePath},
        {sinks_.index, WeatherWebClient::kIndexPath},       {sinks_.air, WeatherWebClient::kAirPath},
        {sinks_.aqi, WeatherWebClient::kAqiPath},           {sinks_.alarm, WeatherWebClient::kAlarmPath}};
    std::vector<std::string> targets;
    for (const auto& [sink, path] : asks) {
        if (!sink)
            continue;
        // Sink and target are added in step, and a null sink skips both, so that answer i belongs
        // to fetchSinks_[i].
        fetchSinks_.push_back(sink);
        targets.push_back(WeatherWebClient::cityTarget(path, cityId));
    }
    // Looked for by work: the requests' thread never touches the material.
    fetch_ = service->fetch(std::move(targets), {});
}

bool WeatherItem::takeAnswers()
{
    if (!fetch_ || !fetch_->isDone())
        return false;
    std::vector<StagedAnswer> answers = fetch_->takeAnswers();
    const std::vector<IKeyValue*> sinks = std::move(fetchSinks_);
    fetch_.reset();
    fetchSinks_.clear();
    bool observed = false;
    // There may be fewer answers than sinks: if the third of six requests is refused, sinks 0 and
    // 1 are filled, the others keep their contents, and the play is reported as failed below.
    for (size_t i = 0; i < answers.size(); ++i) {
        answers[i].handTo(*sinks[i]);
        observed = observed || sinks[i] == sinks_.observe;
    }
    // Cleared when this fetch brought no answer for the observe sink, even if that sink still
    // holds an older value.
    data().iconName = observed ? weatherIconName(sinks_.observeValue("numtq"), WeatherHalf::Day) : std::string();
    if (answers.size() < sinks.size())
        failForThePlace();
    return true;
}

void WeatherItem::failForThePlace()
{
    playFailed(QStringLiteral("the weather service does not answer for the place %1")
                   .arg(QString::fromStdString(data().dirctCityId)));
}

void WeatherItem::abandonFetch()
{
    if (fetch_)
        fetch_->cancel();
    fetch_.reset();
    fetchSinks_.clear();
}

bool WeatherItem::isFetching() const
{
    return fetch_ && !fetch_->isDone();
}

int WeatherItem::work()
{
    if (finishPending_) {
        finishPending_ = false;
        // A play over before the service answered showed no answer of its own.
        takeAnswers();
        // takeAnswers resets a fetch that has ended, so one still set here is unfinished.
        if (fetch_) {
            abandonFetch();
            failForThePlace();
        }
        finish();
        return 0;
    }
    const bool arrived = takeAnswers();
    const int64_t now = tickMs();
    const bool frameDue = now >= nextFrameTick_;
    if (frameDue || arrived) {
        DisplaySub* target = surface();
        if (!target) {
            finish();
            return 0;
        }
        drawFrame(*target);
    }
    // Answers that come between frames are shown at once, and keep the frames' pace.
    if (frameDue) {
        // Counted from now and not from the missed due time, so a late call shifts the later
        // frames instead of causing a burst.
        nextFrameTick_ = now + kFrameMs;
        // Checked at frames alone: with timeLast 5 and calls on time, frames fall at 0, 2000, 4000
        // and 6000 ms. The last one exceeds 5000, and the play finishes kFinishMs later.
        if (static_cast<int32_t>(now - startTick_) > data().timeLast * 1000) {
            finishPending_ = true;
            return kFinishMs;
        }
    }
    const int64_t untilFrame = nextFrameTick_ - now;
    // With 1500 ms to the next frame this returns 100 while a fetch is set, and 1500 otherwise.
    return static_cast<int>(fetch_ ? std::min<int64_t>(untilFrame, kFetchPollMs) : untilFrame);
}

void WeatherItem::drawFrame(DisplaySub& target)
{
    QImage& back = target.beginDraw();
    back.fill(Qt::black);
    {
        // The inner scope destroys the canvas before endDraw, so it no longer refers to the back
        // image by then.
        PainterCanvas canvas(back);
        drawLayout(canvas);
    }
    target.endDraw(true);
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

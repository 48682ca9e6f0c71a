#pragma once

#include "WeatherPaging.h"
#include "WeatherSinks.h"
#include "playback/MaterialKind.h"
#include "records/WeatherData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DisplaySub;
class IKeyValue;
class WeatherCanvas;
class WeatherFetch;

// The weather material (type 28): the forecast, the current conditions and the air
// quality of one place, drawn every 2000 ms in the layout of the record's drawMode on
// a black background that the window shows through, until timeLast seconds are over.
//
// The answers live in sinks of the weather data store, which attaches the material;
// start asks the service for all six answers of the record's place off the engine's
// thread (WeatherFetch, each request with its time limit), and every frame reads the
// sinks afresh: the frames go on from what the sinks held while the requests wait,
// and the answers are put into the sinks, and shown, within kFetchPollMs of the
// requests' end. A service that leaves a request unanswered, or refuses one, fails
// the play (Material::playFailed, said once): no further request is made, and the
// frames show what the store held from before. A play that ends before its answers
// came fails the same way; a stop, or the material's end, abandons requests in
// flight. A material never attached, or attached to a store that is not connected,
// requests nothing and draws its labels with empty values.
class WeatherItem : public MaterialKind<WeatherData> {
public:
    static constexpr int kFrameMs = 2000;
    static constexpr int kFinishMs = 20;
    // How often work looks whether the requests have ended, while they run.
    static constexpr int kFetchPollMs = 100;

    WeatherItem() = default;

    int start() override;
    int work() override;
    void stop() override;
    bool hasTransparentBlack() const override { return true; }

    // The folder the icon sub-folders are in (UTF-8, with its trailing separator);
    // empty: the current folder.
    void setIconFolder(const std::string& folder) { iconFolder_ = folder; }
    const std::string& iconFolder() const { return iconFolder_; }

    void setServiceToken(WeatherWebClient* service) { sinks_.service = service; }
    void setForecastSink(Weather_ListData* sink) { sinks_.forecast = sink; }
    void setObserveSink(Weather_Base* sink) { sinks_.observe = sink; }
    void setIndexSink(Weather_ListData* sink) { sinks_.index = sink; }
    void setAirSink(Weather_Base* sink) { sinks_.air = sink; }
    void setAqiSink(Weather_ListData* sink) { sinks_.aqi = sink; }
    void setAlarmSink(Weather_ListData* sink) { sinks_.alarm = sink; }
    const WeatherSinks& sinks() const { return sinks_; }

    // One frame of the record's layout, from what the sinks hold now, on a canvas
    // filled black.
    void drawLayout(WeatherCanvas& canvas);
    const WeatherPaging& paging() const { return paging_; }

    // Whether requests of the service are in flight for this play: asked, not ended.
    bool isFetching() const;

private:
    ~WeatherItem() override;
    void requestWeather(const std::string& cityId);
    // Puts the answers of requests that ended into their sinks; false when none ended.
    bool takeAnswers();
    void drawFrame(DisplaySub& target);
    void abandonFetch();
    void failForThePlace();
    int64_t tickMs() const;

    WeatherSinks sinks_;
    std::shared_ptr<WeatherFetch> fetch_;
    // The sinks of the requests in flight, in the order asked.
    std::vector<IKeyValue*> fetchSinks_;
    WeatherPaging paging_;
    std::string iconFolder_;
    int64_t startTick_ = 0;
    int64_t nextFrameTick_ = 0;
    bool finishPending_ = false;
};

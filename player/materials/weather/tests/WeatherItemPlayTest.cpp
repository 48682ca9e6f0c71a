/*
 * Plays weather materials under a hand-driven engine clock while their requests run in real time
 * on another thread, and checks frames, drawn texts, requests and play logs. A test builds an act
 * with a window, puts a material in it, plays the act, and then switches between waiting for the
 * fetch and running the engine, since a material takes its answers while the engine runs.
 * Materials made with addWeather share the sinks of one store, so a later play changes what an
 * earlier material draws.
 */
#include "MaterialFactory.h"
#include "MessageLog.h"
#include "WaitUntil.h"
#include "playback/tests/PlaybackFixture.h"
#include "text/tests/TextFixture.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/tests/RecordingCanvas.h"
#include "weather/tests/WeatherAnswers.h"
#include "weather/tests/WeatherServiceFixture.h"

namespace {

// Weather materials in a window of a screen on the manual engine, attached to a
// store that talks to the local weather service.
class WeatherItemPlay : public PlaybackFixture, public WeatherServiceFixture {
protected:
    WeatherItemPlay()
    {
        store.webClient().setService(service());
        // With an empty list no cities, districts or weather are asked for, so exactly one request
        // stands before those of a test. The counts 2 and 1 + 6 + 1 below include it, and mid(1)
        // skips it.
        answer("citylist", "[]");
        EXPECT_TRUE(store.loadCityList(&context)); // an empty list: connected, no places
        answerPlace("101010100", "晴", "00");
        answerPlace("101020100", "雨", "07");
    }

    // Gives one place its own tq and code, so that a drawn text tells which place it came from;
    // the other four answers are the same for both.
    void answerPlace(const std::string& city, const std::string& tq, const std::string& code)
    {
        const std::string query = "?cityId=" + city;
        answer("forecast7d" + query, R"([{"date":"12月13日","tq1":")" + tq + R"(","qw1":"5"}])");
        answer("observe" + query, R"({"tq":")" + tq + R"(","numtq":")" + code + R"("})");
        answer("air" + query, WeatherAnswers::kAir);
        for (const char* path : {"weatherindex", "aqi", "alarminfo"})
            answer(path + query, "[]");
    }

    WeatherItem* addWeather(ActContent* window, const std::string& city, int timeLast = 60)
    {
        auto* item = new WeatherItem();
        WeatherData& r = item->data();
        r.dirctCityId = city;
        r.timeLast = timeLast;
        r.drawMode = 0;
        r.size = 20;
        r.drawWidth = 1024;
        r.drawHeight = 128;
        // The attachment brings the sinks and the service, which the item needs by the time its
        // play starts; without it no request is made.
        store.attachItem(item);
        window->addMaterial(item);
        return item;
    }

    // Lets the material start, waits with the engine's clock standing until its
    // requests (on a thread of their own, in real time) ended, then runs the engine
    // until the material has taken their answers.
    bool answered(WeatherItem* item)
    {
        run(1);
        const bool ended = waitUntil([item] { return !item->isFetching(); });
        run(WeatherItem::kFetchPollMs);
        return ended;
    }

    // The texts a material would draw now.
    static QStringList drawnBy(WeatherItem* item)
    {
        RecordingCanvas canvas;
        item->drawLayout(canvas);
        return canvas.textList();
    }

    WeatherDataTransfer store;
    const int context = 0;
};

TEST_F(WeatherItemPlay, StartFetchesTheSixAnswersAndFramesShowThem)
{
    attach();
    Act* act = addAct(false);
    WeatherItem* item = addWeather(addWindow(act, {0, 0, 1024, 128}), "101010100");
    ASSERT_EQ(screen->play(act), 0);
    ASSERT_TRUE(answered(item));
    QStringList asked;
    for (const char* path : {"forecast7d", "observe", "weatherindex", "air", "aqi", "alarminfo"})
        asked << target(std::string(path) + "?cityId=101010100");
    EXPECT_EQ(server.targets().mid(1), asked);
    EXPECT_EQ(item->data().iconName, "00_0.png");
    EXPECT_TRUE(drawnBy(item).contains("晴"));
    // The last frame sent out is not blank, so the texts reached the output and not just the
    // recording canvas.
    EXPECT_FALSE(TextFixture::inkBounds(sink.last()).isEmpty());
}

TEST_F(WeatherItemPlay, FinishesOnTheFirstFrameAfterItsPlayTime)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 1024, 128});
    WeatherItem* weather = addWeather(window, "101010100", 3);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    ASSERT_TRUE(answered(weather));
    // answered has already run the clock for 1 ms and one poll period, so the count starts there
    // to stay in step with the engine.
    int ms = 1 + WeatherItem::kFetchPollMs;
    // The bound of 6000 turns a material that does not finish into a failed check below instead of
    // an endless loop.
    while (window->currentMaterial() != after && ms < 6000) {
        run(1);
        ++ms;
    }
    // Frames 1, 2001 and 4001 ms after start; the last is past 3 s, and 20 ms later it finishes.
    EXPECT_GE(ms, 4021);
    EXPECT_LE(ms, 4026);
}

TEST_F(WeatherItemPlay, AServiceThatNeverAnswersLeavesWhatTheStoreHoldsAndIsToldOnce)
{
    root.config().mEnblelayerlog = true;
    attach();
    Act* act = addAct(false);
    WeatherItem* item = addWeather(addWindow(act, {0, 0, 1024, 128}), "101010100");
    ASSERT_EQ(screen->play(act), 0);
    ASSERT_TRUE(answered(item));
    ASSERT_TRUE(drawnBy(item).contains("晴"));

    MessageLog log;
    server.setSilent(true);
    // The new limit of 100 ms holds for the second play; the sinks still have the answers of the
    // first.
    store.webClient().setService(service(100));
    Act* again = addAct(false);
    WeatherItem* second = addWeather(addWindow(again, {0, 0, 1024, 128}), "101010100");
    // Named as a material read from its file is.
    second->data().MaterialBase::name = second->data().name = "Weather at the door";
    ASSERT_EQ(screen->play(again), 0);
    ASSERT_TRUE(answered(second));
    // The first request given up at the limit, and no other made; the frames go on
    // with the old answers, and the play is logged as a failure.
    EXPECT_EQ(server.targets().size(), 1 + 6 + 1);
    EXPECT_TRUE(drawnBy(second).contains("晴"));
    // The record's own fields are emptied by the failed fetch, even though the drawn texts, read
    // from the sinks, stay.
    EXPECT_EQ(second->data().iconName, "");
    run(2 * WeatherItem::kFrameMs);
    second->finish();
    const std::vector<PlayLog> plays = second->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
    const QStringList told = log.lines().filter("the weather service does not answer");
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains("\"Weather at the door\"")) << told[0].toStdString();
}

TEST_F(WeatherItemPlay, FramesGoOnWhileTheServiceHoldsARequestAndAPlayOverBeforeItsAnswerFails)
{
    root.config().mEnblelayerlog = true;
    server.setSilent(true);
    // A limit no run reaches: only the play's end gives the request up.
    store.webClient().setService(service(hangDeadlineMs(10)));
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 1024, 128});
    WeatherItem* item = addWeather(window, "101010100", 3);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(1);
    // The place list and the first weather request; the other five wait for its answer.
    ASSERT_TRUE(waitUntil([&] { return server.targets().size() == 2; }));
    const int framesBefore = sink.frames();
    run(2 * WeatherItem::kFrameMs);
    EXPECT_GE(sink.frames(), framesBefore + 2) << "no frame while the request waits";
    // Checked before the loop below reaches the end of the play, which is what drops the request.
    EXPECT_TRUE(item->isFetching());
    for (int ms = 0; window->currentMaterial() != after && ms < 3000; ++ms)
        run(1);
    ASSERT_EQ(window->currentMaterial(), after);
    EXPECT_FALSE(item->isFetching());
    const std::vector<PlayLog> plays = item->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
    EXPECT_EQ(server.targets().size(), 2);
}

TEST_F(WeatherItemPlay, AStopAbandonsTheRequestInFlight)
{
    server.setSilent(true);
    // With this long limit and 60 s of play time, neither a timeout nor the end of the play can
    // clear isFetching here, which leaves the stop.
    store.webClient().setService(service(hangDeadlineMs(10)));
    attach();
    Act* act = addAct(false);
    WeatherItem* item = addWeather(addWindow(act, {0, 0, 1024, 128}), "101010100");
    ASSERT_EQ(screen->play(act), 0);
    run(1);
    ASSERT_TRUE(waitUntil([&] { return server.targets().size() == 2; }));
    screen->stopPlay();
    run(1);
    EXPECT_FALSE(item->isFetching());
}

TEST_F(WeatherItemPlay, TheMaterialThatStartedLastDecidesWhatBothShow)
{
    attach();
    Act* act = addAct(false);
    WeatherItem* beijing = addWeather(addWindow(act, {0, 0, 512, 128}), "101010100");
    ASSERT_EQ(screen->play(act), 0);
    ASSERT_TRUE(answered(beijing));
    Act* other = addAct(false);
    WeatherItem* shanghai = addWeather(addWindow(other, {512, 0, 512, 128}), "101020100");
    ASSERT_EQ(screen->play(other), 0);
    ASSERT_TRUE(answered(shanghai));
    EXPECT_TRUE(drawnBy(shanghai).contains("雨"));
    // beijing keeps its own place, but it reads the same sinks, which now hold the answers for
    // 101020100.
    EXPECT_TRUE(drawnBy(beijing).contains("雨"));
    EXPECT_FALSE(drawnBy(beijing).contains("晴"));
}

TEST_F(WeatherItemPlay, UnattachedMaterialAsksNothingAndDrawsItsLabels)
{
    attach();
    Act* act = addAct(false);
    // Made by hand because addWeather would attach it to the store; a place alone is not enough to
    // ask for weather.
    auto* item = new WeatherItem();
    item->data().dirctCityId = "101010100";
    addWindow(act, {0, 0, 1024, 128})->addMaterial(item);
    ASSERT_EQ(screen->play(act), 0);
    run(100);
    EXPECT_EQ(server.targets(), QStringList({target("citylist")}));
    EXPECT_TRUE(drawnBy(item).contains("气温："));
}

TEST(WeatherItem, FactoryMakesWeatherThatCopiesItsRecord)
{
    Material* made = createMaterial(28);
    // Proves the type made for 28, which the unchecked static_casts on the copy rely on.
    auto* weather = dynamic_cast<WeatherItem*>(made);
    ASSERT_NE(weather, nullptr);
    // No window holds these two items, so the test takes a reference on each and releases it at
    // the end.
    made->addRef();
    EXPECT_EQ(made->data().itemtype, 28);
    EXPECT_TRUE(made->hasTransparentBlack());
    EXPECT_EQ(weather->data().drawWidth, 128);
    weather->data().region = "杭州";
    weather->data().drawMode = 3;
    Material* copy = createMaterial(28);
    copy->addRef();
    made->copyTo(copy);
    EXPECT_EQ(static_cast<WeatherItem*>(copy)->data().region, "杭州");
    EXPECT_EQ(static_cast<WeatherItem*>(copy)->data().drawMode, 3);
    copy->release();
    made->release();
}

} // namespace

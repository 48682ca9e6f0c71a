/*
 * Drives a weather store against a local service with canned answers, and checks what the store
 * returns, which requests reached the service and in which order, and what was written into the
 * record of the attached material. A place can be chosen once the place lists are loaded, so the
 * usual order is load, attach, then select or set a location. Loading goes down the first branch,
 * from provinces to cities to districts. With a material attached, it ends in six weather requests
 * for the district reached, as choosing a place does.
 */
#include "RecordingDialogs.h"
#include "WaitUntil.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/tests/WeatherAnswers.h"
#include "weather/tests/WeatherServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// The fixture's places, with the weather of 海淀 and 浦东.
class WeatherDataTransferTest : public ::testing::Test, public WeatherServiceFixture {
protected:
    WeatherDataTransferTest() : item(new WeatherItem())
    {
        // The fixture's own reference, given back in the destructor, so the record can still be
        // read after the store has let the item go.
        item->addRef();
        store.webClient().setService(service());
        store.setDialogs(&dialogs);
        answerPlaces();
        // Other places get no weather answer. AFailedAnswerEmptiesTheRecordsWeatherFields needs
        // that for 101020100, so adding it here would break that test.
        for (const char* city : {"101010200", "101020600"})
            answerWeather(city);
    }
    ~WeatherDataTransferTest() override { item->release(); }

    // The six targets in the order the store asks for them; comparing whole lists therefore checks
    // the order too.
    QStringList weatherRequests(const std::string& city) const
    {
        QStringList targets;
        for (const char* path : {"forecast7d", "observe", "weatherindex", "air", "aqi", "alarminfo"})
            targets << target(std::string(path) + "?cityId=" + city);
        return targets;
    }

    WeatherDataTransfer store;
    WeatherItem* item;
    dialogs::RecordingDialogs dialogs;
    // What counts is the address: non-null lets the store connect, null makes loadCityList fail.
    const int context = 0;
};

TEST_F(WeatherDataTransferTest, LoadsProvincesCitiesAndDistrictsOfTheFirstPlace)
{
    ASSERT_TRUE(store.loadCityList(&context));
    EXPECT_EQ(store.provinceNames(), QStringList({"北京", "上海"}));
    EXPECT_EQ(store.cityNames(), QStringList({"北京"}));
    EXPECT_EQ(store.districtNames(), QStringList({"北京", "海淀"}));
    // No material is attached yet, so no weather is asked for.
    EXPECT_EQ(server.targets(), QStringList({target("citylist"), target("citylist/01"), target("citylist/01/0101")}));
}

TEST_F(WeatherDataTransferTest, AtTheStartTheProvincesComeWithoutWaitingForTheService)
{
    store.loadCityListLater(&context);
    EXPECT_TRUE(store.provinceNames().isEmpty());
    // Districts are the last of the three lists to come, so once they are there the provinces are
    // too.
    ASSERT_TRUE(waitUntil([&] { return !store.districtNames().isEmpty(); }));
    EXPECT_EQ(store.provinceNames(), QStringList({"北京", "上海"}));
    EXPECT_EQ(store.districtNames(), QStringList({"北京", "海淀"}));
}

TEST_F(WeatherDataTransferTest, AtTheStartASilentServiceIsAskedOnceMoreAndHoldsNothing)
{
    server.setSilent(true);
    store.webClient().setService(service(kSilentTimeoutMs));
    store.loadCityListLater(&context);
    store.attachItem(item);
    EXPECT_NE(item->sinks().service, nullptr) << "connected at once";
    ASSERT_TRUE(waitUntil([&] { return server.targets().size() == 2; }));
    // The second request given up too: nothing more is asked.
    EXPECT_FALSE(waitUntil([&] { return server.targets().size() > 2; }, 4 * kSilentTimeoutMs));
    // Both are for the provinces: without them there is no first province to go down into.
    EXPECT_EQ(server.targets(), QStringList({target("citylist"), target("citylist")}));
    EXPECT_TRUE(store.provinceNames().isEmpty());
}

TEST_F(WeatherDataTransferTest, SelectingPlacesFillsTheAttachedRecord)
{
    ASSERT_TRUE(store.loadCityList(&context));
    store.attachItem(item);
    EXPECT_EQ(item->sinks().service, &store.webClient());
    EXPECT_EQ(store.selectProvince(1), "02");
    EXPECT_EQ(store.cityNames(), QStringList({"上海", "浦东"}));
    EXPECT_EQ(item->data().cityId, "02");
    EXPECT_EQ(item->data().provinceName, "上海");
    // The last city: its districts, and the weather of its first district.
    EXPECT_EQ(store.selectCity(1), "0202");
    EXPECT_EQ(store.districtNames(), QStringList({"浦东"}));
    // A reference into the item, so the checks after the later selections see the record as it
    // then is.
    const WeatherData& r = item->data();
    EXPECT_EQ(r.preCityId, "0202");
    EXPECT_EQ(r.cityName, "浦东");
    EXPECT_EQ(r.dirctCityId, "101020600");
    EXPECT_EQ(r.tq1, "晴");
    EXPECT_EQ(r.qw2, "-3");
    EXPECT_EQ(r.date, "12月13日");
    EXPECT_EQ(r.dayIconName, "00_0.png");
    EXPECT_EQ(r.nightIconName, "01_1.png");
    EXPECT_EQ(r.lastUpdate, "2026-12-13 14:00");
    EXPECT_EQ(r.sd, "30");
    EXPECT_EQ(r.iconName, "00_0.png");
    EXPECT_EQ(r.aqi, "55");
    EXPECT_EQ(r.grade, "良");
    EXPECT_EQ(store.observeValue("fx"), "北风");
    EXPECT_EQ(store.forecastValue(2, "tq2"), "多云");
    EXPECT_EQ(store.airValue("pm25"), "40");
    EXPECT_TRUE(server.targets().mid(server.targets().size() - 6) == weatherRequests("101020600"));

    EXPECT_EQ(store.selectDistrict(0), "101020600");
    EXPECT_EQ(r.region, "浦东");
    // 浦东 has one district, so index 1 is past the end, as -1 below is before the start: both give
    // an empty identifier and leave the region as it was.
    EXPECT_EQ(store.selectDistrict(1), "");
    EXPECT_EQ(store.selectCity(-1), "");
    EXPECT_EQ(r.region, "浦东");
}

TEST_F(WeatherDataTransferTest, AFailedAnswerEmptiesTheRecordsWeatherFields)
{
    ASSERT_TRUE(store.loadCityList(&context));
    store.attachItem(item);
    store.setLocation("02", "0202", "101020600");
    EXPECT_EQ(item->data().tq1, "晴");
    EXPECT_EQ(item->data().region, "浦东");
    // 上海 proper has no weather answers: its fields go empty, the sinks keep theirs.
    store.setLocation("02", "0201", "101020100");
    EXPECT_EQ(item->data().tq1, "");
    EXPECT_EQ(item->data().iconName, "");
    EXPECT_EQ(item->data().grade, "");
    EXPECT_EQ(item->data().region, "上海");
    EXPECT_EQ(store.forecastValue(0, "tq1"), "晴");
}

TEST_F(WeatherDataTransferTest, TheRecordsOwnPlaceIsRestoredWhole)
{
    ASSERT_TRUE(store.loadCityList(&context));
    store.attachItem(item);
    WeatherData& r = item->data();
    r.cityId = "02";
    r.preCityId = "0202";
    r.dirctCityId = "101020600";
    // The record's fields themselves, which loading the lists overwrites on the way.
    store.setLocation(r.cityId, r.preCityId, r.dirctCityId);
    EXPECT_EQ(r.cityName, "浦东");
    EXPECT_EQ(r.preCityId, "0202");
    EXPECT_EQ(r.region, "浦东");
    EXPECT_EQ(r.dirctCityId, "101020600");
    EXPECT_EQ(r.tq1, "晴");
}

TEST_F(WeatherDataTransferTest, UnknownProvinceChangesNothingAndFetchesNothing)
{
    ASSERT_TRUE(store.loadCityList(&context));
    store.attachItem(item);
    const int before = server.targets().size();
    // 99 is not in the province list, so setLocation stops before writing: cityId stays CH01,
    // although 0101 is a city that could be found under 01.
    store.setLocation("99", "0101", "101010100");
    EXPECT_EQ(server.targets().size(), before);
    EXPECT_EQ(item->data().cityId, "CH01");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(WeatherDataTransferTest, NoRequestWithoutContextRecordOrPlace)
{
    // Place lists are asked for without cityId=, so loading them does not disturb this count.
    const auto weatherAsked = [this] { return server.targets().filter("cityId=").size(); };
    EXPECT_FALSE(store.loadCityList(nullptr));
    store.attachItem(item);
    // The load failed, so there is no connection to hand on to the item.
    EXPECT_EQ(item->sinks().service, nullptr);
    store.requestWeather("101010200"); // not connected
    EXPECT_EQ(weatherAsked(), 0);
    ASSERT_TRUE(store.loadCityList(&context));
    EXPECT_EQ(weatherAsked(), 6); // the first district, for the attached record
    store.detachItem();
    store.requestWeather("101010200"); // no record
    store.attachItem(item);
    store.requestWeather(""); // no place
    // Still 6: neither the call without a record nor the one with an empty place got through.
    EXPECT_EQ(weatherAsked(), 6);
    store.requestWeather("101010200");
    EXPECT_EQ(weatherAsked(), 12);
}

TEST_F(WeatherDataTransferTest, CityListsEndAtTheFirstElementWithoutAName)
{
    // The fourth element has no name, which ends the list there, so 戊 is dropped although it is
    // complete. The first has a name and stays, with its empty identifier.
    answer("citylist/03",
           R"([{"cityId":"","name":"空"},{"cityId":"0302","name":"乙"},{"cityId":"0303","name":"丙"},{"cityId":"0304"},)"
           R"({"cityId":"0305","name":"戊"}])");
    answer("citylist/03/0302", R"([{"cityId":"101030200","name":"乙区"}])");
    // Takes the place of the fixture's province list, which ends at 02, and so must be set before
    // loading.
    answer("citylist", R"([{"cityId":"01","name":"北京"},{"cityId":"02","name":"上海"},{"cityId":"03","name":"丙省"}])");
    ASSERT_TRUE(store.loadCityList(&context));
    store.attachItem(item);
    EXPECT_EQ(store.selectProvince(2), "03");
    EXPECT_EQ(store.cityNames(), QStringList({"空", "乙", "丙"}));
    // The first element's empty identifier gives way to the second's.
    EXPECT_EQ(item->data().preCityId, "0302");
    EXPECT_EQ(store.districtNames(), QStringList({"乙区"}));
}

TEST_F(WeatherDataTransferTest, AServiceDownAtStartWarnsOnce)
{
    server.setSilent(true);
    store.webClient().setService(service(kSilentTimeoutMs));
    EXPECT_FALSE(store.loadCityList(&context));
    store.attachItem(item);
    EXPECT_NE(item->sinks().service, nullptr); // connected all the same
    store.setLocation("01", "0101", "101010100");
    store.setLocation("01", "0101", "101010100");
    // The failed load and the two locations set after it make three occasions but one dialog.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown[0].title, "Hint");
    EXPECT_EQ(dialogs.shown[0].text,
              "The weather forecast requires a clear network. Please check your network connection!");
    EXPECT_TRUE(store.provinceNames().isEmpty());
}

} // namespace

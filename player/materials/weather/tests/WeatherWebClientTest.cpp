#include "weather/tests/WeatherAnswerFuzz.h"
#include "weather/tests/WeatherServiceFixture.h"
#include "BoundedChild.h"
#include "CorpusReplay.h"
#include "WaitUntil.h"
#include "weather/Weather_ListData.h"

#include <QElapsedTimer>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

std::string valueOf(const Weather_Base& sink, const std::string& key)
{
    std::string value;
    return sink.get(key, value) ? value : "<none>";
}

std::string valueOf(const Weather_ListData& sink, int index, const std::string& key)
{
    std::string value;
    return sink.get(index, key, value) ? value : "<none>";
}

class WeatherWebClientTest : public ::testing::Test, public WeatherServiceFixture {};

TEST(WeatherSinks, MapKeepsOnlyTopLevelPairsCleanedOfQuotesAndLineFeeds)
{
    Weather_Base map;
    std::string value = "a\"b\nc\"";
    EXPECT_TRUE(map.put(0, -1, "k", value));
    EXPECT_EQ(value, "abc");
    std::string other = "x";
    EXPECT_FALSE(map.put(1, -1, "deep", other));
    EXPECT_FALSE(map.put(0, 0, "element", other));
    EXPECT_FALSE(map.setCount(3));
    EXPECT_EQ(valueOf(map, "k"), "abc");
    EXPECT_EQ(valueOf(map, "deep"), "<none>");
}

TEST(WeatherSinks, ListStoresElementsWithinItsCountOnly)
{
    Weather_ListData list;
    std::string value = "v";
    EXPECT_FALSE(list.put(0, 0, "k", value)); // no elements yet
    EXPECT_TRUE(list.setCount(2));
    EXPECT_TRUE(list.put(3, 1, "k", value));
    EXPECT_EQ(valueOf(list, 1, "k"), "v");
    EXPECT_EQ(valueOf(list, 2, "k"), "<none>");
    EXPECT_EQ(valueOf(list, -1, "k"), "<none>");
    EXPECT_TRUE(list.setCount(1));
    EXPECT_EQ(valueOf(list, 1, "k"), "<none>");
}

TEST_F(WeatherWebClientTest, ObjectAnswerFillsAMapWithBareStrings)
{
    answer("observe?cityId=101010100", R"({"tq":"晴","numtq":"00","qw":12,"ok":true,"note":"say \"hi\"\nnow"})");
    Weather_Base sink;
    ASSERT_TRUE(client.observe(&sink, "101010100"));
    EXPECT_EQ(valueOf(sink, "tq"), "晴");
    EXPECT_EQ(valueOf(sink, "numtq"), "00");
    EXPECT_EQ(valueOf(sink, "qw"), "12");
    EXPECT_EQ(valueOf(sink, "ok"), "true");
    EXPECT_EQ(valueOf(sink, "note"), "say hinow");
    EXPECT_EQ(server.targets(), QStringList({target("observe?cityId=101010100")}));
}

TEST_F(WeatherWebClientTest, OnlyTheServicesOwnSpellingOfSuccessIsAccepted)
{
    const struct {
        const char* body;
        bool accepted;
    } cases[] = {
        {R"({"msg":"Sucess","data":{"tq":"new"}})", true},
        {R"({"msg":"Success","data":{"tq":"new"}})", false},
        {R"({"msg":"error","data":{"tq":"new"}})", false},
        {R"({"data":{"tq":"new"}})", false},
        {R"({"msg":1,"data":{"tq":"new"}})", false},
        {R"([{"msg":"Sucess"}])", false},
        {R"(not json)", false},
        {R"(/* the service may comment */ {"msg":"Sucess","data":{"tq":"new"}})", true},
    };
    for (const auto& c : cases) {
        answerBody("air?cityId=1", c.body);
        Weather_Base sink;
        std::string old = "old";
        sink.put(0, -1, "tq", old);
        EXPECT_EQ(client.air(&sink, "1"), c.accepted) << c.body;
        EXPECT_EQ(valueOf(sink, "tq"), c.accepted ? "new" : "old") << c.body;
    }
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Anybody answering in the service's place may nest an answer past what the JSON
// parser takes, or past the few levels the service's answers nest: the answer is
// refused, the sink keeps what it had, and the process goes on to take the next one.
TEST_F(WeatherWebClientTest, AnswersNestedPastTheParsersLimitAreRefused)
{
    const std::string envelope = R"({"msg":"Sucess","data":)";
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"1,001 open brackets", repeated("[", 1001)},
        {"5,000 closed arrays", envelope + repeated("[", 5000) + repeated("]", 5000) + "}"},
        {"5,000 objects", envelope + repeated(R"({"n":)", 5000) + "1" + repeated("}", 5000) + "}"},
        {"after a comment holding a quote", "/* \" */" + envelope + repeated("[", 1001) + "}"},
        {"501 levels", envelope + repeated("[", 500) + repeated("]", 500) + "}"},
        {"33 levels", envelope + repeated("[", 32) + repeated("]", 32) + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerBody("observe?cityId=3", c.body);
        Weather_Base sink;
        std::string old = "old";
        sink.put(0, -1, "tq", old);
        EXPECT_FALSE(client.observe(&sink, "3"));
        EXPECT_EQ(valueOf(sink, "tq"), "old");
    }
    answerBody("observe?cityId=3", envelope + R"({"tq":"晴","deep":)" + repeated("[", 30) + repeated("]", 30) + "}}");
    Weather_Base sink;
    EXPECT_TRUE(client.observe(&sink, "3")) << "32 levels, the envelope's two among them";
    EXPECT_EQ(valueOf(sink, "tq"), "晴");
}

TEST_F(WeatherWebClientTest, ArrayAnswerFillsOneMapPerElement)
{
    answer("citylist", R"([{"cityId":"01","name":"北京"},{"cityId":"02","name":"上海"}])");
    Weather_ListData sink;
    ASSERT_TRUE(client.cityList(&sink));
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(valueOf(sink, 1, "cityId"), "02");
    EXPECT_EQ(valueOf(sink, 1, "name"), "上海");
}

TEST_F(WeatherWebClientTest, ASecondAnswerKeepsKeysItLacks)
{
    Weather_Base sink;
    answer("observe?cityId=7", R"({"tq":"雨","sd":"80"})");
    ASSERT_TRUE(client.observe(&sink, "7"));
    answer("observe?cityId=7", R"({"tq":"晴"})");
    ASSERT_TRUE(client.observe(&sink, "7"));
    EXPECT_EQ(valueOf(sink, "tq"), "晴");
    EXPECT_EQ(valueOf(sink, "sd"), "80");
}

TEST_F(WeatherWebClientTest, ANullMemberEmptiesAListAndNestedArraysFillIt)
{
    Weather_ListData sink;
    answer("forecast7d?cityId=5", R"({"days":[{"date":"d0"},{"date":"d1"},{"date":"d2"}],"city":"x"})");
    ASSERT_TRUE(client.forecast7d(&sink, "5"));
    EXPECT_EQ(sink.count(), 3);
    EXPECT_EQ(valueOf(sink, 2, "date"), "d2");
    EXPECT_EQ(valueOf(sink, "city"), "x");
    answer("forecast7d?cityId=5", R"({"alarm":null})");
    ASSERT_TRUE(client.forecast7d(&sink, "5"));
    EXPECT_EQ(sink.count(), 0);
}

// Records the deepest level handed to it.
class DeepestLevel : public IKeyValue {
public:
    bool put(int32_t level, int32_t, const std::string& key, std::string&) override
    {
        deepest = std::max(deepest, level);
        keys.insert(key);
        return true;
    }
    bool setCount(int32_t) override { return true; }
    int32_t deepest = -1;
    std::set<std::string> keys;
};

// An answer nested to the limit is walked only so deep: the service's never are,
// and every level costs the size of what lies below it.
TEST(WeatherAnswer, NestingIsFollowedSixteenLevelsDeep)
{
    const struct {
        int depth;
        int32_t deepest;
    } cases[] = {{3, 3}, {16, 16}, {17, 16}, {30, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        std::string data = R"({"leaf":1})";
        for (int i = 0; i < c.depth; ++i)
            data = R"({"n":)" + data + "}";
        DeepestLevel sink;
        ASSERT_TRUE(WeatherWebClient::acceptAnswer(R"({"msg":"Sucess","data":)" + data + "}", sink));
        EXPECT_EQ(sink.deepest, c.deepest);
        EXPECT_EQ(sink.keys.count("leaf"), c.depth <= 16 ? 1u : 0u);
    }
}

// An answer of nearly the size cap: objects around arrays around as many copies of
// filler as fit.
std::string answerOfObjectsAroundArrays(int objects, int arrays, const std::string& filler)
{
    constexpr size_t kBody = 4 * 1024 * 1024 - 4096;
    std::string body = R"({"msg":"Sucess","data":)" + repeated(R"({"a":)", objects) + repeated("[", arrays) + "1";
    const size_t closing = size_t(arrays + objects) + 1;
    body.reserve(kBody);
    while (body.size() + filler.size() + closing <= kBody)
        body += filler;
    return body + repeated("]", arrays) + repeated("}", objects) + "}";
}

// An answer within the size cap could still nest so that each level cost the size
// of all below it again, first as indented text, then as a copy held while the
// levels below were walked: 14 objects around arrays 483 deep took a minute and
// 12 GB. Millions of values cost jsoncpp a hundred bytes each, and a list sink an
// element each. Whatever an answer holds, it now costs little time and memory, the
// process goes on, and the sink never keeps more than an answer may bring.
TEST(WeatherAnswer, AnswersUnderTheSizeCapCostLittleWhateverTheyHold)
{
    const std::string numbers = ",1";
    const std::string strings = ",\"" + std::string(65536, 'x') + "\"";
    const struct {
        const char* what;
        int objects;
        int arrays;
        const std::string& filler;
    } shapes[] = {
        {"14 objects around arrays 483 deep", 14, 483, numbers},
        {"14 objects around arrays to the nesting limit", 14, 16, numbers},
        {"a flat array of two million numbers", 0, 1, numbers},
        {"14 objects around arrays of long strings", 14, 16, strings},
        {"objects to the nesting limit around long strings", 29, 1, strings},
        {"one object around long strings", 1, 1, strings},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const std::string body = answerOfObjectsAroundArrays(shape.objects, shape.arrays, shape.filler);
        BoundedChild child(
            [&body] {
                Weather_ListData sink;
                WeatherWebClient::acceptAnswer(body, sink);
                std::string kept;
                return sink.count() <= 100000 && (!sink.get("a", kept) || kept.size() <= body.size());
            },
            {20, 1024});
        ASSERT_TRUE(child.wait().succeeded()) << child.describe();
        // Its own CPU time, whatever else the machine does: the hostile shape took a minute.
        EXPECT_LT(child.cpuMs(), 10000) << child.describe();
        EXPECT_LT(child.peakGrowthMb(), 100) << child.describe();
    }
}

// An object's text is handed over at every level it lies under: an answer that would
// so hand its sink more than an answer may bring (4 MiB) is refused whole.
TEST(WeatherAnswer, AnswersThatWouldHandOverMoreThanTheyBringAreRefusedWhole)
{
    const std::string oneMiB(1024 * 1024, 'x');
    const struct {
        int objects;
        bool accepted;
    } cases[] = {{3, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objects);
        const std::string body = R"({"msg":"Sucess","data":{"tq":"new","a":)" + repeated(R"({"a":)", c.objects - 1)
            + '"' + oneMiB + '"' + repeated("}", c.objects - 1) + "}}";
        Weather_Base sink;
        std::string old = "old";
        sink.put(0, -1, "tq", old);
        EXPECT_EQ(WeatherWebClient::acceptAnswer(body, sink), c.accepted);
        EXPECT_EQ(valueOf(sink, "tq"), c.accepted ? "new" : "old");
    }
}

// Without libFuzzer, the weather answer target replays its checked-in corpus.
TEST(WeatherAnswerFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzWeatherAnswer);
}

TEST_F(WeatherWebClientTest, CityListPathsTakeUpToTwoKeys)
{
    answer("citylist/01", "[]");
    answer("citylist/01/0101", "[]");
    Weather_ListData sink;
    EXPECT_TRUE(client.cityList(&sink, "01"));
    EXPECT_TRUE(client.cityList(&sink, "01", "0101"));
    EXPECT_EQ(server.targets(), QStringList({target("citylist/01"), target("citylist/01/0101")}));
}

TEST_F(WeatherWebClientTest, PlaceKeysOtherThanLettersAndDigitsAreRefusedUnasked)
{
    Weather_ListData sink;
    for (const char* key : {"", "10/../x", "1&cityId=2", "北京", "1 2", "a%2F"})
        EXPECT_FALSE(client.forecast7d(&sink, key)) << key;
    EXPECT_FALSE(client.cityList(&sink, "01", "../x"));
    EXPECT_FALSE(client.observe(nullptr, "1"));
    EXPECT_TRUE(server.targets().isEmpty());
}

TEST_F(WeatherWebClientTest, AServiceThatNeverAnswersIsGivenUpAtTheTimeLimit)
{
    answer("observe?cityId=9", R"({"tq":"new"})");
    server.setSilent(true);
    client.setService(service(kSilentTimeoutMs));
    Weather_Base sink;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(client.observe(&sink, "9"));
    EXPECT_GE(timer.elapsed(), kSilentTimeoutMs - 50);
    EXPECT_LT(timer.elapsed(), hangDeadlineMs()) << "it waited as if there were no limit";
    EXPECT_EQ(valueOf(sink, "tq"), "<none>");
}

} // namespace

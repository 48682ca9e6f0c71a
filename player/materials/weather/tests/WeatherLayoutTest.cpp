/*
 * Checks what a weather material draws and where, by letting it draw on a canvas that records
 * texts, pictures and lines; one test paints for real to check the blending. Answers go straight
 * into the sinks, with no service or engine, then layout sets the mode and sizes and frame draws
 * once. In modes 0 and 1 a window too small for the content shows it page by page, so there the
 * number of frame calls matters. Expected places come from estimated text widths, where a wide
 * character counts as the text size and a narrow one as half of it.
 */
#include "weather/PainterCanvas.h"
#include "weather/WeatherFrame.h"
#include "weather/WeatherText.h"
#include "weather/tests/RecordingCanvas.h"
#include "weather/tests/WeatherAnswers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Texts = QStringList;

class WeatherLayoutTest : public ::testing::Test {
protected:
    WeatherLayoutTest() : item(new WeatherItem())
    {
        item->addRef();
        sinks.attach(*item);
        record().region = "北京";
    }
    // The item goes while the sinks whose addresses it holds still exist.
    ~WeatherLayoutTest() override { item->release(); }

    WeatherData& record() { return item->data(); }
    void layout(int mode, int width, int height, int size)
    {
        record().drawMode = mode;
        record().drawWidth = width;
        record().drawHeight = height;
        record().size = size;
    }
    // The texts of the next frame.
    Texts frame()
    {
        // Cleared first, so that the texts are those of one call; the call itself can move the
        // paging on.
        canvas.clear();
        item->drawLayout(canvas);
        return canvas.textList();
    }
    QPoint at(const QString& text) const { return canvas.find(text).at; }
    void expectPlaces(const std::vector<std::pair<QString, QPoint>>& places) const
    {
        for (const auto& [text, place] : places)
            EXPECT_EQ(at(text), place) << text.toStdString();
    }

    // Icon files of the given codes in both icon folders.
    void writeIcons(const QStringList& names, QSize size)
    {
        for (const char* folder : {"images/7040/", "images/weathericons/"}) {
            ASSERT_TRUE(QDir(icons.path()).mkpath(folder));
            for (const QString& name : names) {
                QImage icon(size, QImage::Format_ARGB32);
                // Half-transparent, so that compositing over black can be told from copying: it
                // gives red near 128.
                icon.fill(qRgba(255, 0, 0, 128));
                ASSERT_TRUE(icon.save(icons.path() + "/" + folder + name));
            }
        }
        item->setIconFolder(icons.path().toStdString() + "/");
    }

    WeatherItem* item;
    WeatherAnswers::Sinks sinks;
    RecordingCanvas canvas;
    QTemporaryDir icons;
};

// One day as mode 0 draws it after the place name: the date, then nine texts for the day and nine
// for the night. The blanks after 昼 and 夜 belong to the texts.
const Texts kRowItems = {"12月13日", "昼 ", "天气：", "晴",  "气温：", "8℃",    "风力：", "3级",  "风向：", "北风",
                         "夜 ",      "天气：", "多云", "气温：", "-3℃", "风力：", "2级",    "风向：", "南风"};

TEST_F(WeatherLayoutTest, RowThatFitsIsDrawnWholeAndCentredEveryFrame)
{
    WeatherAnswers::fill(sinks.forecast, WeatherAnswers::kForecast);
    layout(0, 2000, 100, 11);
    const Texts first = frame();
    EXPECT_EQ(first, Texts{"北京"} + kRowItems);
    const QString full = "北京" + buildDayLines(record(), item->sinks()).value(0);
    // The start comes from the estimate for the joined line, while the texts are then placed one
    // by one, 10 pixels after the estimated end of the one before. Both steps are repeated here.
    int x = 1000 - WeatherText::estimatedWidth(full, 11) / 2;
    for (const RecordingCanvas::Text& t : canvas.texts) {
        EXPECT_EQ(t.at, QPoint(x, 50)) << t.text.toStdString();
        x += WeatherText::estimatedWidth(t.text, 11) + 10;
    }
    EXPECT_EQ(frame(), first);
    EXPECT_FALSE(item->paging().pageContinues);
}

TEST_F(WeatherLayoutTest, RowNarrowerThanThePlaceNamePagesOneItemPerFrame)
{
    WeatherAnswers::fill(sinks.forecast, WeatherAnswers::kForecast);
    record().region = "北京市";
    // 北京市 is estimated at 3 × 20 = 60, more than the width of 50, which puts one text on a frame.
    layout(0, 50, 40, 20);
    const Texts items = Texts{"北京市"} + kRowItems;
    // A pass is an empty frame and then 20 texts; the second pass shows that the paging starts
    // over.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(frame(), Texts());
        EXPECT_EQ(item->paging().pageStep, "aa");
        for (const QString& expected : items) {
            ASSERT_EQ(frame(), Texts{expected}) << pass;
            EXPECT_EQ(at(expected), QPoint(0, 20));
        }
    }
}

TEST_F(WeatherLayoutTest, ListThatFitsKeepsEachRowInItsSlot)
{
    WeatherAnswers::fill(sinks.forecast, WeatherAnswers::kForecast);
    record().displayForage = false;
    layout(1, 200, 7 * 30, 20);
    const Texts expected = {"北京", "12月13日", "昼 ", "夜 ", "8℃", "-3℃", "3级", "2级", "北风", "南风"};
    EXPECT_EQ(frame(), expected);
    // Centre line 100; the date (est 80) sets the column width, so the right column is 40 further.
    EXPECT_EQ(at("北京"), QPoint(80, 0));
    // Half the estimate left of the centre line: 100 - 80 / 2 = 60 for the date, as 100 - 40 / 2 =
    // 80 for the place name.
    EXPECT_EQ(at("12月13日"), QPoint(60, 30));
    EXPECT_EQ(at("昼 "), QPoint(60, 60));
    EXPECT_EQ(at("夜 "), QPoint(100, 60));
    EXPECT_EQ(at("8℃"), QPoint(60, 120)); // slot 3 stays empty
    EXPECT_EQ(at("-3℃"), QPoint(100, 120));
    EXPECT_EQ(at("3级"), QPoint(60, 150));
    EXPECT_EQ(at("南风"), QPoint(100, 180));
    EXPECT_EQ(frame(), expected);
    EXPECT_EQ(item->paging().rowsThatFit, 7);
}

TEST_F(WeatherLayoutTest, ListOneRowHighShowsOneShownRowPerFrameFromTheTop)
{
    WeatherAnswers::fill(sinks.forecast, WeatherAnswers::kForecast);
    record().displayTempr = false;
    layout(1, 200, 30, 20);
    // When paging, a row switched off gets no frame at all, where a list that fits leaves a gap:
    // the temperatures are missing between weather and wind, and six rows follow the empty first
    // frame.
    const std::vector<Texts> pages = {
        {}, {"北京"}, {"12月13日"}, {"昼 ", "夜 "}, {"晴", "多云"}, {"3级", "2级"}, {"北风", "南风"}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const Texts& page : pages) {
            ASSERT_EQ(frame(), page) << pass;
            for (const RecordingCanvas::Text& t : canvas.texts)
                EXPECT_EQ(t.at.y(), 0) << t.text.toStdString();
        }
    }
}

TEST_F(WeatherLayoutTest, WeekWithoutForecastShowsLabelsAndDegreesOnly)
{
    layout(3, 700, 400, 20);
    const Texts texts = frame();
    EXPECT_EQ(texts.count("昼 "), 7);
    EXPECT_EQ(texts.count("夜 "), 7);
    EXPECT_EQ(texts.count("℃"), 14);
    EXPECT_EQ(texts.size(), 1 + 7 * 4);
    EXPECT_TRUE(canvas.pictures.empty());
    EXPECT_EQ(canvas.texts[0].text, "北京");
    // Two characters at the title's height of 36 are 72 wide, so the start is 350 - 36 = 314.
    EXPECT_EQ(canvas.texts[0].at, QPoint(314, 50));
    EXPECT_EQ(canvas.texts[0].fontHeight, 36);
}

TEST_F(WeatherLayoutTest, WeekOfThreeDaysFillsThreeColumns)
{
    WeatherAnswers::fill(sinks.forecast, WeatherAnswers::kForecast);
    writeIcons({"00_0.png", "01_1.png"}, {35, 20});
    layout(3, 700, 400, 20);
    const Texts texts = frame();
    EXPECT_EQ(texts.count("12月13日"), 3);
    EXPECT_EQ(texts.count("晴"), 3);
    EXPECT_EQ(texts.count("8℃"), 3);
    EXPECT_EQ(texts.count("℃"), 8); // days 4 to 7
    EXPECT_EQ(texts.count("南风"), 3);
    ASSERT_EQ(canvas.pictures.size(), 6u);
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(canvas.pictures[2 * day].target, QRect(day * 100, 130, 70, 40));
        // 700 / 7 gives columns 100 apart. The night icon starts 60 after the day icon, and both
        // are drawn at 70 × 40 although the files are 35 × 20.
        EXPECT_EQ(canvas.pictures[2 * day + 1].target, QRect(day * 100 + 60, 130, 70, 40));
    }
    // Day 1 column: date, weather texts, temperatures, wind forces and directions.
    const auto column = [&](int x) {
        std::vector<QPoint> places;
        for (const RecordingCanvas::Text& t : canvas.texts)
            if (t.at.x() == x)
                places.push_back(t.at);
        return places;
    };
    EXPECT_EQ(column(120), (std::vector<QPoint>{{120, 100}, {120, 190}, {120, 220}, {120, 250}, {120, 280}, {120, 310}}));
    // A column without forecast keeps its label at 190 and its ℃ at 250; nothing moves up.
    EXPECT_EQ(column(420), (std::vector<QPoint>{{420, 190}, {420, 250}}));
}

TEST_F(WeatherLayoutTest, CurrentConditionsInALargeWindow)
{
    WeatherAnswers::fill(sinks.observe, WeatherAnswers::kObserve);
    WeatherAnswers::fill(sinks.air, WeatherAnswers::kAir);
    writeIcons({"00_0.png"}, {120, 90});
    layout(2, 400, 400, 20);
    frame();
    EXPECT_EQ(canvas.find("北京").at, QPoint(20, 26));
    EXPECT_EQ(canvas.find("北京").fontHeight, 28);
    EXPECT_EQ(at("2026-12-13"), QPoint(96, 16));
    EXPECT_EQ(at("14:00 更新"), QPoint(96, 46));
    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0].target, QRect(0, 80, 120, 90));
    // Drawing derives this name from numtq and leaves it in the record: 00 becomes 00_0.png, and
    // no answer gives _0.png.
    EXPECT_EQ(record().iconName, "00_0.png");
    EXPECT_EQ(canvas.find("晴").at, QPoint(180, 150));
    EXPECT_EQ(canvas.find("晴").fontHeight, 36);
    // A value starts where its label's estimate ends: 200 + 3 × 20 = 260 for 6℃, and 300 + 60 =
    // 360 for 30%.
    expectPlaces({{"气温：", {200, 80}},
                  {"6℃", {260, 80}},
                  {"风力：", {200, 110}},
                  {"2级", {260, 110}},
                  {"湿度：", {300, 80}},
                  {"30%", {360, 80}},
                  {"北风", {360, 110}}});
    ASSERT_EQ(canvas.lines.size(), 2u);
    EXPECT_EQ(canvas.lines[0], std::make_pair(QPoint(86, 20), QPoint(86, 60)));
    EXPECT_EQ(canvas.lines[1], std::make_pair(QPoint(10, 200), QPoint(390, 200)));

    EXPECT_EQ(canvas.find("良").colour, WeatherFrame::kGradeColour);
    expectPlaces({{"空气质量", {20, 210}},
                  {"良", {20, 235}},
                  {"AQI: ", {120, 235}},
                  {"55", {170, 235}},
                  {"pm25：", {180, 235}},
                  {"40", {230, 235}},
                  {"级别：", {240, 235}},
                  {"二级", {300, 235}},
                  {"少数人应减少户外活动", {20, 260}},
                  {"一般人群可正常活动", {20, 285}}});
}

TEST_F(WeatherLayoutTest, CurrentConditionsInASmallWindowRightAlignTheValues)
{
    WeatherAnswers::fill(sinks.observe, WeatherAnswers::kObserve);
    // A smaller file than in the large window; both are drawn in their own size, unlike the icons
    // of the week.
    writeIcons({"00_0.png"}, {40, 30});
    layout(2, 300, 150, 11);
    frame();
    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0].target, QRect(0, 38, 40, 30));
    // 33 + 20 + 11 + 33 + 2 × 11 wide, against the right edge.
    EXPECT_EQ(at("气温："), QPoint(300 - 119, 30));
}

TEST_F(WeatherLayoutTest, CurrentConditionsWithoutAnswersShowLabelsOnly)
{
    layout(2, 400, 400, 20);
    EXPECT_EQ(frame(), (Texts{"北京", "气温：", "℃", "风力：", "湿度：", "%", "风向：", "空气质量", "级别："}));
    EXPECT_TRUE(canvas.pictures.empty());
    EXPECT_EQ(canvas.lines.size(), 2u);
    EXPECT_EQ(record().iconName, "_0.png");
}

TEST_F(WeatherLayoutTest, AdviceWrapsAtTheWindowWidthAndOddPollutantsAreLeftOut)
{
    const std::string health = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    WeatherAnswers::fill(sinks.air, R"({"aqi":"55","pollutant":"co","co":"9","level":"二级","health":")" + health +
                                        R"("})");
    layout(2, 240, 400, 20);
    frame();
    // 200 pixels at 20 a character: ten characters a line, a line step of 25.
    EXPECT_EQ(at("一二三四五六七八九十"), QPoint(20, 235));
    int lines = 0;
    // The advice repeats the same ten characters, so its three lines have equal texts and are told
    // apart by their places: 235, 260 and 285.
    for (const RecordingCanvas::Text& t : canvas.texts)
        if (t.text == "一二三四五六七八九十") {
            EXPECT_EQ(t.at, QPoint(20, 235 + 25 * lines));
            ++lines;
        }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(canvas.textList().count("9"), 0);
    EXPECT_EQ(at("AQI: "), QPoint(80, 210));
    EXPECT_EQ(at("级别："), QPoint(80 + 50 + (60 - 50 - 40), 210));
}

TEST_F(WeatherLayoutTest, LastUpdateIsShownOnlyAsADateAndATime)
{
    layout(2, 400, 400, 20);
    // Exactly two parts divided by blanks count as date and time; a run of blanks is one divider,
    // and one part or three parts show nothing.
    const struct {
        const char* lastUpdate;
        bool shown;
    } cases[] = {{"2026-12-13 14:00", true}, {"2026-12-13   14:00", true}, {"2026-12-13", false}, {"a b c", false}};
    for (const auto& c : cases) {
        // New sinks for each case, so that no earlier lastUpdate can be left over and shown.
        WeatherAnswers::Sinks fresh;
        fresh.attach(*item);
        WeatherAnswers::fill(fresh.observe, std::string(R"({"lastUpdate":")") + c.lastUpdate + "\"}");
        const Texts texts = frame();
        EXPECT_EQ(texts.contains("14:00 更新"), c.shown) << c.lastUpdate;
        EXPECT_EQ(texts.contains("c 更新"), false) << c.lastUpdate;
    }
    // The last fresh has gone out of scope while the item still points to it, so the fixture's
    // sinks have to be back before the item is used again.
    sinks.attach(*item);
}

TEST_F(WeatherLayoutTest, UnknownModeDrawsNothingAndIconsAreCompositedOverBlack)
{
    layout(7, 400, 400, 20);
    EXPECT_EQ(frame(), Texts());
    EXPECT_TRUE(canvas.pictures.empty());

    writeIcons({"00_0.png"}, {4, 4});
    WeatherAnswers::fill(sinks.observe, R"({"numtq":"00"})");
    layout(2, 400, 400, 20);
    QImage surface(400, 400, QImage::Format_RGB32);
    surface.fill(Qt::black);
    {
        // The canvas ends with this block, before the pixels are read.
        PainterCanvas painter(surface);
        item->drawLayout(painter);
    }
    // A point inside the 4 × 4 icon, whose corner is at 0, 80.
    const QRgb pixel = surface.pixel(1, 81);
    EXPECT_NEAR(qRed(pixel), 128, 1);
    EXPECT_EQ(qGreen(pixel), 0);
    EXPECT_EQ(qBlue(pixel), 0);
}

TEST(WeatherText, WrapsTwoByteAndOneByteCharactersWithoutCuttingOne)
{
    using WeatherText::wrapText;
    EXPECT_EQ(wrapText("", 100, 10), QStringList());
    EXPECT_EQ(wrapText("一二三", 20, 10), QStringList({"一二", "三"}));
    EXPECT_EQ(wrapText("abcde", 20, 10), QStringList({"abcd", "e"}));
    EXPECT_EQ(wrapText("a一二", 20, 10), QStringList({"a一", "二"}));
    // Narrower than one character: each still gets a line of its own, so the wrapping moves on.
    EXPECT_EQ(wrapText("一二", 5, 10), QStringList({"一", "二"}));
    // The emoji counts for more than 10, so neither neighbour fits beside it in 20, and its
    // surrogate pair stays whole.
    EXPECT_EQ(wrapText("一😀二", 20, 10), QStringList({"一", "😀", "二"}));
    // 2 × 10 for the wide characters and 2 × 5 for the narrow ones; the blank adds nothing.
    EXPECT_EQ(WeatherText::estimatedWidth("北京 ab", 10), 30);
}

} // namespace

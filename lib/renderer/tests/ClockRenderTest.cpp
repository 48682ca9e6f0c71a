#include "ClockTexts.h"
#include "LunarCalendar.h"
#include "RendererFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <ctime>

namespace {

constexpr int kSide = 512;

// Red, green and blue as the clock record takes them: red in the low byte.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// A clock record that shows 1 March 2024 at the given time (TZ is UTC in this
// binary), through the record's time difference from now.
ClockParam clockAt(int hour, int minute, int second)
{
    ClockParam param;
    param.areaWidth = kSide;
    param.areaHeight = kSide;
    ClockSettings& c = param.clock;
    const qint64 target = QDateTime(QDate(2024, 3, 1), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
    const qint64 offset = target - static_cast<qint64>(std::time(nullptr));
    const qint64 magnitude = std::llabs(offset);
    c.TimedifferenceForward = offset >= 0;
    c.TimedifferenceDays = static_cast<int>(magnitude / 86400);
    const qint64 rest = magnitude % 86400;
    c.TimedifferenceTime = QString::asprintf("%lld:%lld:%lld", rest / 3600, rest / 60 % 60, rest % 60).toStdString();
    // Only the dial and its hands: no numerals, no text lines.
    c.StaticTextDisplay = false;
    c.DateTxtDisplay = false;
    c.HourScaleShape = 0;
    c.HourPointerColor = kGreen;
    c.MinutePointerColor = kBlue;
    c.SecondPointerColor = kRed;
    return param;
}

RendererPtr renderClock(const ClockParam& param)
{
    RendererPtr renderer = makeRenderer();
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    renderer->SetClockParam(param);
    renderer->Start(0, 0, param.areaWidth, param.areaHeight);
    EXPECT_TRUE(renderer->HasGLContext());
    renderer->RenderFrame();
    return renderer;
}

// The pixel at a clock angle (degrees clockwise from twelve) and a radius in dial units.
QRgb pixelAt(const QImage& frame, double angle, double radius)
{
    const double a = angle * M_PI / 180;
    const double half = frame.width() / 2.0;
    const int x = static_cast<int>(std::floor(half + radius * half * std::sin(a)));
    const int y = static_cast<int>(std::floor(half - radius * half * std::cos(a)));
    return frame.pixel(x, y);
}

// One channel bright, the other two dark.
bool isColour(QRgb pixel, int colour)
{
    const int want[] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    const int got[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int i = 0; i < 3; ++i) {
        if (want[i] ? got[i] < 150 : got[i] > 100)
            return false;
    }
    return true;
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

double angleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

struct HandCase {
    int hour;
    int minute;
    int timeFormat;
};

class ClockHandsTest : public testing::TestWithParam<HandCase> {};

TEST_P(ClockHandsTest, HandsPointAtTheTime)
{
    const HandCase c = GetParam();
    ClockParam param = clockAt(c.hour, c.minute, 0);
    param.clock.TimeTxtFormat = c.timeFormat;
    RendererPtr renderer = renderClock(param);
    const CGLClock::LocalTime shown = renderer->clock().shownTime();
    ASSERT_EQ(shown.hour, c.hour);
    ASSERT_EQ(shown.minute, c.minute);
    // Seconds pass between setting the time and the frame (many under a sanitizer);
    // from :00 they cannot reach the next minute.
    ASSERT_LT(shown.second, 30);
    EXPECT_EQ(renderer->clock().timeText(),
              ClockTexts::timeText(c.timeFormat, shown.hour, shown.minute, shown.second));

    const double hourAngle = (shown.hour % 12) * 30 + shown.minute * 0.5 + shown.second / 120.0;
    const double minuteAngle = shown.minute * 6 + shown.second * 0.1;
    const double secondAngle = shown.second * 6;
    const QImage& frame = renderer->lastFrame();
    ASSERT_EQ(frame.size(), QSize(kSide, kSide));

    // Each hand where no later (upper) hand covers it, at a radius only it and longer ones reach.
    if (angleBetween(hourAngle, minuteAngle) > 10 && angleBetween(hourAngle, secondAngle) > 10) {
        EXPECT_TRUE(isColour(pixelAt(frame, hourAngle, 0.3), kGreen)) << std::hex << pixelAt(frame, hourAngle, 0.3);
    }
    if (angleBetween(minuteAngle, secondAngle) > 10) {
        EXPECT_TRUE(isColour(pixelAt(frame, minuteAngle, 0.6), kBlue)) << std::hex << pixelAt(frame, minuteAngle, 0.6);
    }
    EXPECT_TRUE(isColour(pixelAt(frame, secondAngle, 0.5), kRed)) << std::hex << pixelAt(frame, secondAngle, 0.5);

    // Nothing anywhere else inside the marks.
    for (double angle = 15; angle < 360; angle += 30) {
        if (angleBetween(angle, hourAngle) < 15 || angleBetween(angle, minuteAngle) < 15
            || angleBetween(angle, secondAngle) < 15)
            continue;
        for (double radius : {0.3, 0.6})
            EXPECT_TRUE(isBlack(pixelAt(frame, angle, radius))) << angle << " " << radius;
    }
}

INSTANTIATE_TEST_SUITE_P(Times, ClockHandsTest, testing::Values(
    HandCase{3, 0, 0}, HandCase{3, 0, 1}, HandCase{9, 30, 0}, HandCase{21, 30, 1},
    HandCase{12, 0, 0}, HandCase{12, 0, 1}, HandCase{0, 0, 0}));

TEST(ClockRenderTest, TextsFollowTheShownTime)
{
    ClockParam param = clockAt(12, 5, 9);
    param.clock.TimeTxtFormat = 0;
    param.clock.DateTxtFormat = 0;
    RendererPtr renderer = renderClock(param);
    const CGLClock& clock = renderer->clock();
    ASSERT_EQ(clock.shownTime().minute, 5);
    // A 12-hour clock shows the hour after noon as 00.
    EXPECT_TRUE(clock.timeText().startsWith(QStringLiteral("PM 00:05:"))) << clock.timeText().toStdString();
    EXPECT_EQ(clock.dateText(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(clock.weekdayText(), QStringLiteral("周五"));
    EXPECT_EQ(clock.lunarText(), QStringLiteral("龙(甲辰)年正月廿一"));
}

// Red pixels of a frame of the fixed text alone.
int redPixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            count += qRed(frame.pixel(x, y)) > 150 && qGreen(frame.pixel(x, y)) < 100;
    }
    return count;
}

TEST(ClockRenderTest, DefaultFixedTextDrawsItsChineseCharacters)
{
    ClockParam param;
    param.areaWidth = 256;
    param.areaHeight = 256;
    param.clock.ClockType = 1;  // the text lines alone
    param.clock.DateTxtDisplay = false;
    param.clock.StaticTextSize = 40;
    param.clock.StaticTextColor = kRed;
    RendererPtr beijing = renderClock(param);
    param.clock.StaticText = "北京时问";
    RendererPtr other = renderClock(param);
    // Glyphs that were missing would draw as the same empty boxes for both texts.
    EXPECT_GT(redPixels(beijing->lastFrame()), 500);
    EXPECT_NE(beijing->lastFrame(), other->lastFrame());
}

TEST(ClockRenderTest, TheFrameIsStretchedIntoTheHostPicture)
{
    ClockParam param = clockAt(3, 0, 0);
    QImage picture = filledPicture(kSide / 2, kSide / 2, qRgb(9, 9, 9));
    RendererPtr renderer = makeRenderer();
    renderer->SetTargetDC(&picture, kSide / 2, kSide / 2);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    renderer->SetClockParam(param);
    renderer->Start(0, 0, kSide, kSide);
    renderer->RenderFrame();
    EXPECT_EQ(picture.size(), QSize(kSide / 2, kSide / 2));
    EXPECT_TRUE(isColour(pixelAt(picture, 90, 0.3), kGreen));
    EXPECT_TRUE(isBlack(pixelAt(picture, 200, 0.3)));
}

// A clock with numerals and all its text lines, drawn into a host picture, at a
// time that stands still: the second this test began.
struct HostedClock {
    static std::int64_t stillTime()
    {
        static const std::int64_t began = CGLClock::systemTime();
        return began;
    }

    QImage picture = filledPicture(kSide, kSide, qRgb(9, 9, 9));
    RendererPtr renderer = RendererPtr(new OPENGLLIB_UTIL(&HostedClock::stillTime));

    explicit HostedClock(const ClockParam& param)
    {
        renderer->SetTargetDC(&picture, kSide, kSide);
        renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
        renderer->SetClockParam(param);
        renderer->Start(0, 0, kSide, kSide);
        EXPECT_TRUE(renderer->HasGLContext());
    }
    // The host's picture after one frame drawn over grey.
    QImage frame()
    {
        picture.fill(qRgb(9, 9, 9));
        renderer->RenderFrame();
        return picture.copy();
    }
    int second() const { return renderer->clock().shownTime().second; }
};

ClockParam fullClockAt(int hour, int minute, int second)
{
    ClockParam param = clockAt(hour, minute, second);
    param.clock.HourScaleShape = 2;
    param.clock.StaticTextDisplay = true;
    param.clock.DateTxtDisplay = true;
    param.clock.TimeTxtDisplay = true;
    param.clock.WeekTxtDisplay = true;
    param.clock.CHNCalendarTxtDisplay = true;
    return param;
}

TEST(ClockRenderTest, AFrameOfTheSameShownTimeShowsTheDrawnPictureAgain)
{
    const ClockParam param = fullClockAt(10, 8, 30);
    HostedClock kept(param);
    const QImage drawn = kept.frame();
    const QImage again = kept.frame();
    HostedClock fresh(param);
    const QImage other = fresh.frame();
    ASSERT_EQ(fresh.second(), kept.second());
    EXPECT_EQ(again, drawn);
    EXPECT_EQ(other, drawn);
    EXPECT_NE(drawn, filledPicture(kSide, kSide, qRgb(9, 9, 9)));
}

TEST(ClockRenderTest, NewSettingsDrawTheClockAnew)
{
    HostedClock clock(fullClockAt(10, 8, 30));
    const QImage ten = clock.frame();
    clock.renderer->SetClockParam(fullClockAt(3, 8, 30));
    const QImage three = clock.frame();
    EXPECT_NE(three, ten);
}

}  // namespace

/*
 * Checks the timer text from its parts up to a full play: reading the destination, splitting the
 * time left or gone by into fields, laying out the pieces, and drawing them in a window. The
 * layout tests pass both moments as texts through layoutAt, so they don't depend on the machine's
 * clock. The whole program runs in one fixed time zone, which the absolute seconds expected of
 * parseDestination need.
 */
#include "playback/tests/PlaybackFixture.h"
#include "records/TimingData.h"
#include "text/TextFont.h"
#include "text/TimerDestination.h"
#include "text/TimerFields.h"
#include "text/TimerLayout.h"
#include "text/TimingText.h"

#include <QFontMetrics>

#include <cstdlib>
#include <ctime>

namespace {

// China Standard Time, eight hours ahead of UTC and without daylight saving.
class LocalTime : public ::testing::Environment {
public:
    void SetUp() override
    {
        // POSIX counts the offset westwards, so the minus sign puts the zone east of UTC. The last
        // argument replaces a TZ already set, and tzset makes the C library take up the new value.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
};
// Registered while globals are initialised, so that SetUp runs before the first test. GoogleTest
// takes ownership of the object, which must not be deleted here.
const auto* const kLocalTime = ::testing::AddGlobalTestEnvironment(new LocalTime);

// Leaves the shown units, the centring and the colours at the record's own defaults; several tests
// below rely on these.
TimingData timerRecord(const std::string& destination, int dateStyle)
{
    TimingData r;
    r.fixedText = "距离";
    r.dest_time = destination;
    r.dateStyle = dateStyle;
    r.displayMulti = false;
    r.font = "DejaVu Sans";
    r.size = 16;
    return r;
}

QString joined(const TimerLayout& layout)
{
    QStringList texts;
    for (const TimerLayout::Piece& piece : layout.pieces())
        texts << piece.text;
    // The bars show where one piece ends and the next begins, so a wrong split fails even if the
    // whole text reads the same.
    return texts.join('|');
}

TimerLayout layoutAt(const TimingData& record, const std::string& now, QSize surface = QSize(400, 40))
{
    const std::optional<int64_t> destination = parseDestination(record.dest_time);
    const std::optional<int64_t> at = parseDestination(now);
    EXPECT_TRUE(at.has_value()) << now;
    std::optional<TimerFields> fields;
    // The difference is positive before the destination and negative after it. Without a
    // destination the fields stay empty and the layout gets a null pointer.
    if (destination)
        fields = TimerFields::updateFields(*destination - *at, record);
    const QFont font = makeTextFont(QString::fromStdString(record.font), record.size, false, false, false);
    // The pointer leads to a local of this function, so the layout must have finished with the
    // fields by the time it is returned.
    return TimerLayout(record, QString::fromStdString(record.fixedText), fields ? &*fields : nullptr, font, surface);
}

TEST(TimerDestination, ReadsLocalTimeAndRefusesMalformedTexts)
{
    // Lies past 2147483647, the last second a signed 32-bit time can hold.
    EXPECT_EQ(parseDestination("2039/01/01 00:00:00"), int64_t(2'177'424'000));
    EXPECT_EQ(parseDestination("1970/01/01 08:00:10"), int64_t(10));
    // One second before the epoch is a proper time, although -1 is also what mktime returns on
    // failure.
    EXPECT_EQ(parseDestination("1970/01/01 07:59:59"), int64_t(-1));
    EXPECT_EQ(parseDestination(""), std::nullopt);
    EXPECT_EQ(parseDestination("2024-05-01 10:00:00"), std::nullopt);
    EXPECT_EQ(parseDestination("2024/05/01"), std::nullopt);
}

TEST(TimerLayout, TextsForCountingDownAndUp)
{
    // A hidden larger unit is carried into the next one shown: 2 days and 2 hours give 50 hours,
    // and 2 h 1 min 30 s give 7290 when seconds stand alone. Smaller hidden units are dropped, so
    // the same span shows 2 when only hours are on. In style 1 colons part the hours, minutes and
    // seconds, and the last number has no unit.
    struct Case {
        const char* destination;
        const char* now;
        int dateStyle;
        bool days, hours, minutes, seconds;
        const char* expected;
    } cases[] = {
        {"2030/06/03 13:04:05", "2030/06/01 10:00:00", 0, true, true, true, true, "距离|2|天|3|小时|4|分钟|5|秒"},
        {"2030/06/03 13:04:05", "2030/06/01 10:00:00", 1, true, true, true, true, "距离|2|天|3|:|4|:|5"},
        {"2030/06/03 12:00:00", "2030/06/01 10:00:00", 0, false, true, true, true, "距离|50|小时|0|分钟|0|秒"},
        // 90 seconds after the destination: counting up.
        {"2030/06/01 10:00:00", "2030/06/01 10:01:30", 0, true, true, true, true, "距离|0|天|0|小时|1|分钟|30|秒"},
        {"2001/01/01 00:00:00", "2030/01/01 00:00:00", 1, true, false, false, false, "距离|10592|天"},
        // Beyond 2038, both ways.
        {"2040/02/29 12:00:00", "2039/12/31 12:00:00", 1, true, true, true, true, "距离|60|天|0|:|0|:|0"},
        {"2039/12/31 12:00:00", "2040/02/29 12:00:01", 1, true, true, true, true, "距离|60|天|0|:|0|:|1"},
        {"2030/06/01 10:00:00", "2030/06/01 09:58:30", 1, false, false, true, true, "距离|1|:|30"},
        {"2030/06/01 10:00:00", "2030/06/01 07:58:30", 1, false, true, false, false, "距离|2"},
        {"2030/06/01 10:00:00", "2030/06/01 07:58:30", 1, false, false, false, true, "距离|7290"},
        // No destination: the fixed text alone.
        {"", "2030/06/01 07:58:30", 0, true, true, true, true, "距离"},
    };
    for (const Case& c : cases) {
        TimingData record = timerRecord(c.destination, c.dateStyle);
        record.displayDay = c.days;
        record.displayHour = c.hours;
        record.displayMinute = c.minutes;
        record.displaySecond = c.seconds;
        EXPECT_EQ(joined(layoutAt(record, c.now)), QString::fromUtf8(c.expected)) << c.destination << " at " << c.now;
    }
}

TEST(TimerLayout, PiecesFollowEachOtherInTheirColours)
{
    TimingData record = timerRecord("2030/06/03 13:04:05", 0);
    record.center = false;
    record.leftx = 8;
    const TimerLayout layout = layoutAt(record, "2030/06/01 10:00:00");
    const std::vector<TimerLayout::Piece>& pieces = layout.pieces();
    // Stops the test on a wrong count, since the loop below indexes the nine colours by piece.
    ASSERT_EQ(pieces.size(), 9u);
    // The record sets no colours, so these are its defaults. The fixed text and the units take the
    // font's colour, and each number has its own.
    const QRgb font = 0xFF0000, day = 0xFFFFFF, hour = 0x00FF00, minute = 0x0000FF, second = 0xFFFF00;
    const std::vector<QRgb> colours{font, day, font, hour, font, minute, font, second, font};
    const QFontMetrics metrics(makeTextFont("DejaVu Sans", 16, false, false, false));
    int x = 8;
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].colour, colours[i]) << i;
        EXPECT_EQ(pieces[i].topLeft.x(), x) << i;
        EXPECT_EQ(pieces[i].topLeft.y(), pieces[0].topLeft.y()) << i;
        // Each piece must start where the advance of the one before ends, so x finishes at the
        // left edge plus the full width.
        x += metrics.horizontalAdvance(pieces[i].text);
    }
    EXPECT_EQ(layout.width(), x - 8);
}

TEST(TimerLayout, SeparateLinesShareTheHeightEvenly)
{
    TimingData record = timerRecord("2030/06/03 13:04:05", 1);
    record.displayMulti = true;
    record.center = false;
    record.leftx = 8;
    const TimerLayout layout = layoutAt(record, "2030/06/01 10:00:00", QSize(300, 100));
    const int h = QFontMetrics(makeTextFont("DejaVu Sans", 16, false, false, false)).size(0, "天").height();
    // Three lines leave four equal gaps, counting those above and below. With a line height of 19
    // the gap is 43 / 4 = 10, and the tops are 10, 39 and 68.
    const int gap = (100 - 3 * h) / 4;
    std::vector<int> tops;
    for (const TimerLayout::Piece& piece : layout.pieces()) {
        // Only the first piece of a line is looked at; the later ones share its top and stand
        // further right.
        if (!tops.empty() && piece.topLeft.y() == tops.back())
            continue;
        tops.push_back(piece.topLeft.y());
        EXPECT_EQ(piece.topLeft.x(), 8) << "every line starts at the left edge";
    }
    EXPECT_EQ(tops, (std::vector<int>{gap, 2 * gap + h, 3 * gap + 2 * h}));
}

TEST(TimerLayout, CentredTextStandsInTheMiddle)
{
    TimingData record = timerRecord("2030/06/03 13:04:05", 0);
    const TimerLayout layout = layoutAt(record, "2030/06/01 10:00:00", QSize(400, 40));
    EXPECT_EQ(layout.pieces().front().topLeft.x(), (400 - layout.width()) / 2);
}

class TimerPlay : public PlaybackFixture {};

TEST_F(TimerPlay, DrawsFromTheEnginesClockAndEndsAfterItsPlayTime)
{
    clock.setCalendarSeconds(*parseDestination("2030/06/01 10:00:00"));
    TimingData record = timerRecord("2030/06/01 10:00:05", 0);
    // With the fixed text and the other units gone, the number of seconds is what should bring its
    // colour into the frame.
    record.fixedText.clear();
    record.displayDay = false;
    record.displayHour = false;
    record.displayMinute = false;
    record.secondColor = 0x00FFFF;
    // Large bold strokes have pixels the glyph covers fully; antialiased edges are blended with
    // the background and would not match the colour exactly.
    record.size = 30;
    record.bold = true;
    // Shorter than the five seconds to the destination, so it is the play time and not the
    // countdown that ends the material.
    record.AnimationTime = 2;
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 200, 40});
    auto* timer = new TimingText();
    timer->data() = record;
    window->addMaterial(timer);
    // Gives the window something to move on to, long enough to be still playing at the last check.
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(100);
    bool secondColour = false;
    const QImage frame = sink.last();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            secondColour = secondColour || (frame.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
    EXPECT_TRUE(secondColour);
    // Brings the play to 2000 ms, where the timer must still be current; the next 150 ms leave
    // room for the change.
    run(1900);
    EXPECT_EQ(window->currentMaterial(), timer);
    run(150);
    EXPECT_EQ(window->currentMaterial(), after);
}

} // namespace

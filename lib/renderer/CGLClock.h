#pragma once

#include "ClockParam.h"
#include "ClockPlayTimer.h"
#include "GlyphTextCache.h"

#include <QString>

#include <cstdint>
#include <functional>

// The clock of a renderer object (material kind 15): an analogue dial with marks,
// numerals and three hands, and up to five text lines (a fixed text, the date, the
// weekday, the time and the lunar date), or the lines alone. Lengths are in dial
// units: radius 1 around the centre of the largest square in the viewport. Each
// frame reads the time (plus the set offset), advances the play timer and draws
// with the GL context that the caller made current.
class CGLClock {
public:
    struct Colour {
        float red = 0;
        float green = 0;
        float blue = 0;
    };
    struct TextLine {
        bool shown = false;
        QString text;
        float y = 100;
        float size = 10;
        Colour colour{1, 1, 1};
        QString font = QStringLiteral("Arail");
        int format = 0;
        bool bold = false;
        bool italic = false;
    };
    struct Marks {
        float width;
        float height;
        Colour colour;
        int shape;
    };
    struct Hand {
        float width;
        float length;
        Colour colour;
    };
    struct LocalTime {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        bool operator==(const LocalTime& other) const;
    };
    // Seconds since 1970, like the C library's time.
    using TimeSource = std::function<std::int64_t()>;

    explicit CGLClock(ClockPlayTimer::TickSource ticks = ClockPlayTimer::systemTicks,
                      TimeSource now = systemTime);

    // Takes a clock record whose colours have red in the low byte; restarts the play timer.
    void setParam(const ClockParam& param);
    // One period of 1000 ms from now, not finished.
    void resetPlayTimer() { playTimer_.reset(1, 1000); }
    void setViewport(int width, int height);

    // One frame is an advance, then its drawing. The time and the play timer of a
    // frame: the play time runs on even when a frame cannot be drawn.
    void advance();
    // The drawing of the time the last advance read (GL context current).
    void draw();
    // Whether draw would draw the very picture it drew last: the same time, settings
    // and viewport. The hands and the texts follow the shown time alone.
    bool drawsLastPicture() const;
    bool finished() const { return playTimer_.finished(); }

    // The time the last frame showed, and the texts of its lines.
    const LocalTime& shownTime() const { return time_; }
    QString dateText() const;
    QString timeText() const;
    QString weekdayText() const;
    QString lunarText() const;
    std::int64_t timeOffset() const { return timeOffset_; }

    static std::int64_t systemTime();

private:
    void drawDial();
    void drawMarks(const Marks& marks, int count, bool skipHours, float kx, float ky);
    void drawNumerals();
    void drawHands();
    void drawTextLines();
    void drawTextLine(const QString& text, const TextLine& style);

    TimeSource now_;
    int areaWidth_ = 1000;
    int areaHeight_ = 1000;
    int viewportWidth_ = 1000;
    int viewportHeight_ = 1000;
    int clockType_ = 0;
    std::int64_t timeOffset_ = 0;
    TextLine fixedText_;
    int dialShape_ = 0;
    Marks hourMarks_{0.03f, 0.1f, {0, 1, 0}, 0};
    Marks minuteMarks_{0.01f, 0.08f, {1, 1, 0}, 0};
    Hand hourHand_{0.06f, 0.5f, {1, 1, 1}};
    Hand minuteHand_{0.04f, 0.7f, {0, 0, 1}};
    Hand secondHand_{0.02f, 0.9f, {1, 0, 0}};
    TextLine dateLine_;
    TextLine lunarLine_;
    TextLine weekdayLine_;
    TextLine timeLine_;
    bool singleLine_ = false;
    float radius_ = 1.0f;
    LocalTime time_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    ClockPlayTimer playTimer_;
    GlyphTextCache glyphTexts_;
    // What the last draw showed; nothing after new settings.
    bool drawn_ = false;
    LocalTime drawnTime_;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
};

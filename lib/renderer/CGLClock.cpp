/*
 * Turns a clock record into dial-unit settings and draws the clock with fixed-function OpenGL.
 * setParam stores the settings, advance puts the shifted local time into time_, and draw and the
 * text getters read only that, so a frame needs advance before draw. draw also sets scaleX_ and
 * scaleY_, which the dial code uses to undo or adapt the scaling. At its end it records the time
 * and viewport it drew, and drawsLastPicture compares these with the current ones.
 */
#include "CGLClock.h"

#include "ClockTexts.h"
#include "LunarCalendar.h"
#include "MathConstants.h"

#include <GL/glew.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <tuple>
#include <utility>

namespace {

// The record's colours have red in the low byte.
CGLClock::Colour colourOf(int value)
{
    // 0x0000FF gives pure red and 0xFF0000 pure blue; bits above the low 24 are ignored.
    return {(value & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f};
}

CGLClock::TextLine lineOf(bool shown, const std::string& text, int y, int size, int colour,
                          const std::string& font, bool bold, bool italic, int format = 0)
{
    CGLClock::TextLine line;
    line.shown = shown;
    line.text = QString::fromStdString(text);
    // Positions come in hundredths of the dial radius: 60 becomes 0.6. A size of 10 becomes a
    // glyph scale of 0.18.
    line.y = y * 0.01f;
    line.size = size * 0.018f;
    line.colour = colourOf(colour);
    line.font = QString::fromStdString(font);
    line.bold = bold;
    line.italic = italic;
    line.format = format;
    return line;
}

void setColour(const CGLClock::Colour& colour)
{
    glColor3f(colour.red, colour.green, colour.blue);
}

// Where a mark at clock angle theta (degrees clockwise from twelve) moves to lie on
// the edge of the unit square instead of the circle of radius r.
QPointF squareEdgeOffset(float theta, float r)
{
    // Turns the clockwise angle from twelve into the counter-clockwise angle from the x axis that
    // the trigonometry needs: 0 becomes 450 degrees, the same direction as 90.
    const float phi = (360.0f - theta + 90.0f) * kPi / 180.0f;
    QPointF edge;
    // The top and bottom sides divide by the tangent and the left and right sides multiply by it,
    // which keeps each branch away from the angles where its own formula would blow up. At 45
    // degrees the point is the corner (1, 1).
    if (theta <= 45.0f || theta >= 315.0f)
        edge = QPointF(1.0 / std::tan(phi), 1.0);
    else if (theta <= 135.0f)
        edge = QPointF(1.0, std::tan(phi));
    else if (theta <= 225.0f)
        edge = QPointF(-1.0 / std::tan(phi), -1.0);
    else
        edge = QPointF(-1.0, -std::tan(phi));
    // Only the difference from the circle point is returned, because the callers still move out by
    // the radius themselves. For r = 1 it is about (0.29, 0.29) at 45 degrees and practically zero
    // at 0 and 90.
    return edge - QPointF(r * std::cos(phi), r * std::sin(phi));
}

const char* const kRomanNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

}  // namespace

CGLClock::CGLClock(ClockPlayTimer::TickSource ticks, TimeSource now)
    : now_(std::move(now)), playTimer_(std::move(ticks))
{
    fixedText_.shown = true;
    fixedText_.text = QStringLiteral("北京时间");
    fixedText_.y = 60.0f;
    fixedText_.size = 12.0f;
    fixedText_.colour = {1, 0, 0};
    fixedText_.font = QStringLiteral("微软雅黑");
    timeLine_.format = 1;
}

// drawsLastPicture relies on this, so a field missing here would let an outdated picture pass as
// current.
bool CGLClock::LocalTime::operator==(const LocalTime& other) const
{
    return std::tie(year, month, day, hour, minute, second)
        == std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

std::int64_t CGLClock::systemTime()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

void CGLClock::setParam(const ClockParam& param)
{
    const ClockSettings& s = param.clock;
    areaWidth_ = param.areaWidth;
    areaHeight_ = param.areaHeight;
    clockType_ = s.ClockType;
    timeOffset_ = ClockTexts::timeOffsetSeconds(s.TimedifferenceDays, s.TimedifferenceTime,
                                                s.TimedifferenceForward);
    fixedText_ = lineOf(s.StaticTextDisplay, s.StaticText, s.StaticTextDisplayY, s.StaticTextSize,
                        s.StaticTextColor, s.StaticTextFont, s.StaticTextBold, s.StaticTextItalic);
    dialShape_ = s.shape;
    // A width of 6 becomes 0.03 and a height of 20 becomes 0.1, the sizes hourMarks_ starts with.
    hourMarks_ = {s.HourScaleWidth * 0.005f, s.HourScaleHeight * 0.005f, colourOf(s.HourScaleColor),
                  s.HourScaleShape};
    minuteMarks_ = {s.MinuteScaleWidth * 0.005f, s.MinuteScaleHeight * 0.005f,
                    colourOf(s.MinuteScaleColor), s.MinuteScaleShape};
    // The hands take only their colours from the record; their widths and lengths keep the values
    // set in the class.
    hourHand_.colour = colourOf(s.HourPointerColor);
    minuteHand_.colour = colourOf(s.MinutePointerColor);
    secondHand_.colour = colourOf(s.SecondPointerColor);
    // The text stays empty here because drawTextLines makes it from the shown time on each draw.
    dateLine_ = lineOf(s.DateTxtDisplay, {}, s.DateTxtDisplayY, s.DateTxtSize, s.DateTxtColor,
                       s.DateTxtFont, s.DateTxtBold, s.DateTxtItalic, s.DateTxtFormat);
    lunarLine_ = lineOf(s.CHNCalendarTxtDisplay, {}, s.CHNCalendarTxtDisplayY, s.CHNCalendarTxtSize,
                        s.CHNCalendarTxtColor, s.CHNCalendarTxtFont, s.CHNCalendarTxtBold,
                        s.CHNCalendarTxtItalic);
    weekdayLine_ = lineOf(s.WeekTxtDisplay, {}, s.WeekTxtDisplayY, s.WeekTxTSize, s.WeekTxtColor,
                          s.WeekTxtFont, s.WeekTxtBold, s.WeekTxtItalic);
    timeLine_ = lineOf(s.TimeTxtDisplay, {}, s.TimeTxtDisplayY, s.TimeTxTSize, s.TimeTxtColor,
                       s.TimeTxtFont, s.TimeTxtBold, s.TimeTxtItalic, s.TimeTxtFormat);
    singleLine_ = s.SingleLine;
    playTimer_.reset(s.Times, s.AnimationTime);
    // Without this, new settings that arrive within the same second would not count as a new
    // picture.
    drawn_ = false;
}

// A new size needs no reset of drawn_, since drawsLastPicture compares the sizes as well.
void CGLClock::setViewport(int width, int height)
{
    viewportWidth_ = width;
    viewportHeight_ = height;
}

QString CGLClock::dateText() const
{
    return ClockTexts::dateText(dateLine_.format, time_.year, time_.month, time_.day);
}

QString CGLClock::timeText() const
{
    return ClockTexts::timeText(timeLine_.format, time_.hour, time_.minute, time_.second);
}

QString CGLClock::weekdayText() const
{
    return ClockTexts::weekdayText(time_.year, time_.month, time_.day);
}

QString CGLClock::lunarText() const
{
    return LunarCalendar::lunarDateText(time_.year, time_.month, time_.day);
}

void CGLClock::advance()
{
    // The offset is added before the split into fields, so it carries into the date: 23:30 plus
    // 3600 seconds shows 00:30 of the next day, and the weekday and lunar texts follow.
    const std::time_t shown = static_cast<std::time_t>(now_() + timeOffset_);
    std::tm local{};
    localtime_r(&shown, &local);
    // The C library counts years from 1900 and months from 0, so 125 and 0 become January 2025.
    time_ = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    playTimer_.advance();
}

bool CGLClock::drawsLastPicture() const
{
    return drawn_ && drawnTime_ == time_ && drawnWidth_ == viewportWidth_ && drawnHeight_ == viewportHeight_;
}

void CGLClock::draw()
{
    // Leaves before the divisions below and before anything is pushed, so the GL stacks stay
    // balanced and the record of the last picture is unchanged.
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const float side = static_cast<float>(std::min(viewportWidth_, viewportHeight_));
    // Shrinks the longer direction so that a dial unit has the same pixel length both ways. For
    // 1920 by 1080 the factors are 0.5625 and 1.
    scaleX_ = side / viewportWidth_;
    scaleY_ = side / viewportHeight_;
    glScalef(scaleX_, scaleY_, 1);
    // With other clock types nothing is drawn, yet the frame is still recorded as drawn below.
    if (clockType_ == 0) {
        drawDial();
        drawHands();
        drawTextLines();
    } else if (clockType_ == 1) {
        drawTextLines();
    }
    // The matrix is popped first, while the modelview stack is still the current one; popping the
    // attributes brings back the caller's matrix mode.
    glPopMatrix();
    glPopAttrib();
    glyphTexts_.endPicture();
    drawn_ = true;
    drawnTime_ = time_;
    drawnWidth_ = viewportWidth_;
    drawnHeight_ = viewportHeight_;
}

void CGLClock::drawDial()
{
    // Shape 0 is a circle, 1 a circle stretched to the viewport, 2 a square and 3 a square
    // stretched to the viewport.
    if (dialShape_ < 0 || dialShape_ > 3)
        return;
    const bool stretched = dialShape_ == 1 || dialShape_ == 3;
    const bool square = dialShape_ == 2 || dialShape_ == 3;
    glPushMatrix();
    // Cancels the scaling done in draw, so the dial reaches all viewport edges. The matrix is
    // popped at the end, which keeps the hands and texts unstretched.
    if (stretched)
        glScalef(1 / scaleX_, 1 / scaleY_, 1);
    const float kx = square ? scaleX_ : 1.0f;
    const float ky = square ? scaleY_ : 1.0f;
    drawMarks(hourMarks_, 12, false, kx, ky);
    // Every fifth minute mark is left out because an hour position lies there, leaving 48 of 60.
    drawMarks(minuteMarks_, 60, true, kx, ky);
    if (hourMarks_.shape == 2 || hourMarks_.shape == 3)
        drawNumerals();
    glPopMatrix();
}

void CGLClock::drawMarks(const Marks& marks, int count, bool skipHours, float kx, float ky)
{
    // Shapes 0, 2 and 3 draw bars and 1 draws ellipses; 2 and 3 also make drawDial add numerals.
    // Other values draw no marks.
    const bool bars = marks.shape == 0 || marks.shape == 2 || marks.shape == 3;
    if (!bars && marks.shape != 1)
        return;
    const bool square = dialShape_ == 2 || dialShape_ == 3;
    const float w = marks.width * 0.5f * kx;
    const float l = marks.height * ky;
    const float h = marks.height * 0.5f * ky;
    setColour(marks.colour);
    for (int i = 0; i < count; ++i) {
        if (skipHours && i % 5 == 0)
            continue;
        const float theta = i * 360.0f / count;
        const QPointF offset = square ? squareEdgeOffset(theta, radius_) : QPointF();
        glPushMatrix();
        // GL applies these to the vertices in reverse: out to the radius, clockwise by theta, then
        // onto the square's edge. The edge offset is in unrotated axes, so it has to stay ahead of
        // the rotation.
        glTranslatef(offset.x(), offset.y(), 0);
        glRotatef(-theta, 0, 0, 1);
        glTranslatef(0, radius_, 0);
        if (bars) {
            glBegin(GL_QUADS);
            // The bar reaches inwards from the rim, and w is half its width.
            glVertex2f(-w, -l);
            glVertex2f(w, -l);
            glVertex2f(w, 0);
            glVertex2f(-w, 0);
            glEnd();
        } else {
            // Moves the centre in by half the height, so the outer end touches the rim.
            glTranslatef(0, -h, 0);
            glBegin(GL_POLYGON);
            for (int k = 0; k < 20; ++k) {
                const float a = k * 18.0f * kPi / 180.0f;
                glVertex2f(radius_ * w * std::cos(a), radius_ * h * std::sin(a));
            }
            glEnd();
        }
        glPopMatrix();
    }
}

void CGLClock::drawNumerals()
{
    const bool decimal = hourMarks_.shape == 2;
    const bool square = dialShape_ == 2 || dialShape_ == 3;
    setColour(hourMarks_.colour);
    for (int i = 1; i <= 12; ++i) {
        const float theta = i * 30.0f;
        const QString text = decimal ? QString::number(i) : QString::fromLatin1(kRomanNumerals[i - 1]);
        // Numerals borrow the fixed text's font and are bold whatever that line's own style says.
        const GlyphText& glyphs = glyphTexts_.text(text, fixedText_.font, true, false);
        const QPointF offset = square ? squareEdgeOffset(theta, radius_) : QPointF();
        glPushMatrix();
        glTranslatef(offset.x(), offset.y(), 0);
        glRotatef(-theta, 0, 0, 1);
        // Leaves a gap of 0.1 inside the marks: with a mark height of 0.1 the numeral's origin
        // sits at 0.8.
        glTranslatef(0, radius_ - hourMarks_.height - 0.1f, 0);
        glScalef(0.1f, 0.1f, 0.1f);
        // Turns decimal numerals upright again; Roman ones stay turned with the dial. The centring
        // below comes after this, so it works along the text's own direction.
        if (decimal)
            glRotatef(theta, 0, 0, 1);
        glTranslatef(-glyphs.metrics().width * 0.5f, 0, 0);
        glyphs.draw();
        glPopMatrix();
    }
}

void CGLClock::drawHands()
{
    const float hour = static_cast<float>(time_.hour);
    const float minute = static_cast<float>(time_.minute);
    const float second = static_cast<float>(time_.second);
    // Angles are negative because GL turns counter-clockwise. At 3:30:00 the hour hand gets -90 -
    // 15 = -105 degrees. Hours past twelve need no wrapping, as 15 gives -450, the same direction
    // as 3.
    const std::pair<const Hand*, float> hands[] = {
        {&hourHand_, -(hour / 12 * 360) - (minute / 12 * 360 / 60)},
        {&minuteHand_, -(minute / 60 * 360) - (second / 60 * 360 / 60)},
        {&secondHand_, -(second / 60 * 360)},
    };
    glPushMatrix();
    for (const auto& [hand, angle] : hands) {
        // This lies outside the inner push, so the steps add up: the hands sit at depths 0.01,
        // 0.02 and 0.03, and the hub at 0.04.
        glTranslatef(0, 0, 0.01f);
        setColour(hand->colour);
        glPushMatrix();
        glRotatef(angle, 0, 0, 1);
        const float b = hand->width;
        const float length = hand->length;
        glBegin(GL_POLYGON);
        // The outline is widest at the pivot, has a tail of a tenth of the length and narrows to a
        // fifth of the width at the tip. It must stay convex for GL_POLYGON.
        glVertex2f(-b / 2, 0);
        glVertex2f(0, -length / 10);
        glVertex2f(b / 2, 0);
        glVertex2f(b / 10, length);
        glVertex2f(-b / 10, length);
        glEnd();
        glPopMatrix();
    }
    glTranslatef(0, 0, 0.01f);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_POLYGON);
    for (int k = 0; k < 36; ++k) {
        const float a = k * 10.0f * kPi / 180.0f;
        glVertex2f(0.01f * std::cos(a), 0.01f * std::sin(a));
    }
    glEnd();
    glPopMatrix();
}

void CGLClock::drawTextLines()
{
    // This order is also the order of the parts in the single line.
    const std::pair<const TextLine*, QString> lines[] = {
        {&dateLine_, dateText()},
        {&weekdayLine_, weekdayText()},
        {&timeLine_, timeText()},
        {&lunarLine_, lunarText()},
    };
    if (!singleLine_) {
        if (fixedText_.shown && !fixedText_.text.isEmpty())
            drawTextLine(fixedText_.text, fixedText_);
        for (const auto& [line, text] : lines) {
            if (line->shown)
                drawTextLine(text, *line);
        }
        return;
    }
    QStringList parts;
    if (fixedText_.shown && !fixedText_.text.isEmpty())
        parts << fixedText_.text;
    for (const auto& [line, text] : lines) {
        if (line->shown)
            parts << text;
    }
    // The joined line takes position, font and colour from the fixed text, even when that text is
    // hidden. With no parts the string is empty and drawTextLine returns at once.
    drawTextLine(parts.join(QStringLiteral("   ")), fixedText_);
}

void CGLClock::drawTextLine(const QString& text, const TextLine& style)
{
    if (text.isEmpty())
        return;
    const GlyphText& glyphs = glyphTexts_.text(text, style.font, style.bold, style.italic);
    const GlyphText::Metrics m = glyphs.metrics();
    glPushMatrix();
    setColour(style.colour);
    // The position counts down from the top of the dial. With y 0.6, size 0.18 and centreY 0.5 the
    // origin lands at 1 - 0.6 - 0.18 = 0.22.
    glTranslatef(0, radius_ - style.y - m.centreY * 2 * style.size, 0);
    glScalef(style.size, style.size, style.size);
    // Comes after the scaling because the width is in unscaled glyph units.
    glTranslatef(-m.width * 0.5f, 0, 0);
    glyphs.draw();
    glPopMatrix();
}

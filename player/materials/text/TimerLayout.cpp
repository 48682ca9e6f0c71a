/*
 * Builds a timer's text as one to three lines of coloured pieces, then measures them and gives
 * each piece its top left corner. addDays and addTime append pieces with an empty point. The
 * constructor fills in the points only once all the lines exist, because their number sets the
 * vertical gaps and the widest one sets the common left edge.
 */
#include "text/TimerLayout.h"

#include "records/TimingData.h"
#include "text/ColourMode.h"
#include "text/TimerFields.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const QString kDaySign = QStringLiteral("天");

using Line = std::vector<TimerLayout::Piece>;

void addDays(Line& line, const TimerFields& fields, const TimingData& record)
{
    line.push_back({fields.days, ColourMode::storedColour(record.dayColor), QPoint()});
    line.push_back({kDaySign, ColourMode::storedColour(record.fontColor), QPoint()});
}

// Hours, minutes and seconds, each in its colour, followed by its unit word, or
// joined by colons where a smaller unit follows.
void addTime(Line& line, const TimerFields& fields, const TimingData& record)
{
    const QRgb words = ColourMode::storedColour(record.fontColor);
    // Style 0 writes unit words; every other value joins the numbers with colons.
    const bool useWords = record.dateStyle == 0;
    if (record.displayHour) {
        line.push_back({fields.hours, ColourMode::storedColour(record.hourColor), QPoint()});
        // The colon looks at both smaller units, so hours and seconds without minutes still read
        // "5:30", and hours alone end without a colon.
        if (useWords)
            line.push_back({QStringLiteral("小时"), words, QPoint()});
        else if (record.displayMinute || record.displaySecond)
            line.push_back({QStringLiteral(":"), words, QPoint()});
    }
    if (record.displayMinute) {
        line.push_back({fields.minutes, ColourMode::storedColour(record.minuteColor), QPoint()});
        if (useWords)
            line.push_back({QStringLiteral("分钟"), words, QPoint()});
        else if (record.displaySecond)
            line.push_back({QStringLiteral(":"), words, QPoint()});
    }
    if (record.displaySecond) {
        line.push_back({fields.seconds, ColourMode::storedColour(record.secondColor), QPoint()});
        if (useWords)
            line.push_back({QStringLiteral("秒"), words, QPoint()});
    }
}

int lineWidth(const Line& line, const QFontMetrics& metrics)
{
    int width = 0;
    for (const TimerLayout::Piece& piece : line)
        width += metrics.horizontalAdvance(piece.text);
    return width;
}

} // namespace

TimerLayout::TimerLayout(const TimingData& record, const QString& fixedText, const TimerFields* fields,
                         const QFont& font, QSize surface)
{
    const QFontMetrics metrics(font);
    const bool showDays = fields && record.displayDay;
    // With null fields both flags are false, which keeps the dereferences below from being
    // reached.
    const bool showTime = fields && (record.displayHour || record.displayMinute || record.displaySecond);
    std::vector<Line> lines(1);
    lines[0].push_back({fixedText, ColourMode::storedColour(record.fontColor), QPoint()});
    if (showDays) {
        // Without displayMulti no line is added, so back() is still the fixed text's line and the
        // days follow on directly.
        if (record.displayMulti)
            lines.emplace_back();
        addDays(lines.back(), *fields, record);
    }
    if (showTime) {
        if (record.displayMulti)
            lines.emplace_back();
        addTime(lines.back(), *fields, record);
    }

    // Every line is as high as the day sign.
    const int h = metrics.size(0, kDaySign).height();
    const int w = surface.width();
    const int c = static_cast<int>(lines.size());
    // The free height is shared among the gaps above, between and below the lines. Three lines of
    // 20 on a surface 100 high leave 40 / 4 = 10, so the tops are 10, 40 and 70. Lines that do not
    // fit make the gap negative and overlap.
    const int gap = (surface.height() - c * h) / (c + 1);
    for (const Line& line : lines)
        width_ = std::max(width_, lineWidth(line, metrics));
    // The block is centred as a whole: shorter lines start at the widest line's left edge and are
    // not centred on their own.
    const int x = record.center ? (w - width_) / 2 : record.leftx;
    for (int k = 0; k < c; ++k) {
        const int top = record.displayMulti ? (k + 1) * gap + k * h : (surface.height() - h) / 2;
        int left = x;
        for (Piece piece : lines[static_cast<size_t>(k)]) {
            piece.topLeft = QPoint(left, top);
            left += metrics.horizontalAdvance(piece.text);
            pieces_.push_back(piece);
        }
    }
}

/*
 * Draws a seven-day forecast as equal columns under a region heading. The block's height follows
 * from the font size and is centred vertically; every row then has a fixed offset from one base
 * line. Values come from the forecast by day and key, while the labels and the switches that hide
 * rows come from the record.
 */
#include "WeatherFrame.h"
#include "WeatherIconName.h"
#include "WeatherLayouts.h"
#include "records/WeatherData.h"

namespace {

constexpr int kWeekHeadingHeight = 36;
constexpr int kIconWidth = 70;
constexpr int kIconHeight = 40;

void drawSmallIcon(WeatherFrame& f, const std::string& code, WeatherHalf half, int x, int y)
{
    // An icon that does not load leaves its place empty and the rest of the column unmoved.
    const QImage icon = f.loadIcon("images/7040/", weatherIconName(code, half));
    if (!icon.isNull())
        f.canvas.picture(icon, QRect(x, y, kIconWidth, kIconHeight));
}

} // namespace

void drawWeekLayout(WeatherFrame& f)
{
    const WeatherData& r = f.record;
    const int W = f.width();
    const int H = f.height();
    const int s = f.size();
    const QFont textFont = f.font(s);
    const int cw = W / 7;
    // 8 * s + 140 is the height reserved for the block: with H 600 and s 20 it is 300, so top is
    // 150.
    const int top = H / 2 - (8 * s + 140) / 2;

    const QString region = WeatherFrame::recordText(r.region);
    f.canvas.setFont(f.font(kWeekHeadingHeight));
    // Centred by counting each character as a full 36-pixel square.
    f.draw(W / 2 - (region.size() * kWeekHeadingHeight) / 2, top, region);
    // The heading changed the canvas font, so the text font must be set before the columns are
    // drawn.
    f.canvas.setFont(textFont);
    const int base = top + 20;

    const QString dayLabel = WeatherFrame::recordText(r.dayLabel);
    const QString nightLabel = WeatherFrame::recordText(r.nightLabel);
    const QString degrees = QStringLiteral("℃");
    for (int day = 0; day < 7; ++day) {
        const int x = day * cw;
        const auto value = [&](const char* key) { return f.forecast(day, key); };
        f.draw(x + 20, base + s + 10, value("date"));
        drawSmallIcon(f, value("numtq1").toStdString(), WeatherHalf::Day, x, base + 2 * s + 20);
        drawSmallIcon(f, value("numtq2").toStdString(), WeatherHalf::Night, x + 60, base + 2 * s + 20);
        // The icons start at 2 * s + 20 and are 40 high, which leaves 20 pixels above these
        // labels.
        f.draw(x + 20, base + 2 * s + 80, dayLabel);
        f.draw(x + 80, base + 2 * s + 80, nightLabel);
        // Day and night texts appear only as a pair. A hidden row leaves a gap, since the rows
        // below keep their offsets.
        if (!value("tq1").isEmpty() && !value("tq2").isEmpty() && r.displayForage) {
            f.draw(x + 20, base + 3 * s + 90, value("tq1"));
            f.draw(x + 80, base + 3 * s + 90, value("tq2"));
        }
        if (r.displayTempr) {
            f.draw(x + 20, base + 4 * s + 100, value("qw1") + degrees);
            f.draw(x + 80, base + 4 * s + 100, value("qw2") + degrees);
        }
        const bool wind = !value("fl1").isEmpty() && !value("fx1").isEmpty() && !value("fl2").isEmpty() &&
                          !value("fx2").isEmpty() && r.displaywindPower;
        if (wind) {
            f.draw(x + 20, base + 5 * s + 110, value("fl1"));
            f.draw(x + 80, base + 5 * s + 110, value("fl2"));
            f.draw(x + 20, base + 6 * s + 120, value("fx1"));
            f.draw(x + 80, base + 6 * s + 120, value("fx2"));
        }
    }
}

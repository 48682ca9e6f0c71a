/*
 * Lays out the current weather in three bands: the heading in the top fifth, the conditions down
 * to the middle, the air quality and its advice below. Positions come from fractions of the window
 * and from multiples of the font size, since text widths are estimated rather than measured. The
 * canvas keeps its font from one band to the next: the first two put the text font back after a
 * larger one, and the air quality band relies on that, as it sets none itself.
 */
#include "WeatherFrame.h"
#include "WeatherIconName.h"
#include "WeatherLayouts.h"
#include "WeatherText.h"
#include "records/WeatherData.h"

#include <algorithm>

namespace {

constexpr int kHeadingHeight = 28;
constexpr int kWeatherTextHeight = 36;
constexpr QRgb kLineColour = 0xDBDACE; // the light grey of the dividing lines

bool isPollutant(const QString& key)
{
    static const QStringList pollutants = {"pm25", "pm10", "so2", "no2", "o3"};
    return pollutants.contains(key);
}

// The heading band: the place name, a short line and the time of the last update.
void drawHeading(WeatherFrame& f, const QFont& textFont)
{
    const int H = f.height();
    const int s = f.size();
    const QString region = WeatherFrame::recordText(f.record.region);
    int x1 = 20;
    int yHead = 20;
    if (!region.isEmpty()) {
        // Centres the 28 high name in the top fifth: at H 480 the middle is 48, less 14 gives 34.
        yHead = static_cast<int>(H * 0.2 * 0.5 - 14.0);
        f.canvas.setFont(f.font(kHeadingHeight));
        f.draw(20, yHead, region);
        // A name of three characters puts the divider at 28 * 3 + 30 = 114.
        x1 = kHeadingHeight * region.size() + 30;
    }
    f.canvas.setFont(textFont);
    f.canvas.line({x1, 20}, {x1, static_cast<int>(H * 0.2 - 20.0)}, kLineColour);
    const int x2 = x1 + 10;
    // Exactly two pieces are needed, one for each row; a value of any other form is left out.
    const QStringList pieces = f.observe("lastUpdate").split(' ', Qt::SkipEmptyParts);
    if (pieces.size() == 2) {
        f.draw(x2, yHead - 10, pieces[0]);
        f.draw(x2, yHead + s, pieces[1] + QStringLiteral(" 更新"));
    }
}

void drawConditions(WeatherFrame& f, const QFont& textFont)
{
    WeatherData& r = f.record;
    const int W = f.width();
    const int H = f.height();
    const int s = f.size();
    const int halfH = H / 2;
    const int y02 = static_cast<int>(H * 0.2);
    // Widths up to 303 or heights up to 307 take the small icons and the right-aligned readings.
    const bool small = W / 2 < 152 || H / 4 < 77;

    r.iconName = weatherIconName(f.observe("numtq").toStdString(), WeatherHalf::Day);
    const QImage icon = f.loadIcon(small ? "images/7040/" : "images/weathericons/", r.iconName);
    // The target has the icon's own size, so nothing is scaled.
    if (!icon.isNull())
        f.canvas.picture(icon, QRect(QPoint(0, small ? halfH - H / 4 : y02), icon.size()));

    const QString tq = f.observe("tq");
    if (r.displayForage && !tq.isEmpty()) {
        f.canvas.setFont(f.font(kWeatherTextHeight));
        f.draw(W / 2 - 20, halfH - (halfH / 2) / 2, tq);
        f.canvas.setFont(textFont);
    }

    const QString t = f.observe("qw") + QStringLiteral("℃");
    const QString h = f.observe("sd");
    const QString wind = f.observe("fl");
    const QString direction = f.observe("fx");
    const QString temperatureLabel = WeatherFrame::recordText(r.temperatureLabel);
    const QString humidityLabel = WeatherFrame::recordText(r.humidityLabel);
    const QString windForceLabel = WeatherFrame::recordText(r.windForceLabel);
    const QString windDirectionLabel = WeatherFrame::recordText(r.windDirectionLabel);
    const int infoWidth =
        f.est(temperatureLabel) + 20 + f.est(t) + f.est(humidityLabel) + s * WeatherText::byteLength(h);
    // An estimate wider than the window would give a negative start, which max turns into 0.
    const int xInfo = std::max(0, small ? W - infoWidth : W / 2);
    const int yA = y02;
    const int yB = y02 + s + 10;
    if (r.displayTempr) {
        f.draw(xInfo, yA, temperatureLabel);
        f.draw(xInfo + s * temperatureLabel.size(), yA, t);
    }
    if (r.displaywindPower) {
        f.draw(xInfo, yB, windForceLabel);
        f.draw(xInfo + s * windForceLabel.size(), yB, wind);
    }
    // Reckoned from the temperature text even when that is not displayed, so the second column
    // keeps its place.
    const int xCol2 = xInfo + s * WeatherText::byteLength(t) + s * temperatureLabel.size() - 20;
    if (r.displayHum) {
        f.draw(xCol2, yA, humidityLabel);
        f.draw(xCol2 + s * humidityLabel.size(), yA, h + QStringLiteral("%"));
    }
    if (r.displaywindPower) {
        f.draw(xCol2, yB, windDirectionLabel);
        f.draw(xCol2 + s * windDirectionLabel.size(), yB, direction);
    }
    f.canvas.line({10, halfH}, {W - 10, halfH}, kLineColour);
}

void drawAirQuality(WeatherFrame& f)
{
    const int W = f.width();
    const int H = f.height();
    const int s = f.size();
    // At H 480 a row is 24 + 5 = 29 high.
    const int step = static_cast<int>(H * 0.3 / 6.0 + 5.0);
    int qW = W / 4;
    int y = H / 2 + 10;
    f.draw(20, y, QStringLiteral("空气质量"));
    const QString grade = f.air("grade");
    if (!grade.isEmpty()) {
        y += step;
        f.canvas.text(20, y, WeatherFrame::kGradeColour, grade);
    }

    int x = qW + 20;
    const QString aqi = f.air("aqi");
    if (f.record.displayAir && !aqi.isEmpty()) {
        const QString label = QStringLiteral("AQI: ");
        f.draw(x, y, label);
        // The label's characters count as half the font size. With W 800, s 20 and an AQI of 85, x
        // goes from 220 to 270, then to 270 + 200 - 50 - 40 = 380.
        x += (label.size() * s) / 2;
        f.draw(x, y, aqi);
        x += qW - (label.size() * s) / 2 - s * aqi.size();
    }
    const QString pollutant = f.air("pollutant");
    // The pollutant's name is itself the key of its amount; a name outside the list leaves the
    // amount empty and the pair undrawn.
    const QString amount = isPollutant(pollutant) ? f.air(pollutant.toUtf8().constData()) : QString();
    if (!amount.isEmpty()) {
        const QString label = pollutant + QStringLiteral("：");
        f.draw(x, y, label);
        x += (label.size() * s) / 2;
        f.draw(x, y, amount);
        qW -= (label.size() * s) / 2;
        x += qW - s * amount.size();
    }
    const QString levelLabel = QStringLiteral("级别：");
    f.draw(x, y, levelLabel);
    x += s * levelLabel.size();
    f.draw(x, y, f.air("level"));
    y += step;

    for (const char* key : {"health", "measure"}) {
        // Both texts wrap to leave 20 at each side; an empty line takes no row.
        for (const QString& line : WeatherText::wrapText(f.air(key), W - 40, s)) {
            if (line.isEmpty())
                continue;
            f.draw(20, y, line);
            y += step;
        }
    }
}

} // namespace

void drawCurrentLayout(WeatherFrame& f)
{
    const QFont textFont = f.font(f.size());
    drawHeading(f, textFont);
    drawConditions(f, textFont);
    drawAirQuality(f);
}

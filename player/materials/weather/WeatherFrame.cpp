/*
 * Turns the record's settings and the sinks' values into what the layouts draw with: fonts,
 * colours, texts and icons. A frame keeps references to the record, sinks, day lines, canvas and
 * paging, so all of them must outlive it. buildDayLines runs before the frame is made, and its
 * result is passed in.
 */
#include "WeatherFrame.h"

#include "WeatherText.h"
#include "archive/TextConversion.h"
#include "records/WeatherData.h"
#include "text/TextFont.h"

#include <QPainter>

WeatherFrame::WeatherFrame(WeatherData& record, const WeatherSinks& sinks, const QStringList& dayLines,
                           QString iconFolder, WeatherCanvas& canvas, WeatherPaging& paging)
    : record(record),
      sinks(sinks),
      dayLines(dayLines),
      canvas(canvas),
      paging(paging),
      iconFolder_(std::move(iconFolder)),
      textColour_(colourOf(record.fontColorName))
{
}

int WeatherFrame::width() const
{
    return record.drawWidth;
}

int WeatherFrame::height() const
{
    return record.drawHeight;
}

int WeatherFrame::size() const
{
    return record.size;
}

QFont WeatherFrame::font(int height) const
{
    return makeTextFont(recordText(record.fontStr), height, record.blod, record.italic, record.underline);
}

int WeatherFrame::est(const QString& text) const
{
    return WeatherText::estimatedWidth(text, record.size);
}

QString WeatherFrame::recordText(const std::string& text)
{
    return toWideString(text);
}

QString WeatherFrame::forecast(int day, const char* key) const
{
    // Looked up anew on each call, so a frame shows what the sink holds at that moment.
    return QString::fromStdString(sinks.forecastValue(day, key));
}

QString WeatherFrame::observe(const char* key) const
{
    return QString::fromStdString(sinks.observeValue(key));
}

QString WeatherFrame::air(const char* key) const
{
    return QString::fromStdString(sinks.airValue(key));
}

QImage WeatherFrame::loadIcon(const char* subFolder, const std::string& fileName) const
{
    QImage icon;
    // The three parts are joined with no separator added, so both the icon folder and subFolder
    // must bring their own trailing one.
    if (!icon.load(iconFolder_ + QLatin1String(subFolder) + QString::fromStdString(fileName)))
        return {};
    // The icon is copied as it is onto black: compose it over black now.
    QImage copy(icon.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before the painting. A white pixel
    // at half alpha then ends up mid grey, and a fully transparent one black.
    copy.fill(Qt::black);
    QPainter painter(&copy);
    painter.drawImage(0, 0, icon);
    return copy;
}

QRgb WeatherFrame::colourOf(int recordColour)
{
    // For example 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF. Bits above the low 24 are
    // ignored, and qRgb makes the colour opaque.
    return qRgb(recordColour & 0xFF, (recordColour >> 8) & 0xFF, (recordColour >> 16) & 0xFF);
}

QStringList buildDayLines(const WeatherData& record, const WeatherSinks& sinks)
{
    const QString gap = QStringLiteral("  ");
    const QString degrees = QStringLiteral("℃");
    const auto label = [](const std::string& text) { return WeatherFrame::recordText(text); };
    QStringList lines;
    for (int day = 0; day < 7; ++day) {
        const auto value = [&](const char* key) { return QString::fromStdString(sinks.forecastValue(day, key)); };
        // The keys ending in 1 are used with the day label and those ending in 2 with the night
        // label. Each half ends with a gap, so the two can be joined directly.
        const auto half = [&](const std::string& halfLabel, const char* tq, const char* qw, const char* fl,
                              const char* fx) {
            return label(halfLabel) + gap + label(record.weatherLabel) + value(tq) + gap +
                   label(record.temperatureLabel) + value(qw) + degrees + gap + label(record.windForceLabel) +
                   value(fl) + gap + label(record.windDirectionLabel) + value(fx) + gap;
        };
        // A line is added even when its values are empty, so the list index is always the day
        // number from 0 to 6.
        lines << value("date") + gap + half(record.dayLabel, "tq1", "qw1", "fl1", "fx1") +
                     half(record.nightLabel, "tq2", "qw2", "fl2", "fx2");
    }
    return lines;
}

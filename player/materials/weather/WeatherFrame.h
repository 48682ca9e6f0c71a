#pragma once

#include "WeatherCanvas.h"
#include "WeatherPaging.h"
#include "WeatherSinks.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

struct WeatherData;

// One frame of a weather layout: the record, the answers, where the icons are, the
// canvas and the paging state, with the measures and helpers every layout shares.
class WeatherFrame {
public:
    static constexpr QRgb kGradeColour = 0x00FF00;

    WeatherFrame(WeatherData& record, const WeatherSinks& sinks, const QStringList& dayLines, QString iconFolder,
                 WeatherCanvas& canvas, WeatherPaging& paging);

    WeatherData& record;
    const WeatherSinks& sinks;
    const QStringList& dayLines;
    WeatherCanvas& canvas;
    WeatherPaging& paging;

    int width() const;
    int height() const;
    int size() const;
    QRgb textColour() const { return textColour_; }

    // The record's face, weight, italic and underline at a height in pixels.
    QFont font(int height) const;
    int est(const QString& text) const;
    // A record text (UTF-8, or GBK from an older file) and an answer value as text.
    static QString recordText(const std::string& text);
    QString forecast(int day, const char* key) const;
    QString observe(const char* key) const;
    QString air(const char* key) const;
    // A text in the text colour; returns its measured width.
    int draw(int x, int y, const QString& text) { return canvas.text(x, y, textColour_, text); }

    // An icon of a sub-folder of the icon folder, composited over black as it will
    // be copied; null when the file does not load.
    QImage loadIcon(const char* subFolder, const std::string& fileName) const;

    // The text colour of a record colour that holds red in its low byte.
    static QRgb colourOf(int recordColour);

private:
    QString iconFolder_;
    QRgb textColour_;
};

// The forecast of each of seven days as one line of values and labels; empty values
// for the days the forecast lacks.
QStringList buildDayLines(const WeatherData& record, const WeatherSinks& sinks);

#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

// What the weather layouts draw on: texts placed by their top-left corner in the
// current font, pictures and lines. The material draws on its window's surface
// (PainterCanvas); a test can record the calls instead.
class WeatherCanvas {
public:
    virtual ~WeatherCanvas() = default;
    virtual void setFont(const QFont& font) = 0;
    // Draws a non-empty text; returns its measured width (0 for an empty text).
    virtual int text(int x, int y, QRgb colour, const QString& text) = 0;
    // The picture scaled into the target rectangle, copied as it is.
    virtual void picture(const QImage& image, const QRect& target) = 0;
    virtual void line(QPoint from, QPoint to, QRgb colour) = 0;
};

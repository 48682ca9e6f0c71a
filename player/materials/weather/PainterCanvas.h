#pragma once

#include "WeatherCanvas.h"

#include <QPainter>

// A weather canvas on a picture, drawn with QPainter while the canvas lives.
class PainterCanvas : public WeatherCanvas {
public:
    explicit PainterCanvas(QImage& target);

    void setFont(const QFont& font) override;
    int text(int x, int y, QRgb colour, const QString& text) override;
    void picture(const QImage& image, const QRect& target) override;
    void line(QPoint from, QPoint to, QRgb colour) override;

private:
    QPainter painter_;
};

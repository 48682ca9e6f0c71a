#pragma once

#include "weather/WeatherCanvas.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// A weather canvas that keeps what a layout drew, in order: texts with their place,
// colour and font height, pictures with their rectangle, and lines.
class RecordingCanvas : public WeatherCanvas {
public:
    struct Text {
        QString text;
        QPoint at;
        QRgb colour;
        int fontHeight;
    };
    struct Picture {
        QSize size;
        QRect target;
    };

    void setFont(const QFont& font) override { fontHeight_ = font.pixelSize(); }
    int text(int x, int y, QRgb colour, const QString& text) override
    {
        if (text.isEmpty())
            return 0;
        texts.push_back({text, {x, y}, colour, fontHeight_});
        return text.size() * fontHeight_;
    }
    void picture(const QImage& image, const QRect& target) override { pictures.push_back({image.size(), target}); }
    void line(QPoint from, QPoint to, QRgb) override { lines.push_back({from, to}); }

    QStringList textList() const
    {
        QStringList list;
        for (const Text& t : texts)
            list << t.text;
        return list;
    }
    // The first text drawn with this content; fails the test when there is none.
    const Text& find(const QString& text) const
    {
        for (const Text& t : texts)
            if (t.text == text)
                return t;
        ADD_FAILURE() << "not drawn: " << text.toStdString();
        static const Text none{};
        return none;
    }
    void clear()
    {
        texts.clear();
        pictures.clear();
        lines.clear();
    }

    std::vector<Text> texts;
    std::vector<Picture> pictures;
    std::vector<std::pair<QPoint, QPoint>> lines;

private:
    int fontHeight_ = 0;
};

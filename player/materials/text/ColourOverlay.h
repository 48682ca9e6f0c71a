#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

struct ColourCounters;

// The colour image a single-line text lays over its drawn characters (colour modes
// 1 to 34 and 41). Modes 1 to 34 draw the text white and combine the image with a
// bitwise AND, so the text takes the image's colours and the black stays black:
// static gradients (1 to 20, painted once per surface size), a fade (21 to 25) or a
// jump (26 to 30) through the list, a sliding gradient (31 to 34). Mode 41 fades the
// text out towards the edges it scrolls across.
class ColourOverlay {
public:
    ColourOverlay() = default;
    // list: the material's colour list; motion and speed: the text's.
    ColourOverlay(int mode, std::vector<QRgb> list, int motion, int speed);

    // Lays the image over the surface the characters were drawn into.
    void drawColourOverlay(QImage& surface, ColourCounters& counters);

private:
    void paintStaticGradient(int width, int height);
    QRgb nextFadeColour(ColourCounters& counters) const;
    QRgb nextJumpColour(ColourCounters& counters) const;
    void paintSlide(int width, int height, ColourCounters& counters);
    void fadeEdges(QImage& surface) const;
    void andWithImage(QImage& surface) const;

    int mode_ = 0;
    int motion_ = 0;
    int speed_ = 0;
    std::vector<QRgb> list_;
    std::vector<QRgb> fadeList_;
    QImage image_;
};

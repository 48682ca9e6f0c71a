#pragma once

#include "text/ColourMode.h"
#include "text/ColourOverlay.h"
#include "text/TextMotion.h"
#include "text/TextStrip.h"

#include <QImage>
#include <QSize>

struct ColourCounters;
struct SingleLineTxtData;

// A single-line text laid out for a surface: the drawn strip of one copy, the
// copies a seamless text needs, its motion and its colour image. A step moves the
// text, copies the drawn text to where it now stands and lays the colour image over
// it; the characters are drawn once, at layout, so a step costs about the same
// whatever the text and wherever it stands.
class TextLine {
public:
    TextLine() = default;
    TextLine(const SingleLineTxtData& record, QSize surface);

    // The text can be drawn: it has characters, colours and a known motion.
    bool canPlay() const;
    // One step onto a black surface of the laid-out size; false (nothing drawn) when
    // the text cannot be played.
    bool drawStep(QImage& surface, ColourCounters& counters);

    const TextMotion& motion() const { return motion_; }
    const TextStrip& strip() const { return strip_; }
    int copies() const { return copies_; }
    // Copies drawn off the surface in the last step, so that every step draws about
    // as much as when the window is full of text.
    int pacingDraws() const { return pacingDraws_; }

private:
    TextMotion::Metrics metrics() const;
    std::vector<QRgb> characterColours() const;
    int visibleCharacters() const;
    int pacingCount(int drawn) const;

    int mode_ = 0;
    std::vector<QRgb> colours_;
    TextStrip strip_;
    TextStrip::Look look_;
    QSize surface_;
    bool seamless_ = false;
    int copies_ = 1;
    TextMotion motion_;
    ColourOverlay overlay_;
    int pacingDraws_ = 0;
};

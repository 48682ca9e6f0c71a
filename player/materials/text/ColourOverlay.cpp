/*
 * Colours a drawn text in place. In modes 1 to 34 the surface is ANDed with one colour or with a
 * painted image, so white pixels take the mask's colour and black ones stay black; mode 41 dims
 * the edges instead. drawColourOverlay chooses the way by mode. Static gradients are kept in
 * image_ between calls, while the moving modes advance the counters passed in, so each call that
 * draws one of them is one animation step.
 */
#include "text/ColourOverlay.h"

#include "text/ColourBand.h"
#include "text/ColourCounters.h"
#include "text/ColourMode.h"
#include "text/TextMotion.h"

#include <algorithm>

namespace {

constexpr int kFadeSteps = 100;
constexpr int kJumpSteps = 50;

void andWithColour(QImage& surface, QRgb colour)
{
    // The full alpha byte in the mask leaves the surface's own alpha untouched.
    const QRgb mask = 0xFF000000u | colour;
    const int width = surface.width();
    const int height = surface.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] &= mask;
    }
}

// A constant-alpha blend over black: every channel keeps alpha / 255 of its value.
QRgb dimmed(QRgb pixel, int alpha)
{
    // Adding 127 before the division rounds to the nearest value instead of down.
    const auto scale = [alpha](int c) { return (c * alpha + 127) / 255; };
    return qRgb(scale(qRed(pixel)), scale(qGreen(pixel)), scale(qBlue(pixel)));
}

// The alpha of position i of a run of `length`, faded over `depth` at both ends.
int edgeAlpha(int i, int length, int depth, int step)
{
    // With depth 50 and step 5, position 0 gets 255 - 5 * 49 = 10 and position 49 gets 255; the
    // far end mirrors this.
    if (i < depth)
        return 255 - step * (depth - 1 - i);
    if (i >= length - depth)
        return 255 - step * (i - (length - depth));
    return 255;
}

} // namespace

ColourOverlay::ColourOverlay(int mode, std::vector<QRgb> list, int motion, int speed)
    : mode_(mode), motion_(motion), speed_(speed), list_(std::move(list))
{
    if (mode_ >= 21 && mode_ <= 25) {
        // Each neighbouring pair gives 100 entries, so three colours make 200. No blend leads from
        // the last colour back to the first, so the fade jumps there when it wraps.
        for (size_t j = 0; j + 1 < list_.size(); ++j)
            for (int i = 0; i < kFadeSteps; ++i) {
                const float t = i == kFadeSteps - 1 ? 1.0f : static_cast<float>(i) / (kFadeSteps - 1);
                fadeList_.push_back(ColourMode::blendColour(list_[j], list_[j + 1], t));
            }
    }
}

void ColourOverlay::drawColourOverlay(QImage& surface, ColourCounters& counters)
{
    const int width = surface.width();
    const int height = surface.height();
    if (width * height == 0 || !ColourMode::hasOverlay(mode_))
        return;
    if (mode_ == 41) {
        if (!list_.empty())
            fadeEdges(surface);
        return;
    }
    // The gradients divide by the number of segments and the fade indexes its list, so both need
    // at least two colours. Returning here also leaves the shared counters where they are.
    if (list_.size() < 2)
        return;
    if (mode_ <= 20) {
        // The gradient depends only on mode, list and size, so it is repainted only when the
        // surface's size differs.
        if (image_.size() != surface.size())
            paintStaticGradient(width, height);
        andWithImage(surface);
    } else if (mode_ <= 25) {
        andWithColour(surface, nextFadeColour(counters));
    } else if (mode_ <= 30) {
        andWithColour(surface, nextJumpColour(counters));
    } else {
        paintSlide(width, height, counters);
        andWithImage(surface);
    }
}

// Modes 1 to 20: the list spread over the width, the height or both, segment by
// segment, each position painted in its own colour.
void ColourOverlay::paintStaticGradient(int width, int height)
{
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::black);
    // 1 to 5 columns, 6 to 10 rows, 11 to 15 rising squares, 16 to 20 falling squares.
    const int kind = (mode_ - 1) / 5;
    // Squares are shifted left by up to about the height as the chain moves away from its start,
    // so diagonal positions must run past the width for the chain's far end to reach the right
    // edge.
    const int length = kind == ColourBand::Columns ? width : kind == ColourBand::Rows ? height : width + height;
    const int segments = static_cast<int>(list_.size()) - 1;
    const int segmentLength = length / segments;
    int position = 0;
    for (int j = 0; j < segments; ++j) {
        // The last segment takes the remainder: 100 positions over 3 segments become 33, 33 and
        // 34.
        const int m = segmentLength + (j == segments - 1 ? length % segments : 0);
        ColourBand::blendSteps(m, [&](int, float t) {
            ColourBand::paintPosition(image_, position++, kind, ColourMode::blendColour(list_[j], list_[j + 1], t),
                                      width, height);
        });
    }
}

QRgb ColourOverlay::nextFadeColour(ColourCounters& counters) const
{
    int& position = counters.fadePosition;
    // The position is shared and may come from a text with a longer list; this test sends it back
    // to 0 before it can index past the end.
    position = position + 1 < static_cast<int>(fadeList_.size()) ? position + 1 : 0;
    return fadeList_[static_cast<size_t>(position)];
}

QRgb ColourOverlay::nextJumpColour(ColourCounters& counters) const
{
    // The step is counted before the colour is chosen, so the 50th call already shows the next
    // colour.
    if (++counters.jumpSteps >= kJumpSteps) {
        counters.jumpSteps = 0;
        ++counters.jumpColour;
    }
    // Checked on every call, not just after a change, since another text with more colours may
    // have moved the shared index.
    if (counters.jumpColour >= static_cast<int>(list_.size()) || counters.jumpColour < 0)
        counters.jumpColour = 0;
    return list_[static_cast<size_t>(counters.jumpColour)];
}

// Modes 31 to 34: bands between the neighbours of the doubled list, starting at the
// mode's offset, which then moves on and starts again where the list repeats.
void ColourOverlay::paintSlide(int width, int height, ColourCounters& counters)
{
    const int n = static_cast<int>(list_.size());
    const int span = mode_ == 31 ? width : mode_ == 32 ? height : width + height;
    // The 12 colours have 11 gaps between them, so a width of 110 gives bands of 10.
    const int s = span / (n - 1);
    // 31 columns, 32 rows, 33 rising squares, 34 falling squares.
    const int kind = mode_ - 31;
    ColourCounters::Slide& slide = counters.slides[static_cast<size_t>(mode_ - 31)];
    if (!slide.setUp) {
        // With n = 12 and s = 10 the bands start at -120, and the 23 of them reach exactly to 110.
        slide.offset = -n * s;
        slide.setUp = true;
    }
    if (image_.size() != QSize(width, height))
        image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::black);
    for (int i = 1; i < 2 * n; ++i) {
        const int from = slide.offset + (i - 1) * s;
        // The modulo joins the last colour to the first, so the second run of the list follows
        // without a break.
        const QRgb a = list_[static_cast<size_t>((i - 1) % n)];
        const QRgb b = list_[static_cast<size_t>(i % n)];
        if (kind == ColourBand::Rows)
            ColourBand::fillColourBand(image_, 0, width, from, from + s, a, b, kind);
        else
            ColourBand::fillColourBand(image_, from, from + s, 0, height, a, b, kind);
    }
    // For mode 32 the cast cuts towards zero and the offset is negative, so any positive speed
    // moves at least one row: -120 at speed 2 becomes -119.6, then -119. The other modes go from
    // -120 to -114.
    slide.offset = mode_ == 32 ? static_cast<int>(slide.offset + speed_ / 5.0) : slide.offset + 3 * speed_;
    if (slide.offset >= 0)
        slide.offset = -n * s;
}

// Mode 41: the columns (horizontal motions) or rows (vertical motions) near the
// edges keep only part of their brightness.
void ColourOverlay::fadeEdges(QImage& surface) const
{
    const bool horizontal = TextMotion::isHorizontal(motion_);
    if (!horizontal && !TextMotion::isVertical(motion_))
        return;
    const int length = horizontal ? surface.width() : surface.height();
    // At least 50 positions or a tenth of the length fade, but no more than half, so the two ends
    // never overlap and no pixel is dimmed twice. A length of 60 gives 30; 800 gives 80.
    const int depth = std::min(length / 2, std::max(length / 10, 50));
    // A length of 1 has no depth, and the division below would be by zero.
    if (depth == 0)
        return;
    const int step = 255 / depth;
    const int width = surface.width();
    const int height = surface.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        if (!horizontal) {
            const int alpha = edgeAlpha(y, length, depth, step);
            if (alpha != 255)
                for (int x = 0; x < width; ++x)
                    line[x] = dimmed(line[x], alpha);
            continue;
        }
        for (int x = 0; x < depth; ++x)
            line[x] = dimmed(line[x], edgeAlpha(x, length, depth, step));
        for (int x = length - depth; x < length; ++x)
            line[x] = dimmed(line[x], edgeAlpha(x, length, depth, step));
    }
}

void ColourOverlay::andWithImage(QImage& surface) const
{
    const int width = std::min(surface.width(), image_.width());
    const int height = std::min(surface.height(), image_.height());
    // The image is opaque RGB32, so the AND keeps the surface opaque too.
    for (int y = 0; y < height; ++y) {
        // __restrict promises the compiler that surface and image_ share no pixels; keep that true
        // if the source of either changes.
        QRgb* __restrict line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        const QRgb* __restrict mask = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] &= mask[x];
    }
}

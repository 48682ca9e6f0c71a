#pragma once

#include "surface/FrameLayer.h"

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <vector>

// Brings a picture composed of layers up to date by drawing only where its layers
// changed since that picture was made, and not below an opaque layer that covers
// a changed part whole. It remembers the layers of the last few pictures it made,
// each known by its QImage cache key, which every write to the picture changes: a
// picture that anybody else drew on since, or that it never made, is drawn whole.
// With the frame road's shortcuts off, every layer is drawn whole every time.
class FrameComposer {
public:
    using Layers = std::vector<FrameLayer>;

    // Draws the layers, bottom first, into picture.
    void compose(QImage& picture, const Layers& layers);
    // Whether picture shows the layers as they are now, so nothing need be drawn.
    bool shows(const QImage& picture, const Layers& layers) const;
    // Where after may differ from the picture whose cache key was before: all of it
    // unless this composer made both.
    QRegion changedBetween(qint64 before, const QImage& after) const;
    // A picture made of one layer alone, when it is the picture itself: the surface
    // picture of the top layer, opaque over all of it; null otherwise.
    static QImage wholePicture(const Layers& layers, const QRect& all);

private:
    struct Key {
        const void* owner;
        uint64_t look;
        QRect rect;
        bool opaque;
        bool pixelByPixel;
        bool everyTime;
        bool operator==(const Key& other) const;
        bool operator!=(const Key& other) const { return !(*this == other); }
    };
    struct Made {
        qint64 picture;
        std::vector<Key> keys;
    };

    static Key keyOf(const FrameLayer& layer);
    static std::vector<Key> keysOf(const Layers& layers);
    // Where a picture made of the layers before differs from one of the layers now,
    // widened over the layers drawn only whole that it touches; null when they are
    // pictures of other parts altogether.
    static bool difference(const std::vector<Key>& before, const std::vector<Key>& now, QRegion& changed);
    // Where the picture must be drawn again.
    QRegion damage(const QImage& picture, const std::vector<Key>& keys) const;
    const Made* madeAs(qint64 picture) const;
    void remember(const QImage& picture, std::vector<Key> keys);

    std::vector<Made> made_; // newest last
};

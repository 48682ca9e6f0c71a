/*
 * Redraws a layered picture only where its layers differ from those it was made with. compose
 * turns the layers into keys, has damage compare them with the keys remembered for the picture's
 * cache key, draws the layers into that region, and files the keys under the cache key the picture
 * has afterwards. shows and changedBetween read the same memory without drawing. Where that memory
 * cannot answer, the whole picture counts as changed.
 */
#include "surface/FrameComposer.h"

#include "surface/DisplaySub.h"
#include "surface/FrameShortcuts.h"

#include <algorithm>

namespace {
// Pictures remembered: a screen's front and back buffers and the spares of those
// its views and the merged output still show.
constexpr size_t kMostPictures = 8;
} // namespace

bool FrameComposer::Key::operator==(const Key& other) const
{
    return owner == other.owner && look == other.look && rect == other.rect && opaque == other.opaque
        && pixelByPixel == other.pixelByPixel && everyTime == other.everyTime;
}

FrameComposer::Key FrameComposer::keyOf(const FrameLayer& layer)
{
    return {layer.owner, layer.look, layer.rect, layer.opaque, layer.pixelByPixel, layer.everyTime};
}

std::vector<FrameComposer::Key> FrameComposer::keysOf(const Layers& layers)
{
    std::vector<Key> keys;
    keys.reserve(layers.size());
    for (const FrameLayer& layer : layers)
        keys.push_back(keyOf(layer));
    return keys;
}

// The pointer leads into made_, so it holds only until remember next changes the list.
const FrameComposer::Made* FrameComposer::madeAs(qint64 picture) const
{
    const auto found =
        std::find_if(made_.begin(), made_.end(), [picture](const Made& made) { return made.picture == picture; });
    return found == made_.end() ? nullptr : &*found;
}

bool FrameComposer::shows(const QImage& picture, const Layers& layers) const
{
    if (!FrameShortcuts::enabled())
        return false;
    const Made* made = madeAs(picture.cacheKey());
    if (!made || made->keys.size() != layers.size())
        return false;
    for (size_t i = 0; i < layers.size(); ++i) {
        // An everyTime layer must be drawn to move on, so a picture with one never counts as
        // current.
        if (layers[i].everyTime || keyOf(layers[i]) != made->keys[i])
            return false;
    }
    return true;
}

bool FrameComposer::difference(const std::vector<Key>& before, const std::vector<Key>& now, QRegion& changed)
{
    if (before.size() != now.size())
        return false;
    for (size_t i = 0; i < now.size(); ++i) {
        // Another part in this place: another picture altogether.
        if (now[i].owner != before[i].owner)
            return false;
        if (now[i] != before[i] || now[i].everyTime) {
            // Both places count: a layer that moved must be drawn where it is now, and what lay
            // under its old place uncovered.
            changed += now[i].rect;
            changed += before[i].rect;
        }
    }
    // A layer that draws only whole is drawn whole wherever it is touched, so what
    // lies below it must be there all over it first.
    for (bool grown = true; grown;) {
        // Growth over one layer can reach another already passed, hence the repeat. With
        // whole-only layers at columns 15 to 30 and then 5 to 20, damage at columns 0 to 9 takes
        // in the second layer on the first pass and the first layer on the next. Each layer is
        // added at most once, so the loop ends.
        grown = false;
        for (const Key& layer : now) {
            if (!layer.pixelByPixel && changed.intersects(layer.rect) && !(QRegion(layer.rect) - changed).isEmpty()) {
                changed += layer.rect;
                grown = true;
            }
        }
    }
    return true;
}

QRegion FrameComposer::damage(const QImage& picture, const std::vector<Key>& keys) const
{
    const QRect whole = picture.rect();
    const Made* made = FrameShortcuts::enabled() ? madeAs(picture.cacheKey()) : nullptr;
    QRegion changed;
    if (!made || !difference(made->keys, keys, changed))
        return whole;
    return changed & whole;
}

QRegion FrameComposer::changedBetween(qint64 before, const QImage& after) const
{
    const QRect whole = after.rect();
    if (!FrameShortcuts::enabled())
        return whole;
    if (before == after.cacheKey())
        return QRegion();
    const Made* was = madeAs(before);
    const Made* is = madeAs(after.cacheKey());
    QRegion changed;
    if (!was || !is || !difference(was->keys, is->keys, changed))
        return whole;
    return changed & whole;
}

QImage FrameComposer::wholePicture(const Layers& layers, const QRect& all)
{
    if (!FrameShortcuts::enabled() || layers.empty())
        return QImage();
    const bool movesOn = std::any_of(layers.begin(), layers.end(), [](const FrameLayer& layer) { return layer.everyTime; });
    const FrameLayer& top = layers.back();
    // A layer that moves on must be drawn for each picture, even when hidden below the top layer,
    // so its presence rules this shortcut out.
    if (movesOn || !top.surface || !top.opaque || top.rect != all)
        return QImage();
    const QImage picture = top.surface->shownPicture();
    return picture.size() == all.size() ? picture : QImage();
}

void FrameComposer::compose(QImage& picture, const Layers& layers)
{
    std::vector<Key> keys = keysOf(layers);
    // Worked out before drawing, since drawing changes the cache key that the lookup needs.
    const QRegion region = damage(picture, keys);
    const bool shortcuts = FrameShortcuts::enabled();
    // Each part of the damage is drawn from the highest opaque layer that covers it whole.
    struct Part {
        QRect rect;
        size_t from;
    };
    std::vector<Part> parts;
    for (const QRect& rect : region) {
        size_t from = 0;
        // The last match wins: if layers 0 and 2 are both opaque over rect, from is 2 and layers 0
        // and 1 need not be drawn for it.
        for (size_t i = 0; shortcuts && i < layers.size(); ++i) {
            if (layers[i].opaque && layers[i].rect.contains(rect))
                from = i;
        }
        parts.push_back({rect, from});
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const FrameLayer& layer = layers[i];
        if (!layer.pixelByPixel || layer.everyTime) {
            const bool touched = std::any_of(parts.begin(), parts.end(), [&](const Part& part) {
                return part.from <= i && part.rect.intersects(layer.rect);
            });
            // An everyTime layer is drawn even where opaque layers hide it, since the drawing
            // itself moves it on.
            if (touched || layer.everyTime)
                layer.draw(layer, picture, layer.rect);
            continue;
        }
        for (const Part& part : parts) {
            const QRect clip = part.rect & layer.rect;
            if (part.from <= i && !clip.isEmpty())
                layer.draw(layer, picture, clip);
        }
    }
    remember(picture, std::move(keys));
}

void FrameComposer::remember(const QImage& picture, std::vector<Key> keys)
{
    const qint64 key = picture.cacheKey();
    made_.erase(std::remove_if(made_.begin(), made_.end(), [key](const Made& made) { return made.picture == key; }),
                made_.end());
    // With 8 pictures remembered the oldest entry makes room; its picture is drawn whole if it
    // comes back.
    if (made_.size() >= kMostPictures)
        made_.erase(made_.begin());
    made_.push_back({key, std::move(keys)});
}

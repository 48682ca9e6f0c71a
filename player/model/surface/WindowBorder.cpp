/*
 * Keeps one picture in four orientations and paints them as repeating tiles along the edges of a
 * rectangle. Nothing is painted until load has succeeded; each draw then has step count the call
 * and decide whether to paint and whether the phase moves, so the animation follows the number of
 * draw calls, not time. drawEdge turns the phase into the length of a partial piece, from which
 * the two tiling templates lay out the edge.
 */
#include "surface/WindowBorder.h"

#include "runtime/CThreadLockHandle.h"

#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

// The values index pictures_; their order differs from that of Edge, so drawEdge maps between
// them.
enum Turned { AsLoaded = 0, Turned270 = 1, Turned180 = 2, Turned90 = 3 };

QImage turned(const QImage& picture, int degrees)
{
    return picture.transformed(QTransform().rotate(degrees));
}

// One piece of an edge: where it lies along the edge, how long it is and from which
// offset along the picture it is taken.
struct Piece {
    int at;
    int length;
    int offset;
};

// Pieces L long covering an edge E long, starting with a partial piece f long.
template <typename Place>
void tileForward(int edge, int pieceLength, int first, Place place)
{
    // With edge 25, piece 10 and first 4: 4 pixels from offset 6, whole pieces at 4 and 14, one
    // pixel at 24.
    place(Piece{0, std::min(first, edge), pieceLength - first});
    for (int at = first; at < edge; at += pieceLength)
        place(Piece{at, std::min(pieceLength, edge - at), 0});
}

template <typename Place>
void tileBackward(int edge, int pieceLength, int first, Place place)
{
    // Works from the far end: with edge 25, piece 10 and first 4, pieces lie at 21, 11 and 1, and
    // the pixel at 0 comes from offset 9.
    int at = std::max(edge - first, 0);
    place(Piece{at, std::min(first, edge - at), 0});
    while (at > 0) {
        const int next = at - pieceLength;
        if (next < 0) {
            place(Piece{0, at, pieceLength - at});
            return;
        }
        at = next;
        place(Piece{at, pieceLength, 0});
    }
}

} // namespace

int WindowBorder::load(const QString& path)
{
    CThreadLockHandle guard(&lock_, true);
    phase_ = 1;
    // Dropped before reading, so a failed load does not leave the previous border in place.
    for (QImage& picture : pictures_)
        picture = QImage();
    loaded_ = false;

    QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return -1;
    pictures_[AsLoaded] = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pictures_[Turned90] = turned(pictures_[AsLoaded], 90);
    pictures_[Turned180] = turned(pictures_[AsLoaded], 180);
    pictures_[Turned270] = turned(pictures_[AsLoaded], 270);
    // Turning a null picture gives a null one, so a failed conversion is caught here too.
    if (pictures_[Turned90].isNull() || pictures_[Turned180].isNull() || pictures_[Turned270].isNull())
        return -1;
    loaded_ = true;
    return 0;
}

int WindowBorder::draw(QImage& target, int x, int y, int sideThickness, int topThickness, int width, int height,
                       int speed, int style)
{
    CThreadLockHandle guard(&lock_, true);
    if (!loaded_)
        return -1;
    // A call skipped by style 3 leaves target untouched yet still returns 0.
    if (!step(speed, style))
        return 0;
    const QRect top(x, y, width, topThickness);
    const QRect bottom(x, y + height - topThickness, width, topThickness);
    // The sides span the full height, so corners are painted twice and the later edge lies on top.
    const QRect left(x, y, sideThickness, height);
    const QRect right(x + width - sideThickness, y, sideThickness, height);

    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool clockwise = style == 1;
    drawEdge(painter, Top, top, clockwise);
    // Opposite edges tile in opposite directions, which keeps the pattern travelling one way
    // round.
    if (clockwise) {
        drawEdge(painter, Left, left, false);
        drawEdge(painter, Bottom, bottom, false);
        drawEdge(painter, Right, right, true);
    } else {
        drawEdge(painter, Right, right, false);
        drawEdge(painter, Bottom, bottom, true);
        drawEdge(painter, Left, left, true);
    }
    return 0;
}

bool WindowBorder::step(int speed, int style)
{
    int steps = speed < lowestSteps_ ? lowestSteps_ : speed;
    if (steps > highestSteps_)
        steps %= highestSteps_;
    // A higher speed gives a shorter wait: 3 becomes 7, 10 becomes 1, and 13 wraps to 3, then 7.
    // Zero, also reached from 20, stays zero.
    if (reverse_ && steps > 0)
        steps = steps == highestSteps_ ? 1 : highestSteps_ - steps;
    stepCount_ = steps;

    if (style == 3) {
        if (++calls_ <= stepCount_)
            return false;
        calls_ = 0;
        return true;
    }
    // A count of 7 moves the phase on every eighth call; a count of 0 freezes it.
    if (stepCount_ != 0 && style != 0 && ++calls_ > stepCount_) {
        calls_ = 0;
        phase_ = (phase_ + 2) % tilingUnit();
    }
    return true;
}

int WindowBorder::tilingUnit() const
{
    // At least 1, because step and drawEdge divide by it.
    return std::max(int(pictures_[AsLoaded].width() * 1.1), 1);
}

// The edge is tiled along its length with pieces L long (the loaded picture's
// width), each stretched across to the edge's thickness. The first piece is partial;
// as the phase runs through the unit it shrinks from a whole piece to almost nothing,
// which moves the pattern one piece along per turn of the phase.
void WindowBorder::drawEdge(QPainter& painter, Edge edge, const QRect& area, bool forward) const
{
    if (area.isEmpty())
        return;
    static const Turned pictureOf[4] = {AsLoaded, Turned90, Turned180, Turned270};
    const QImage& picture = pictures_[pictureOf[edge]];
    const bool horizontal = edge == Top || edge == Bottom;
    // A quarter turn swaps width and height, so this is the length along the vertical edges too.
    const int pieceLength = pictures_[AsLoaded].width();
    const int edgeLength = horizontal ? area.width() : area.height();
    // For width 100 the unit is 110: phase 55 gives 50 and phase 109 gives 1.
    const int first = std::max(pieceLength - phase_ * pieceLength / tilingUnit(), 1);

    auto place = [&](const Piece& piece) {
        if (piece.length <= 0)
            return;
        if (horizontal)
            painter.drawImage(QRectF(area.left() + piece.at, area.top(), piece.length, area.height()), picture,
                              QRectF(piece.offset, 0, piece.length, picture.height()));
        else
            painter.drawImage(QRectF(area.left(), area.top() + piece.at, area.width(), piece.length), picture,
                              QRectF(0, piece.offset, picture.width(), piece.length));
    };
    if (forward)
        tileForward(edgeLength, pieceLength, first, place);
    else
        tileBackward(edgeLength, pieceLength, first, place);
}

int WindowBorder::phase() const
{
    CThreadLockHandle guard(&lock_, true);
    return phase_;
}

bool WindowBorder::isLoaded() const
{
    CThreadLockHandle guard(&lock_, true);
    return loaded_;
}

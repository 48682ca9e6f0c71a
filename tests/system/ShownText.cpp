#include "ShownText.h"

#include "AreaCounts.h"
#include "TestApplication.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int kPixelSize = 13;
// A pixel of the screen below this grey is dark; one of light text on a dark
// ground (a selected row's white on blue) is above the other grey.
constexpr int kDarkBelow = 128;
constexpr int kLightTextAbove = 200;
// A pixel of the drawn text counts where it is plainly dark or plainly light: its
// edges, half covered, fall either way on another background, and the X server's
// programs draw them a little otherwise.
constexpr int kDrawnDarkBelow = 64;
constexpr int kDrawnLightAbove = 192;
// A column with a stroke in it (a drawn pixel below the first grey) shows at
// least a trace of it on screen (below the second grey, or for light text above
// the third), so that a thin stroke that has no plainly dark pixel, such as an
// "I", still counts.
constexpr int kDrawnStrokeBelow = 150;
constexpr int kTraceBelow = 200;
constexpr int kLightTraceAbove = 150;
// Qt places letters at quarters of a pixel across, each drawn apart: a text
// centred in a control starts at any of them.
constexpr int kQuarters = 4;
// Of the text's dark pixels, one in this many may show otherwise.
constexpr int kLooseOneIn = 16;
// A text stands apart from what goes on beside it, "Send" from "SendToHW", by
// columns without dark pixels at its ends; the letters of a word are closer,
// an icon before it is further.
constexpr int kSpaceAround = 2;

// The text as drawn, cut to the box of its pixels that are not plainly light and
// widened by the light space at either end, all of which shows so: the dark pixels
// first, as they tell a place apart soonest; the light ones; the columns that hold
// a stroke.
struct Pattern {
    QSize size;
    QVector<QPoint> dark;
    QVector<QPoint> light;
    QVector<QRect> space;
    int spacePixels = 0;
    QVector<int> strokeColumns;
};

QImage drawnText(const QString& text, qreal shift)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(kPixelSize);
    const QFontMetrics metrics(font);
    QImage drawn(metrics.horizontalAdvance(text) + 4 * kSpaceAround, metrics.height(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2 * kSpaceAround + shift, metrics.ascent()), text);
    painter.end();
    return drawn;
}

const QRgb* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

// The box of the drawn pixels that are not plainly light; none for none.
QRect boxOfText(const QImage& drawn)
{
    QRect box;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = rowOf(drawn, y);
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(row[x]) <= kDrawnLightAbove)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

Pattern patternOf(const QString& text, qreal shift)
{
    const QImage drawn = drawnText(text, shift);
    const QRect box = boxOfText(drawn);
    Pattern pattern;
    pattern.size = box.size() + QSize(2 * kSpaceAround, 0);
    pattern.space = {QRect(0, 0, kSpaceAround, box.height()),
                     QRect(kSpaceAround + box.width(), 0, kSpaceAround, box.height())};
    pattern.spacePixels = 2 * kSpaceAround * box.height();
    std::vector<bool> stroked(size_t(box.width()));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* row = rowOf(drawn, y);
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint at(x - box.left() + kSpaceAround, y - box.top());
            const int grey = qGray(row[x]);
            if (grey < kDrawnDarkBelow)
                pattern.dark << at;
            else if (grey > kDrawnLightAbove)
                pattern.light << at;
            if (grey < kDrawnStrokeBelow)
                stroked[size_t(x - box.left())] = true;
        }
    }
    for (int x = 0; x < box.width(); ++x) {
        if (stroked[size_t(x)])
            pattern.strokeColumns << x + kSpaceAround;
    }
    return pattern;
}

// The text at each quarter of a pixel across, and what any of them needs of the
// box they all lie in at a place: the fewest ink and blank pixels one of them
// shows with there (no more than its loose dark and light pixels otherwise, its
// space blank). None when the text draws nothing.
struct Patterns {
    QVector<Pattern> shifted;
    QSize around;
    int leastInk = std::numeric_limits<int>::max();
    int leastBlank = std::numeric_limits<int>::max();
};

Patterns patternsOf(const QString& text)
{
    Patterns patterns;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const Pattern pattern = patternOf(text, qreal(quarter) / kQuarters);
        if (pattern.dark.isEmpty())
            return {};
        const int loose = pattern.dark.size() / kLooseOneIn;
        patterns.around = patterns.around.expandedTo(pattern.size);
        patterns.leastInk = std::min(patterns.leastInk, pattern.dark.size() - loose);
        patterns.leastBlank = std::min(patterns.leastBlank, pattern.light.size() + pattern.spacePixels - loose);
        patterns.shifted << pattern;
    }
    return patterns;
}

// Which of the screen's pixels a text's strokes would be: the dark ones, or for
// light text on a dark ground (a selected row) the light ones. Counted over
// rectangles, so that most places are told from their counts alone.
class InkPixels {
public:
    // picture: in Format_RGB32 or Format_ARGB32.
    InkPixels(const QImage& picture, bool lightText)
        : height_(picture.height())
        , lightText_(lightText)
        , ink_(picture,
               [lightText](QRgb pixel) { return lightText ? qGray(pixel) > kLightTextAbove : qGray(pixel) < kDarkBelow; })
        , trace_(picture, [lightText](QRgb pixel) {
            return lightText ? qGray(pixel) > kLightTraceAbove : qGray(pixel) < kTraceBelow;
        })
    {
    }

    // Whether any of the patterns may show with its top left at the place, as the
    // counts over the box around them all tell, that box cut to the picture.
    bool mayShowAny(const Patterns& patterns, const QRect& around) const
    {
        const int ink = ink_.count(around);
        return ink >= patterns.leastInk && around.width() * around.height() - ink >= patterns.leastBlank;
    }

    // Whether the pattern shows with its top left at the place. What the counts
    // over its box tell comes first: most places fail there.
    bool shows(const Pattern& pattern, const QPoint& at) const
    {
        const int loose = pattern.dark.size() / kLooseOneIn;
        const auto blank = [&](const QRect& space) { return ink_.count(space.translated(at)) == 0; };
        const auto traced = [&](int x) { return trace_.count(QRect(at.x() + x, at.y(), 1, pattern.size.height())) > 0; };
        return fewestOtherwise(pattern, at) <= loose && std::all_of(pattern.space.cbegin(), pattern.space.cend(), blank)
               && otherwiseWithin(pattern, at, loose)
               && std::all_of(pattern.strokeColumns.cbegin(), pattern.strokeColumns.cend(), traced)
               && (!lightText_ || onDarkGround(pattern, at));
    }

private:
    // The fewest of the pattern's dark and light pixels that show otherwise at the
    // place, as the counts over its box tell, if its space is blank: the dark ones
    // beyond the ink there, and the light ones beyond the blank pixels the space
    // leaves.
    int fewestOtherwise(const Pattern& pattern, const QPoint& at) const
    {
        const QRect box(at, pattern.size);
        const int ink = ink_.count(box);
        const int blank = box.width() * box.height() - ink;
        return std::max(0, pattern.dark.size() - ink)
               + std::max(0, pattern.light.size() + pattern.spacePixels - blank);
    }

    // Whether no more than loose of the pattern's dark and light pixels show otherwise at the place.
    bool otherwiseWithin(const Pattern& pattern, const QPoint& at, int loose) const
    {
        int otherwise = 0;
        for (const QPoint& p : pattern.dark)
            if (!inkAt(at + p) && ++otherwise > loose)
                return false;
        for (const QPoint& p : pattern.light)
            if (inkAt(at + p) && ++otherwise > loose)
                return false;
        return true;
    }

    // Light text stands on a ground that goes on above and below it (a selected
    // row), where the strokes of dark text beside each other would not.
    bool onDarkGround(const Pattern& pattern, const QPoint& at) const
    {
        if (at.y() < 1 || at.y() + pattern.size.height() >= height_)
            return false;
        const QRect above(at.x(), at.y() - 1, pattern.size.width(), 1);
        return ink_.count(above) == 0 && ink_.count(above.translated(0, pattern.size.height() + 1)) == 0;
    }

    bool inkAt(const QPoint& p) const { return ink_.count(QRect(p, QSize(1, 1))) > 0; }

    int height_;
    bool lightText_;
    AreaCounts ink_;
    AreaCounts trace_;
};

// The picture as InkPixels reads it, converted only when it is not so already.
QImage inArgb(const QImage& picture)
{
    const bool read = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    return read ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

// Up to most showings of the text, in reading order, none overlapping another.
QVector<QRect> showings(const QImage& picture, const QString& text, int most)
{
    const Patterns patterns = patternsOf(text);
    if (patterns.shifted.isEmpty())
        return {};
    const QImage argb = inArgb(picture);
    const InkPixels darkInk(argb, false);
    const InkPixels lightInk(argb, true);
    QVector<QRect> found;
    const auto overlapsFound = [&](const QRect& box) {
        return std::any_of(found.cbegin(), found.cend(), [&](const QRect& other) { return other.intersects(box); });
    };
    const int width = picture.width();
    const int height = picture.height();
    const auto fits = [&](const QRect& box) {
        return box.x() + box.width() <= width && box.y() + box.height() <= height;
    };
    for (int top = 0; top < height && found.size() < most; ++top) {
        for (int left = 0; left < width && found.size() < most; ++left) {
            const QRect around(left, top, std::min(patterns.around.width(), width - left),
                               std::min(patterns.around.height(), height - top));
            if (!darkInk.mayShowAny(patterns, around) && !lightInk.mayShowAny(patterns, around))
                continue;
            for (const Pattern& pattern : patterns.shifted) {
                const QRect box = QRect(QPoint(left, top), pattern.size);
                if (fits(box) && !overlapsFound(box)
                    && (darkInk.shows(pattern, box.topLeft()) || lightInk.shows(pattern, box.topLeft()))) {
                    found << box.adjusted(kSpaceAround, 0, -kSpaceAround, 0);
                    break;
                }
            }
        }
    }
    return found;
}

} // namespace

namespace ShownText {

void ensureApplication()
{
    if (!QCoreApplication::instance())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::ensureApplication<QGuiApplication>();
}

std::optional<QRect> find(const QImage& picture, const QString& text)
{
    const QVector<QRect> first = showings(picture, text, 1);
    return first.isEmpty() ? std::nullopt : std::optional<QRect>(first.first());
}

QVector<QRect> findAll(const QImage& picture, const QString& text)
{
    return showings(picture, text, std::numeric_limits<int>::max());
}

} // namespace ShownText

#include "ShownText.h"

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

// The text as drawn, cut to the box of its pixels that are not plainly light:
// the dark ones first, as they tell a place apart soonest; the light space
// around it, all of which shows so; the columns that hold a stroke.
struct Pattern {
    QSize size;
    QVector<QPoint> dark;
    QVector<QPoint> light;
    QVector<QPoint> space;
    QVector<int> strokeColumns;
};

Pattern patternOf(const QString& text, qreal shift)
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
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) <= kDrawnLightAbove)
                box |= QRect(x, y, 1, 1);
    Pattern pattern;
    const QRect spaced = box.adjusted(-kSpaceAround, 0, kSpaceAround, 0);
    pattern.size = spaced.size();
    for (int y = spaced.top(); y <= spaced.bottom(); ++y) {
        for (int x = spaced.left(); x <= spaced.right(); ++x) {
            const QPoint at = QPoint(x, y) - spaced.topLeft();
            const int grey = qGray(drawn.pixel(x, y));
            if (!box.contains(x, y))
                pattern.space << at;
            else if (grey < kDrawnDarkBelow)
                pattern.dark << at;
            else if (grey > kDrawnLightAbove)
                pattern.light << at;
            if (box.contains(x, y) && grey < kDrawnStrokeBelow && !pattern.strokeColumns.contains(at.x()))
                pattern.strokeColumns << at.x();
        }
    }
    return pattern;
}

// Which of the screen's pixels a text's strokes would be: the dark ones, or for
// light text on a dark ground (a selected row) the light ones.
class InkPixels {
public:
    InkPixels(const QImage& picture, bool lightText)
        : width_(picture.width())
        , height_(picture.height())
        , lightText_(lightText)
        , ink_(size_t(width_) * size_t(picture.height()))
        , trace_(ink_.size())
    {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < width_; ++x) {
                const int grey = qGray(picture.pixel(x, y));
                ink_[index(x, y)] = lightText ? grey > kLightTextAbove : grey < kDarkBelow;
                trace_[index(x, y)] = lightText ? grey > kLightTraceAbove : grey < kTraceBelow;
            }
        }
    }

    // Whether the pattern shows with its top left at the place.
    bool shows(const Pattern& pattern, const QPoint& at) const
    {
        const int loose = pattern.dark.size() / kLooseOneIn;
        int otherwise = 0;
        for (const QPoint& p : pattern.dark)
            if (!inkAt(at + p) && ++otherwise > loose)
                return false;
        for (const QPoint& p : pattern.light)
            if (inkAt(at + p) && ++otherwise > loose)
                return false;
        const auto blank = [&](const QPoint& p) { return !inkAt(at + p); };
        const auto traced = [&](int x) { return tracedIn(at.x() + x, at.y(), pattern.size.height()); };
        return std::all_of(pattern.space.cbegin(), pattern.space.cend(), blank)
               && std::all_of(pattern.strokeColumns.cbegin(), pattern.strokeColumns.cend(), traced)
               && (!lightText_ || onDarkGround(pattern, at));
    }

private:
    bool tracedIn(int x, int top, int height) const
    {
        for (int y = top; y < top + height; ++y)
            if (trace_[index(x, y)])
                return true;
        return false;
    }

    // Light text stands on a ground that goes on above and below it (a selected
    // row), where the strokes of dark text beside each other would not.
    bool onDarkGround(const Pattern& pattern, const QPoint& at) const
    {
        if (at.y() < 1 || at.y() + pattern.size.height() >= height_)
            return false;
        for (int x = 0; x < pattern.size.width(); ++x)
            if (inkAt(at + QPoint(x, -1)) || inkAt(at + QPoint(x, pattern.size.height())))
                return false;
        return true;
    }

    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    bool inkAt(const QPoint& p) const { return ink_[index(p.x(), p.y())]; }

    int width_;
    int height_;
    bool lightText_;
    std::vector<bool> ink_;
    std::vector<bool> trace_;
};

// Up to most showings of the text, in reading order, none overlapping another.
QVector<QRect> showings(const QImage& picture, const QString& text, int most)
{
    QVector<Pattern> patterns;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        patterns << patternOf(text, qreal(quarter) / kQuarters);
        if (patterns.last().dark.isEmpty())
            return {};
    }
    const InkPixels darkInk(picture, false);
    const InkPixels lightInk(picture, true);
    QVector<QRect> found;
    const auto overlapsFound = [&](const QRect& box) {
        return std::any_of(found.cbegin(), found.cend(), [&](const QRect& other) { return other.intersects(box); });
    };
    for (int top = 0; top < picture.height() && found.size() < most; ++top) {
        for (int left = 0; left < picture.width() && found.size() < most; ++left) {
            for (const Pattern& pattern : patterns) {
                const QRect box = QRect(QPoint(left, top), pattern.size);
                if (picture.rect().contains(box) && !overlapsFound(box)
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

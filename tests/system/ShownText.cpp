#include "ShownText.h"

#include "TestApplication.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QVector>

#include <vector>

namespace {

constexpr int kPixelSize = 13;
// A pixel of the screen below this grey is dark.
constexpr int kDarkBelow = 128;
// A pixel of the drawn text counts where it is plainly dark or plainly light: its
// edges, half covered, fall either way on another background.
constexpr int kDrawnDarkBelow = 64;
constexpr int kDrawnLightAbove = 192;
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
// around it, all of which shows so.
struct Pattern {
    QSize size;
    QVector<QPoint> dark;
    QVector<QPoint> light;
    QVector<QPoint> space;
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
        }
    }
    return pattern;
}

// The screen's pixels, dark or not.
class DarkPixels {
public:
    explicit DarkPixels(const QImage& picture) : width_(picture.width()), dark_(size_t(width_) * size_t(picture.height()))
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < width_; ++x)
                dark_[index(x, y)] = qGray(picture.pixel(x, y)) < kDarkBelow;
    }

    // Whether the pattern shows with its top left at the place.
    bool shows(const Pattern& pattern, const QPoint& at) const
    {
        const int loose = pattern.dark.size() / kLooseOneIn;
        int otherwise = 0;
        for (const QPoint& p : pattern.dark)
            if (!dark_[index(at.x() + p.x(), at.y() + p.y())] && ++otherwise > loose)
                return false;
        for (const QPoint& p : pattern.light)
            if (dark_[index(at.x() + p.x(), at.y() + p.y())] && ++otherwise > loose)
                return false;
        for (const QPoint& p : pattern.space)
            if (dark_[index(at.x() + p.x(), at.y() + p.y())])
                return false;
        return true;
    }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

    int width_;
    std::vector<bool> dark_;
};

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
    QVector<Pattern> patterns;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        patterns << patternOf(text, qreal(quarter) / kQuarters);
        if (patterns.last().dark.isEmpty())
            return std::nullopt;
    }
    const DarkPixels screen(picture);
    for (int top = 0; top < picture.height(); ++top) {
        for (int left = 0; left < picture.width(); ++left) {
            for (const Pattern& pattern : patterns) {
                const QRect box(QPoint(left, top), pattern.size);
                if (picture.rect().contains(box) && screen.shows(pattern, box.topLeft()))
                    return box.adjusted(kSpaceAround, 0, -kSpaceAround, 0);
            }
        }
    }
    return std::nullopt;
}

} // namespace ShownText

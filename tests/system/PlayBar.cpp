#include "PlayBar.h"

#include "DesktopUser.h"
#include "WaitUntil.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace PlayBar {

const char* const kMainWindowTitle = "Orvexa 播放器";

namespace {

// The middles of the play bar's buttons, left to right, in a picture of the main
// window: the bar is of one colour, its buttons framed in grey.
QList<QPoint> barButtons(const QImage& window, const QPoint& origin)
{
    const QRgb bar = qRgb(147, 212, 218);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < window.height(); ++y) {
        int coloured = 0;
        for (int x = 0; x < window.width(); ++x)
            coloured += (window.pixel(x, y) & 0xFFFFFF) == (bar & 0xFFFFFF) ? 1 : 0;
        if (coloured > window.width() / 4) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    QList<QPoint> middles;
    if (top < 0)
        return middles;
    // The buttons' frames are raised: light on the left, dark on the right.
    const int y = (top + bottom) / 2;
    const auto grey = [&](int x, int level) {
        const QColor c = window.pixelColor(x, y);
        return qAbs(c.red() - level) < 6 && qAbs(c.green() - level) < 6 && qAbs(c.blue() - level) < 6;
    };
    for (int x = 0; x < window.width(); ++x) {
        if (!grey(x, 168))
            continue;
        int right = x + 1;
        while (right < window.width() && !grey(right, 112))
            ++right;
        if (right == window.width())
            break;
        middles << origin + QPoint((x + right) / 2, y);
        x = right;
    }
    return middles;
}

} // namespace

QList<QPoint> shownButtons(const DesktopUser& user, int least, int most)
{
    QList<QPoint> buttons;
    waitUntil(
        [&] {
            const std::optional<QRect> main = user.shownWindow(QString::fromUtf8(kMainWindowTitle));
            buttons = main ? barButtons(user.look(*main), main->topLeft()) : QList<QPoint>();
            return buttons.size() >= least && buttons.size() <= most;
        },
        kLongWaitMs);
    return buttons;
}

} // namespace PlayBar

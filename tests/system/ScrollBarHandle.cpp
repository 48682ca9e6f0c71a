/*
 * Sorts greys into bands and scans a row from the left for a wide enough light run between
 * borders, with groove beyond at least one.
 */
#include "ScrollBarHandle.h"

namespace {

constexpr int kLeastWidth = 8;
constexpr int kBorderFrom = 0x90;
constexpr int kGrooveFrom = 0xD8;
constexpr int kLightFrom = 0xF0;

bool isBorder(int grey)
{
    return grey >= kBorderFrom && grey < kGrooveFrom;
}

bool isGroove(int grey)
{
    return grey >= kGrooveFrom && grey < kLightFrom;
}

} // namespace

namespace ScrollBarHandle {

std::optional<Shown> find(const QImage& row)
{
    const auto grey = [&](int x) { return x >= 0 && x < row.width() ? qGray(row.pixel(x, 0)) : 0; };
    for (int x = 0; x < row.width(); ++x) {
        if (!isBorder(grey(x)) || grey(x + 1) < kLightFrom)
            continue;
        int end = x + 1;
        while (end < row.width() && grey(end) >= kLightFrom)
            ++end;
        Shown handle{x + 1, end - 1, isGroove(grey(x - 1)), isGroove(grey(end + 1))};
        // Borders at columns 10 and 19 enclose 11 to 18, exactly the least width of 8.
        if (end - x - 1 >= kLeastWidth && isBorder(grey(end)) && (handle.roomBefore || handle.roomAfter))
            return handle;
        // The loop's increment lands on end, so a closing border can open the next run.
        x = end - 1;
    }
    return std::nullopt;
}

} // namespace ScrollBarHandle

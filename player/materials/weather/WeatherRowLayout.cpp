/*
 * Draws today's forecast as one line of text at half height, in pages when it is wider than the
 * frame. Each call draws one page and leaves in f.paging where the next begins: the item name in
 * pageStep, used only while pageContinues is set, and the cursor in pageOffset. The items are
 * built anew on each call, so the step is found again by name, not by a kept index.
 */
#include "WeatherFrame.h"
#include "WeatherLayouts.h"
#include "records/WeatherData.h"

#include <algorithm>
#include <vector>

namespace {

struct Item {
    const char* name;
    QString text;
};

// Labels shared by day and night appear twice under different names, so a page step matches
// exactly one item.
std::vector<Item> rowItems(const WeatherFrame& f, const QString& region)
{
    const WeatherData& r = f.record;
    const auto label = [](const std::string& text) { return WeatherFrame::recordText(text); };
    const QString degrees = QStringLiteral("℃");
    return {{"aa", region},
            {"bb", f.forecast(0, "date")},
            {"cc", label(r.dayLabel)},
            {"dd", label(r.weatherLabel)},
            {"ee", f.forecast(0, "tq1")},
            {"ff", label(r.temperatureLabel)},
            {"gg", f.forecast(0, "qw1") + degrees},
            {"hh", label(r.windForceLabel)},
            {"ii", f.forecast(0, "fl1")},
            {"jj", label(r.windDirectionLabel)},
            {"kk", f.forecast(0, "fx1")},
            {"ll", label(r.nightLabel)},
            {"mm", label(r.weatherLabel)},
            {"nn", f.forecast(0, "tq2")},
            {"oo", label(r.temperatureLabel)},
            {"pp", f.forecast(0, "qw2") + degrees},
            {"qq", label(r.windForceLabel)},
            {"rr", f.forecast(0, "fl2")},
            {"ss", label(r.windDirectionLabel)},
            {"tt", f.forecast(0, "fx2")}};
}

// The item a continued page begins with; -1 when the step names none.
int itemNamed(const std::vector<Item>& items, const std::string& name)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (name == items[i].name)
            return static_cast<int>(i);
    return -1;
}

void endPage(WeatherPaging& paging, const char* nextStep)
{
    // Offset 0 puts the next page at the left edge, unless it starts with the first item, which is
    // moved to x0.
    paging.pageContinues = true;
    paging.pageStep = nextStep;
    paging.pageOffset = 0;
}

} // namespace

void drawRowLayout(WeatherFrame& f)
{
    WeatherPaging& paging = f.paging;
    const int W = f.width();
    const QString region = WeatherFrame::recordText(f.record.region);
    const QString full = region + f.dayLines.value(0);
    if (f.est(full) <= W) {
        paging.pageOffset = 0;
        paging.pageContinues = false;
    }
    f.canvas.setFont(f.font(f.size()));
    // A text wider than W would give a negative start, so it begins at 0.
    const int x0 = std::max(0, W / 2 - f.est(full) / 2);
    const int y = f.height() / 2;
    const std::vector<Item> items = rowItems(f, region);

    int first = paging.pageContinues ? itemNamed(items, paging.pageStep) : -1;
    if (first == 0) {
        paging.pageOffset = x0;
    } else if (first < 0) {
        paging.pageOffset += f.est(region);
        if (paging.pageOffset > W) {
            endPage(paging, "aa");
            return;
        }
        paging.pageOffset = x0;
        first = 0;
    }
    for (size_t i = static_cast<size_t>(first); i < items.size(); ++i) {
        f.draw(paging.pageOffset, y, items[i].text);
        paging.pageOffset += f.est(items[i].text) + 10;
        if (i + 1 == items.size())
            break;
        // The next item is measured only after this one is drawn, so an item wider than W still
        // appears and the paging moves on. With W 400, a cursor at 380 and a next item 20 wide
        // give 410: that item opens the next page. A negative sum becomes huge as unsigned and
        // ends the page too.
        if (static_cast<unsigned>(paging.pageOffset + f.est(items[i + 1].text) + 10) > static_cast<unsigned>(W)) {
            endPage(paging, items[i + 1].name);
            return;
        }
    }
    if (paging.pageContinues) {
        paging.pageContinues = false;
        paging.pageOffset = 0;
    }
}

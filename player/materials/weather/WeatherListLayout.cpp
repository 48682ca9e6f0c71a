/*
 * Draws today's forecast as up to seven rows and spreads them over several frames when they do not
 * fit the height. A first page places rows at fixed slots around the middle; a continued page
 * stacks them from the top. The paging state carries the name of the next row from one frame to
 * the next, and drawing the last row sends the following frame back to the start.
 */
#include "WeatherFrame.h"
#include "WeatherLayouts.h"
#include "WeatherText.h"
#include "records/WeatherData.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct Row {
    const char* name;
    int slot;
    bool shown;
    QString left;
    int leftX;
    QString right; // rows from slot 2 on have a right column
};

} // namespace

void drawListLayout(WeatherFrame& f)
{
    WeatherPaging& paging = f.paging;
    const WeatherData& r = f.record;
    const int W = f.width();
    const int H = f.height();
    const int s = f.size();
    const int rh = s + 10;
    if (7 * rh <= H) {
        paging.pageOffset = 0;
        paging.pageContinues = false;
    }
    f.canvas.setFont(f.font(s));

    const QString region = WeatherFrame::recordText(r.region);
    const QString date = f.forecast(0, "date");
    const QString degrees = QStringLiteral("℃");
    const QString tq1 = f.forecast(0, "tq1"), tq2 = f.forecast(0, "tq2");
    const QString qw1 = f.forecast(0, "qw1") + degrees, qw2 = f.forecast(0, "qw2") + degrees;
    const QString fl1 = f.forecast(0, "fl1"), fl2 = f.forecast(0, "fl2");
    const QString fx1 = f.forecast(0, "fx1"), fx2 = f.forecast(0, "fx2");

    const int x0 = W / 2 - f.est(region) / 2;
    // Equals W / 2, since the same half width is taken off and added back.
    const int cx = x0 + f.est(region) / 2;
    // With H 400 and rh 40 the rows start at 200 - 160 = 40; on a low surface the start is held at
    // 0.
    const int y0 = std::max(0, H / 2 - (8 * rh) / 2);
    paging.rowsThatFit = rh > 0 ? H / rh : 0;
    unsigned colW = 0;
    for (int width : {f.est(date), f.est(tq1) + f.est(tq2), f.est(qw1) + f.est(qw2), f.est(fl1) + f.est(fl2),
                      f.est(fx1) + f.est(fx2)})
        colW = std::max(colW, static_cast<unsigned>(width));
    const int halfCol = static_cast<int>(colW / 2);
    const int xA = cx - f.est(date) / 2;
    // Counts s / 2 pixels a byte and takes half: 10 bytes at size 20 move the column 50 left of
    // cx.
    const int xB = std::max(0, cx - (WeatherText::byteLength(date) * s) / 4);

    const std::vector<Row> rows = {
        {"aa", 0, true, region, x0, {}},
        {"bb", 1, true, date, cx - f.est(date) / 2, {}},
        {"cc", 2, true, WeatherFrame::recordText(r.dayLabel), xA, WeatherFrame::recordText(r.nightLabel)},
        {"dd", 3, r.displayForage, tq1, xB, tq2},
        {"ee", 4, r.displayTempr, qw1, xB, qw2},
        {"ff", 5, r.displaywindPower, fl1, xB, fl2},
        {"hh", 6, true, fx1, xB, fx2},
    };

    // rows.size() stands for no match: a pageStep that names no row here starts from the top.
    size_t first = rows.size();
    bool continued = false;
    if (paging.pageContinues) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (paging.pageStep == rows[i].name)
                first = i;
        continued = first < rows.size();
    }
    if (!continued) {
        paging.pageOffset += rh;
        // Reached when a single row is as high as the surface or higher: this frame stays empty,
        // and the next begins with "aa" as a continued page.
        if (paging.pageOffset >= H) {
            paging.pageContinues = true;
            paging.pageStep = "aa";
            paging.pageOffset = 0;
            return;
        }
        first = 0;
    }

    int nextY = 0; // the place of the next row of a continued page
    bool firstOfPage = true;
    for (size_t i = first; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (!row.shown)
            continue;
        // A hidden row leaves its slot blank on a first page, but closes up on a continued one.
        const int y = continued ? nextY : y0 + row.slot * rh;
        f.draw(row.leftX, y, row.left);
        if (row.slot >= 2)
            f.draw(row.leftX + halfCol, y, row.right);
        nextY = y + rh;
        // A first page counted its first row before the loop; a continued page does so here.
        if (continued && firstOfPage)
            paging.pageOffset += rh;
        firstOfPage = false;
        if (i + 1 == rows.size())
            break;
        // pageOffset is now the running offset of the next row, whose text must fit without its 10
        // pixel gap. With s 30, H 200 and all rows shown, it reaches 200 after "ee", so the next
        // page begins with "ff".
        if (paging.pageOffset >= H || (i > 0 && paging.pageOffset + s > H)) {
            paging.pageContinues = true;
            paging.pageStep = rows[i + 1].name;
            paging.pageOffset = 0;
            return;
        }
        paging.pageOffset += rh;
    }
    if (paging.pageContinues) {
        paging.pageContinues = false;
        paging.pageOffset = 0;
    }
}

/*
 * Checks how a window is placed inside a 400 x 200 view. fitWindowToArea runs over a table of
 * areas, one parameterised test per row, and once more on a maximised window; it works on
 * LeftBorder, TopBorder, width and height. keepRestoredWindowOnScreen is tried in a plain loop and
 * is judged by x, y, width and height instead.
 */
#include "WindowFitting.h"
#include "records/WindowData.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect before; // left, top, width, height
    QRect after;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitOnView : public ::testing::TestWithParam<FitCase> {};

// A 400 x 200 screen view.
TEST_P(FitOnView, TheFirstRuleThatAppliesPlacesTheWindow)
{
    const FitCase& c = GetParam();
    WindowData window;
    window.LeftBorder = c.before.x();
    window.TopBorder = c.before.y();
    window.width = c.before.width();
    window.height = c.before.height();
    // 999 matches no expected position, so the checks on x and y pass only if the call wrote both.
    window.x = window.y = 999;
    fitWindowToArea(window, QSize(400, 200));
    EXPECT_EQ(QRect(window.LeftBorder, window.TopBorder, window.width, window.height), c.after);
    // The remembered position follows, also where no rule moved the window.
    EXPECT_EQ(window.x, c.after.x());
    EXPECT_EQ(window.y, c.after.y());
}

// The lambda turns the row name into part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    WindowFitting, FitOnView,
    ::testing::Values(FitCase{"AboveAndLeft", {-10, -10, 100, 50}, {0, 0, 100, 50}},
                      FitCase{"LeftOnly", {-50, 20, 100, 50}, {0, 20, 100, 50}},
                      FitCase{"AboveOnly", {10, -5, 100, 50}, {10, 0, 100, 50}},
                      FitCase{"AboveAndPastTheRight", {350, -5, 100, 50}, {300, 0, 100, 50}},
                      FitCase{"LeftAndPastTheBottom", {-10, 180, 100, 50}, {0, 150, 100, 50}},
                      // Moved by its old size, then as large as the view: it reaches past both edges.
                      FitCase{"PastTheRightAndBottom", {350, 180, 100, 50}, {300, 150, 400, 200}},
                      FitCase{"PastTheRight", {350, 10, 100, 50}, {0, 10, 400, 50}},
                      FitCase{"PastTheBottom", {50, 0, 100, 300}, {50, 0, 100, 200}},
                      FitCase{"Inside", {10, 10, 100, 50}, {10, 10, 100, 50}},
                      FitCase{"LeftAtTheTopEdgeStays", {-50, 0, 100, 50}, {-50, 0, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowFitting, AMaximisedWindowFillsTheViewAndKeepsItsPosition)
{
    WindowData window;
    window.Maximize = true;
    window.LeftBorder = window.x = 30;
    window.TopBorder = window.y = 40;
    window.width = 10;
    window.height = 10;
    fitWindowToArea(window, QSize(400, 200));
    EXPECT_EQ(QRect(window.LeftBorder, window.TopBorder, window.width, window.height), QRect(0, 0, 400, 200));
    // Only the borders go to 0 here; x and y still hold the place to return to.
    EXPECT_EQ(window.x, 30);
    EXPECT_EQ(window.y, 40);
}

TEST(WindowFitting, ARestoredWindowComesBackOntoTheScreen)
{
    struct Case {
        QRect before; // x, y, width, height
        QRect after;
    };
    // The second row keeps its size and moves to 400 - 100 = 300 and 200 - 50 = 150, where
    // fitWindowToArea would also enlarge it to 400 x 200. The third is too large, so it shrinks to
    // the view, which leaves 0, 0 as its only place.
    const Case cases[] = {
        {{-5, -5, 100, 50}, {0, 0, 100, 50}},
        {{350, 180, 100, 50}, {300, 150, 100, 50}},
        {{10, 10, 900, 900}, {0, 0, 400, 200}},
        {{10, 10, 100, 50}, {10, 10, 100, 50}},
    };
    for (const Case& c : cases) {
        WindowData window;
        window.x = c.before.x();
        window.y = c.before.y();
        window.width = c.before.width();
        window.height = c.before.height();
        keepRestoredWindowOnScreen(window, QSize(400, 200));
        EXPECT_EQ(QRect(window.x, window.y, window.width, window.height), c.after);
    }
}

} // namespace

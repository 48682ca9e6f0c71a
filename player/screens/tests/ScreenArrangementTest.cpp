/*
 * Checks where the multi-screen modes put a group of views and how the container is fitted around
 * them. A table gives rectangles before and after for each mode, and every row runs twice, with a
 * container and without. The remaining tests reuse one ScreenArrangement for several calls,
 * because Combination enlarges the first view and the arrangement has to remember its earlier
 * rectangle to undo that.
 */
#include "DisplayScreenWidget.h"
#include "RecordingHost.h"
#include "ScreenArrangement.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Away from the origin, so that a fit which moved the container instead of just resizing it would
// be seen.
const QPoint kContainerAt(300, 200);

// Views with the given rectangles inside a shown container at kContainerAt.
class ScreenArrangementTest : public ::testing::Test {
protected:
    void makeViews(const std::vector<QRect>& rects)
    {
        // Replacing the container deletes the old one together with its child views. The views
        // list must therefore be cleared before a second call, or it would keep dead pointers.
        container = std::make_unique<QWidget>();
        container->setGeometry(QRect(kContainerAt, QSize(1000, 1000)));
        int number = 0;
        for (const QRect& rect : rects) {
            auto* view = new DisplayScreenWidget(host, container.get());
            view->setScreenNumber(++number);
            view->setScreenId(QStringLiteral("id%1").arg(number));
            view->setName(QStringLiteral("LED%1").arg(number));
            view->setScreenRect(rect);
            views.append(view);
        }
        // Shown after the views are added: children made before their parent is shown appear with
        // it.
        container->show();
    }
    std::vector<QRect> viewRects() const
    {
        std::vector<QRect> rects;
        for (const DisplayScreenWidget* view : views)
            rects.push_back(view->geometry());
        return rects;
    }

    // Declared before the container so that it outlives the views, which are deleted with the
    // container.
    RecordingHost host;
    std::unique_ptr<QWidget> container;
    QList<DisplayScreenWidget*> views;
    ScreenArrangement arrangement;
};

// Both lists follow the order of the views. Only a size is given for the container, since its
// place must stay at kContainerAt.
struct ArrangeCase {
    const char* name;
    MutilScreenProcess mode;
    std::vector<QRect> before;
    std::vector<QRect> after;
    QSize containerSize;
};

// The sums behind the rows: two views of 128 x 64 cover 16384, the square of 128, so one column
// fits and the first view grows to 128 x 128. Three squares cover 30000, which has no whole root;
// with two columns the right one ends at (200, 100), which gives the first view its size. Two
// views of 18 x 4 cover 144, the square of 12, and 12 is narrower than 18.
const ArrangeCase kCases[] = {
    {"one view at the origin keeps its rectangle", Combination, {{0, 0, 512, 512}}, {{0, 0, 512, 512}}, {512, 512}},
    {"one view away from the origin covers up to its far corner", Combination, {{10, 20, 512, 512}},
     {{0, 0, 522, 532}}, {522, 532}},
    {"two wide views stack in one column", Combination, {{0, 0, 128, 64}, {300, 0, 128, 64}},
     {{0, 0, 128, 128}, {0, 64, 128, 64}}, {128, 128}},
    // Not an exact square: two columns, and the corner comes from the right column's last view.
    {"three squares fill two rows", Combination, {{0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}},
     {{0, 0, 200, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}, {200, 100}},
    // An exact side narrower than a view gives no column: nothing moves.
    {"views wider than the side stay", Combination, {{0, 0, 18, 4}, {50, 10, 18, 4}},
     {{0, 0, 18, 4}, {50, 10, 18, 4}}, {18, 4}},
    {"synchro stacks every view with the first one's size", Synchro, {{0, 0, 100, 50}, {100, 0, 80, 40}},
     {{0, 0, 100, 50}, {0, 0, 100, 50}}, {100, 50}},
    {"independent with an exact side takes the view at the first one's place", Independent,
     {{0, 0, 100, 50}, {100, 0, 100, 50}}, {{0, 0, 100, 50}, {100, 0, 100, 50}}, {100, 50}},
    {"independent otherwise takes the last view in the first one's column", Independent,
     {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}},
     {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}, {100, 200}},
};

class ArrangeTable : public ScreenArrangementTest, public ::testing::WithParamInterface<ArrangeCase> {};

TEST_P(ArrangeTable, PlacesViewsAndFitsTheContainer)
{
    const ArrangeCase& c = GetParam();
    makeViews(c.before);

    const QList<ScreenData> result = arrangement.arrange(c.mode, views, container.get());

    EXPECT_EQ(viewRects(), c.after);
    EXPECT_EQ(container->geometry(), QRect(kContainerAt, c.containerSize));
    // Asserted because the loop below indexes the result by view; entries come back in the order
    // of the views.
    ASSERT_EQ(result.size(), views.size());
    for (int i = 0; i < views.size(); ++i) {
        EXPECT_EQ(result[i].id, views[i]->screenId().toStdString());
        EXPECT_EQ(result[i].name, views[i]->name().toStdString());
        EXPECT_EQ(QRect(result[i].x, result[i].y, result[i].width, result[i].height), views[i]->geometry());
    }

    // The same views from where they were, with no container to fit.
    views.clear();
    makeViews(c.before);
    // A new arrangement is used because the member one may still remember the first rectangle from
    // the pass above. Null skips the fitting, while the views must land in the same places.
    const QList<ScreenData> alone = ScreenArrangement().arrange(c.mode, views, nullptr);
    EXPECT_EQ(viewRects(), c.after);
    EXPECT_EQ(alone.size(), views.size());
}

INSTANTIATE_TEST_SUITE_P(Modes, ArrangeTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "three
                             // squares fill two rows" becomes three_squares_fill_two_rows. Row
                             // names must stay distinct after this change.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(ScreenArrangementTest, CombinationKeepsTheFirstRectangleForTheNextArrangement)
{
    makeViews({{0, 0, 128, 64}, {300, 0, 128, 64}});
    arrangement.arrange(Combination, views, container.get());
    // This is the rectangle from before the call; the view itself is 128 x 128 by now.
    EXPECT_EQ(arrangement.savedFirstRect(), QRect(0, 0, 128, 64));

    arrangement.arrange(Synchro, views, container.get());

    // Synchro copies the first view's size to all. Had it not restored the saved rectangle first,
    // both views would be 128 x 128.
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 128, 64}, {0, 0, 128, 64}}));
    EXPECT_EQ(container->geometry(), QRect(kContainerAt, QSize(128, 64)));
}

TEST_F(ScreenArrangementTest, AnOtherModeOnlyUndoesTheCombination)
{
    makeViews({{0, 0, 128, 64}, {300, 0, 128, 64}});
    arrangement.arrange(Combination, views, container.get());
    const QRect containerAfterCombination = container->geometry();

    // A value outside the three modes in the table: the first view gets its saved rectangle back
    // and no new layout follows.
    const QList<ScreenData> result = arrangement.arrange(static_cast<MutilScreenProcess>(7), views, container.get());

    // The second view stays at (0, 64), where Combination put it, and does not return to x 300.
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 128, 64}, {0, 64, 128, 64}}));
    EXPECT_EQ(container->geometry(), containerAfterCombination);
    EXPECT_EQ(result.size(), 2);
}

TEST_F(ScreenArrangementTest, NoViewGivesAnEmptyList)
{
    QWidget empty;
    // With no views there is no first one to read, so the call has to return before it needs one.
    EXPECT_TRUE(arrangement.arrange(Combination, {}, &empty).isEmpty());
}

} // namespace

#include "WindowPlacement.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A program's main window, active, away from the screen's corner.
class WindowPlacementTest : public ::testing::Test {
protected:
    WindowPlacementTest()
    {
        main.setGeometry(100, 80, 500, 400);
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
    }

    static QPoint centreOf(const QWidget& window) { return window.frameGeometry().center(); }

    QWidget main;
};

TEST_F(WindowPlacementTest, AWindowWithoutAPlaceOpensCentredOnTheWindowItBelongsTo)
{
    QWidget parentless; // opened from the active main window
    parentless.resize(600, 400);
    QWidget child(&main, Qt::Window);
    child.resize(200, 100);
    QWidget placedByItsCode;
    placedByItsCode.setGeometry(10, 20, 100, 50);
    for (QWidget* window : {&parentless, &child, &placedByItsCode})
        window->show();
    EXPECT_EQ(parentless.size(), QSize(600, 400));
    EXPECT_EQ(centreOf(parentless), centreOf(main));
    EXPECT_EQ(centreOf(child), centreOf(main));
    EXPECT_EQ(placedByItsCode.geometry().topLeft(), QPoint(10, 20));

    // Placed once: shown again after the user moved it, it stays there.
    parentless.hide();
    parentless.move(5, 6);
    parentless.setAttribute(Qt::WA_Moved, false);
    parentless.show();
    EXPECT_EQ(parentless.pos(), QPoint(5, 6));
}

TEST_F(WindowPlacementTest, AWindowTooSmallForItsTextsGrowsUnlessItsSizeIsFixed)
{
    const auto window = [](QWidget& owner) {
        auto* layout = new QVBoxLayout(&owner);
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->addWidget(new QLabel(QStringLiteral("A long text that needs more than forty pixels")));
    };
    QWidget free;
    window(free);
    free.resize(40, 10);
    QWidget fixed;
    window(fixed);
    fixed.setFixedSize(40, 10);
    free.show();
    fixed.show();
    EXPECT_GE(free.width(), free.minimumSizeHint().width());
    EXPECT_GE(free.height(), free.minimumSizeHint().height());
    EXPECT_EQ(fixed.size(), QSize(40, 10));
    EXPECT_EQ(centreOf(free), centreOf(main));
}

// A window opened from a main window near the desktop's edge, or one wider or taller
// than the desktop, still opens whole within the desktop's available area.
TEST_F(WindowPlacementTest, AWindowOpensWithinTheAvailableDesktopArea)
{
    const QRect area = main.screen()->availableGeometry();
    struct Case {
        const char* name;
        QRect mainWindow;
        QSize size;
        bool widthFills, heightFills; // else the size is kept
    };
    const Case cases[] = {
        {"from a main window at the right edge", {area.right() - 300, 100, 300, 200}, {400, 300}, false, false},
        {"from a main window at the bottom left", {area.left(), area.bottom() - 100, 200, 100}, {300, 250}, false, false},
        {"wider than the desktop", {300, 200, 100, 100}, {area.width() + 600, 200}, true, false},
        {"taller and wider", {0, 0, 100, 100}, area.size() + QSize(50, 50), true, true},
    };
    for (const Case& test : cases) {
        main.setGeometry(test.mainWindow);
        QWidget opened;
        opened.resize(test.size);
        opened.show();
        const QRect frame = opened.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << test.name;
        EXPECT_EQ(test.widthFills ? frame.width() : opened.width(), test.widthFills ? area.width() : test.size.width())
            << test.name;
        EXPECT_EQ(test.heightFills ? frame.height() : opened.height(),
                  test.heightFills ? area.height() : test.size.height())
            << test.name;
    }
    // A window that cannot shrink keeps its size and shows its top left part.
    QWidget fixed;
    fixed.setFixedSize(area.size() + QSize(40, 40));
    fixed.show();
    EXPECT_EQ(fixed.frameGeometry().topLeft(), area.topLeft());
}

// A size asked for a window fits the available area with the window's frame, once
// that is known; one that fits already is kept.
TEST_F(WindowPlacementTest, ASizeWithinTheDesktopLeavesRoomForTheFrame)
{
    const QRect area = main.screen()->availableGeometry();
    const QSize frame = main.frameGeometry().size() - main.size();
    EXPECT_EQ(WindowPlacement::withinDesktop(&main, QSize(300, 200)), QSize(300, 200));
    EXPECT_EQ(WindowPlacement::withinDesktop(&main, area.size() + QSize(100, 100)), area.size() - frame);
    EXPECT_EQ(WindowPlacement::withinDesktop(&main, QSize(200, area.height() * 2)),
              QSize(200, area.height() - frame.height()));
}

// The size a window needs counts a text given to a child just before, in a row of its
// own, with no event handled in between; a window that needs less keeps the least size.
TEST_F(WindowPlacementTest, TheNeededSizeCountsATextSetJustBefore)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto* row = new QWidget(&window);
    auto* label = new QLabel(QStringLiteral("Box 7"), row);
    (new QVBoxLayout(row))->addWidget(label);
    (new QVBoxLayout(&window))->addWidget(row);
    const QSize least(300, 120);
    EXPECT_EQ(WindowPlacement::neededSize(&window, least), least);
    label->setText(QStringLiteral("A name far longer than the three hundred pixels the window has at least"));
    const QSize needed = WindowPlacement::neededSize(&window, least);
    EXPECT_GE(needed.width(), label->sizeHint().width());
    EXPECT_EQ(needed.height(), least.height());
    window.setFixedSize(needed);
    window.show();
    QApplication::processEvents();
    EXPECT_GE(label->width(), label->sizeHint().width());
}

// A window with pages takes the room the largest one needs, also after a text of a
// page, within a box of its own, changed while the window was hidden; the page on
// show stays the one on show.
TEST_F(WindowPlacementTest, AWindowFixedForItsPagesFitsTheTextsEachPageHasNow)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto* layout = new QVBoxLayout(&window);
    QLabel* texts[2] = {};
    QGroupBox* pages[2] = {};
    for (int page = 0; page < 2; ++page) {
        pages[page] = new QGroupBox(QStringLiteral("Page"));
        auto* box = new QGroupBox(QStringLiteral("Box"), pages[page]);
        (new QVBoxLayout(pages[page]))->addWidget(box);
        texts[page] = new QLabel(QStringLiteral("Short"), box);
        (new QVBoxLayout(box))->addWidget(texts[page]);
        layout->addWidget(pages[page]);
    }
    pages[1]->hide();
    const auto fit = [&] {
        WindowPlacement::measureAnew(&window);
        WindowPlacement::fixSizeForPages(&window, QSize(50, 20), {pages[0], pages[1]});
    };
    fit();
    window.show();
    window.hide();
    texts[1]->setText(QStringLiteral("A text on the hidden page, many times longer than the one before"));
    fit();
    window.show();
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_TRUE(pages[1]->isHidden());
    pages[0]->hide();
    pages[1]->show();
    QApplication::processEvents();
    EXPECT_GE(texts[1]->width(), texts[1]->sizeHint().width());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    WindowPlacement::install(application);
    return RUN_ALL_TESTS();
}

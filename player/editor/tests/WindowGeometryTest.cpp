/*
 * Drives the window attribute editor through its real widgets and slots and compares three things:
 * the window's record, the values in the boxes, and the signals sent. A test writes an area
 * straight into the record, makes the window current so that the editor loads it, then changes a
 * widget and reads both sides back. The tests cover typed positions and sizes, alignment, maximise
 * and restore, locking, transparency, levels, the change flag and the sliding tab pages. Writing
 * the record alone does not refresh the editor, so setCurrentWindow has to follow placeWindow.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "lineEditControl.h"
#include "records/WindowData.h"
#include "runtime/ElementWalk.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 1920 x 1080 screen with a view of the same size, current in the main window; an
// act with an 800 x 600 window that the pane has made current, so the pane answers
// the editor's maximise and restore.
class WindowGeometryTest : public PaneFixture {
protected:
    WindowGeometryTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        screen->data().screenWidth = 1920;
        screen->data().screenHeight = 1080;
        view(0)->resize(1920, 1080);
        act = addAct(*screen, false, "a", "Act");
        edited = addWindow(*act, "w", "W", 7);
        // The area is written before setCurrentWindow below, so the editor opens on these values.
        placeWindow(0, 0, 800, 600);
        mainWindow->selectScreenByIndex(0);
        editor->setDialogs(dialogs);
        pane->setCurrentWindow(edited);
    }

    // Sets the area in use and the window's own area (x, y, orbWidth, orbHeight) to the same
    // numbers. A restore after maximising therefore comes back to exactly what was placed here.
    void placeWindow(int left, int top, int width, int height)
    {
        WindowData& data = edited->data();
        data.LeftBorder = data.x = left;
        data.TopBorder = data.y = top;
        data.width = data.orbWidth = width;
        data.height = data.orbHeight = height;
    }

    template <typename T>
    T* child(const char* name)
    {
        // Looks through all descendants by object name. The check is an EXPECT because a fatal
        // ASSERT can only be used in a function returning void; the name in the message tells
        // which widget was missing.
        T* found = editor->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Gives the area in use, not the window's own area, in the order left, top, width, height.
    // shown() uses the same order, so one expected list serves for both.
    std::vector<int> stored() const
    {
        const WindowData& data = edited->data();
        return {data.LeftBorder, data.TopBorder, data.width, data.height};
    }

    std::vector<int> shown()
    {
        std::vector<int> area;
        for (const char* name : {"spinBox_left", "spinBox_top", "spinBox_width", "spinBox_height"})
            area.push_back(child<QSpinBox>(name)->value());
        return area;
    }

    bool maximizeTicked() { return child<QCheckBox>("checkBox_maximize")->isChecked(); }

    CommonDlgAttrWidget* editor = pane->commonDlgAttrWidget();
    dialogs::RecordingDialogs dialogs;
    Act* act = nullptr;
    ActContent* edited = nullptr;
};

TEST_F(WindowGeometryTest, TypedPositionAndSizeStayInsideTheView)
{
    struct Case {
        const char* box;
        int value;
        std::vector<int> area; // stored and shown: left, top, width, height
        bool maximized;
    };
    // A position is limited by the room the window leaves: 1920 - 800 = 1120 for the left edge,
    // 1080 - 600 = 480 for the top. A height of 1500 is cut to 1080, and that alone does not
    // maximise, since the width is still 800.
    const Case cases[] = {
        {"spinBox_left", 1500, {1120, 0, 800, 600}, false},
        {"spinBox_left", 300, {300, 0, 800, 600}, false},
        {"spinBox_top", 1000, {0, 480, 800, 600}, false},
        {"spinBox_width", 1200, {0, 0, 1200, 600}, false},
        {"spinBox_height", 1500, {0, 0, 800, 1080}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.value);
        // Starts every row from the same area, so one row's result cannot carry over into the
        // next.
        placeWindow(0, 0, 800, 600);
        pane->setCurrentWindow(edited);
        child<QSpinBox>(c.box)->setValue(c.value);
        EXPECT_EQ(stored(), c.area);
        EXPECT_EQ(shown(), c.area);
        EXPECT_EQ(edited->data().x, c.area[0]);
        EXPECT_EQ(edited->data().y, c.area[1]);
        EXPECT_EQ(edited->data().orbWidth, c.area[2]);
        EXPECT_EQ(edited->data().orbHeight, c.area[3]);
        EXPECT_EQ(maximizeTicked(), c.maximized);
    }
}

TEST_F(WindowGeometryTest, AWidthFillingTheViewMaximisesAndAnEmptyOneIsRefused)
{
    // The height already fills the view, so the width is all that is missing. Typing 2500 gives
    // 1920, which leaves no room for a left edge of 300; it becomes 0 and the window counts as
    // maximised.
    placeWindow(300, 0, 800, 1080);
    pane->setCurrentWindow(edited);
    child<QSpinBox>("spinBox_width")->setValue(2500);
    EXPECT_EQ(stored(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_EQ(shown(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_TRUE(maximizeTicked());
    EXPECT_TRUE(edited->data().Maximize);
    EXPECT_FALSE(child<QWidget>("pBtn_up")->isEnabled());

    // Narrower again: no longer maximised.
    child<QSpinBox>("spinBox_width")->setValue(1000);
    EXPECT_FALSE(maximizeTicked());
    EXPECT_FALSE(edited->data().Maximize);
    EXPECT_TRUE(child<QWidget>("pBtn_up")->isEnabled());

    // The box falls back to 1, but the record keeps the last accepted width of 1000.
    child<QSpinBox>("spinBox_width")->setValue(0);
    EXPECT_EQ(child<QSpinBox>("spinBox_width")->value(), 1);
    EXPECT_EQ(edited->data().width, 1000);
}

TEST_F(WindowGeometryTest, AlignmentButtonsMoveInsideTheScreen)
{
    struct Case {
        const char* button;
        std::vector<int> before;
        std::vector<int> after;
    };
    // An oversized side is cut first and then aligned: a height of 1200 becomes 1080, so the
    // bottom position is 1080 - 1080 = 0. With a height of 600 it is 480, and the right position
    // is 1920 - 800 = 1120. The edge on the other axis keeps its value.
    const Case cases[] = {
        {"pBtn_down", {100, 50, 800, 1200}, {100, 0, 800, 1080}},
        {"pBtn_down", {100, 50, 800, 600}, {100, 480, 800, 600}},
        {"pBtn_up", {100, 50, 2000, 600}, {100, 0, 1920, 600}},
        {"pBtn_left", {100, 50, 800, 600}, {0, 50, 800, 600}},
        {"pBtn_right", {100, 50, 800, 600}, {1120, 50, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        placeWindow(c.before[0], c.before[1], c.before[2], c.before[3]);
        pane->setCurrentWindow(edited);
        child<QAbstractButton>(c.button)->click();
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(shown(), c.after);
        EXPECT_EQ(edited->data().x, c.after[0]);
        EXPECT_EQ(edited->data().y, c.after[1]);
    }

    // A locked window stays where it is, even when the button is reached directly.
    placeWindow(100, 50, 800, 600);
    edited->data().LockPosition = true;
    pane->setCurrentWindow(edited);
    EXPECT_FALSE(child<QWidget>("pBtn_down")->isEnabled());
    // click() does nothing on a disabled button, so the slots are called directly to show that
    // they respect the lock themselves.
    for (auto slot : {&CommonDlgAttrWidget::slotUp, &CommonDlgAttrWidget::slotDown, &CommonDlgAttrWidget::slotLeft,
                      &CommonDlgAttrWidget::slotRight})
        (editor->*slot)();
    EXPECT_EQ(stored(), std::vector<int>({100, 50, 800, 600}));
}

TEST_F(WindowGeometryTest, MaximiseAndRestoreGoThroughThePane)
{
    placeWindow(300, 200, 800, 600);
    pane->setCurrentWindow(edited);
    // The editor outlives the test; the links end with this scope.
    QObject scope;
    // The signals carry a pointer to the record, so comparing addresses shows that the edited
    // window itself was passed on, and the list length shows how often.
    std::vector<WindowData*> maximized, restored;
    QObject::connect(editor, &CommonDlgAttrWidget::maxSizeWinArea, &scope,
                     [&](WindowData* data) { maximized.push_back(data); });
    QObject::connect(editor, &CommonDlgAttrWidget::restoreSizeWinArea, &scope,
                     [&](WindowData* data) { restored.push_back(data); });

    child<QCheckBox>("checkBox_maximize")->setChecked(true);
    EXPECT_EQ(maximized, std::vector<WindowData*>({&edited->data()}));
    EXPECT_EQ(stored(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_EQ(shown(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_TRUE(edited->data().Maximize);
    EXPECT_FALSE(child<QWidget>("pBtn_left")->isEnabled());

    child<QCheckBox>("checkBox_maximize")->setChecked(false);
    EXPECT_EQ(restored, std::vector<WindowData*>({&edited->data()}));
    EXPECT_EQ(stored(), std::vector<int>({300, 200, 800, 600}));
    EXPECT_EQ(shown(), std::vector<int>({300, 200, 800, 600}));
    EXPECT_FALSE(edited->data().Maximize);
    EXPECT_TRUE(child<QWidget>("pBtn_left")->isEnabled());
    // Unticking must not send a second maximise request.
    EXPECT_EQ(maximized.size(), 1u);
}

TEST_F(WindowGeometryTest, AllScreenTogglesBetweenTheScreenAndTheWindowsOwnArea)
{
    placeWindow(300, 200, 800, 600);
    pane->setCurrentWindow(edited);
    editor->slotMiddleMax();
    EXPECT_TRUE(maximizeTicked());
    EXPECT_TRUE(edited->data().Maximize);
    EXPECT_EQ(stored(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_EQ(shown(), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_FALSE(child<QWidget>("pBtn_up")->isEnabled());
    // This button stays usable while the alignment buttons are disabled, because it is also the
    // way back from full screen.
    EXPECT_TRUE(child<QWidget>("pBtn_allScreen")->isEnabled());

    editor->slotMiddleMax();
    EXPECT_FALSE(maximizeTicked());
    EXPECT_FALSE(edited->data().Maximize);
    EXPECT_EQ(stored(), std::vector<int>({300, 200, 800, 600}));
    EXPECT_EQ(shown(), std::vector<int>({300, 200, 800, 600}));
    EXPECT_TRUE(child<QWidget>("pBtn_up")->isEnabled());

    // Locked, it stays as it is.
    child<QCheckBox>("checkBox_lockPos")->setChecked(true);
    editor->slotMiddleMax();
    EXPECT_FALSE(edited->data().Maximize);
    EXPECT_EQ(stored(), std::vector<int>({300, 200, 800, 600}));
}

TEST_F(WindowGeometryTest, AnAreaDrawnOnTheViewCountsAsAChange)
{
    QSignalSpy changed(editor, &CommonDlgAttrWidget::changeSaveFlag);
    // The rectangle goes in through the editor, not through placeWindow, so the change has to be
    // announced, and only once.
    editor->modifyArea(QRect(10, 20, 300, 200));
    EXPECT_EQ(stored(), std::vector<int>({10, 20, 300, 200}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(WindowGeometryTest, TransparencyShowsItsShareOfFullOpacity)
{
    // The label drops the fraction: 128 / 255 is about 50.2 %, shown as 50%. The record keeps the
    // raw value from 0 to 255.
    for (auto c : {std::make_pair(255, "100%"), std::make_pair(128, "50%"), std::make_pair(0, "0%")}) {
        child<QSlider>("transparentSlider")->setValue(c.first);
        EXPECT_EQ(child<QLabel>("label_transparency")->text(), QLatin1String(c.second));
        EXPECT_EQ(edited->data().Transparency, c.first);
    }
}

TEST_F(WindowGeometryTest, ASortedWindowShowsItsLevelWithoutReorderingTheAct)
{
    ActContent* second = addWindow(*act, "w2", "W2", 7);
    ActContent* third = addWindow(*act, "w3", "W3", 7);
    const std::vector<ActContent*> order = childrenOf<ActContent>(*act);
    // Level 1 is the top and 3 the bottom. The levels are set by hand, so the order of the
    // children is the only other thing that could change.
    for (int i = 0; i < 3; ++i)
        order[i]->data().Level = i + 1;
    pane->setCurrentWindow(edited);
    auto* level = child<QComboBox>("comboBox_level");
    struct Case {
        ActContent* window;
        const char* number;
        const char* mark;
    };
    // Begins with a window other than the current one, so the first check cannot pass on text that
    // was already there.
    for (const Case& c : {Case{second, "2", ""}, Case{third, "3", ": BottomLevel"}, Case{edited, "1", ": TopLevel"}}) {
        emit pane->signalSorted(c.window);
        // The mark is translated in the editor's own context, so the comparison also holds when a
        // translation is loaded.
        EXPECT_EQ(level->currentText(), QLatin1String(c.number) + (*c.mark ? CommonDlgAttrWidget::tr(c.mark) : QString()));
    }
    EXPECT_EQ(childrenOf<ActContent>(*act), order);
}

TEST_F(WindowGeometryTest, EachEditOfTheWindowRaisesTheChangeFlagOnce)
{
    // The answers are used in the order the colour fields are pressed below: red for the
    // background, blue for the border.
    dialogs.colorAnswers << QColor(Qt::red) << QColor(Qt::blue);
    // The options start switched on, so that unticking them below is a real change; setting a box
    // to the state it already has sends no signal.
    edited->data().bBackGround = true;
    edited->data().bBackColorEnable = true;
    edited->data().bBackBorder = true;
    pane->setCurrentWindow(edited);
    auto press = [](QWidget* widget) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    // Setting the index from code does not send activated, which Qt reserves for a choice by the
    // user, so it is sent by hand.
    auto choose = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    // The order matters, as each edit builds on the state left by the ones before. "up" needs the
    // top of 10 typed earlier to have something to move, "restore" needs "maximise", and "lock"
    // comes after the edits that move or resize the window.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"left", [&] { child<QSpinBox>("spinBox_left")->setValue(10); }},
        {"top", [&] { child<QSpinBox>("spinBox_top")->setValue(10); }},
        {"width", [&] { child<QSpinBox>("spinBox_width")->setValue(700); }},
        {"height", [&] { child<QSpinBox>("spinBox_height")->setValue(500); }},
        {"up", [&] { child<QAbstractButton>("pBtn_up")->click(); }},
        {"maximise", [&] { child<QCheckBox>("checkBox_maximize")->setChecked(true); }},
        {"restore", [&] { child<QCheckBox>("checkBox_maximize")->setChecked(false); }},
        {"transparent", [&] { child<QCheckBox>("checkBox_Transparent")->setChecked(true); }},
        {"transparency", [&] { child<QSlider>("transparentSlider")->setValue(40); }},
        {"lock", [&] { child<QCheckBox>("checkBox_lockPos")->setChecked(true); }},
        {"name", [&] { child<QLineEdit>("lineEdit")->setText(QStringLiteral("Renamed")); }},
        {"background off", [&] { child<QCheckBox>("checkBox_Background")->setChecked(false); }},
        {"background on", [&] { child<QCheckBox>("checkBox_Background")->setChecked(true); }},
        {"list mode", [&] { child<QRadioButton>("radioBtn_backList")->click(); }},
        {"colour mode", [&] { child<QRadioButton>("radioBtn_backColor")->click(); }},
        {"back colour", [&] { press(child<lineEditControl>("lineEdit_backColor")); }},
        {"border colour", [&] { press(child<lineEditControl>("lineEdit_borderColor")); }},
        {"border off", [&] { child<QCheckBox>("checkBox_enableBorder")->setChecked(false); }},
        {"border on", [&] { child<QCheckBox>("checkBox_enableBorder")->setChecked(true); }},
        {"border style", [&] { choose(child<QComboBox>("comboBox_borderStyle"), 2); }},
        {"border effect", [&] { choose(child<QComboBox>("comboBox_borderEffect"), 1); }},
        {"border left", [&] { child<QSpinBox>("spinBox_leftBorder")->setValue(3); }},
        {"border top", [&] { child<QSpinBox>("spinBox_topBorder")->setValue(4); }},
        {"border speed", [&] { child<QSpinBox>("spinBox_borderSpeed")->setValue(5); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.first);
        // A new spy for each edit starts at zero, so exactly one catches both a missing signal and
        // a doubled one.
        QSignalSpy changed(editor, &CommonDlgAttrWidget::changeSaveFlag);
        edit.second();
        EXPECT_EQ(changed.count(), 1);
    }
    const WindowData& data = edited->data();
    EXPECT_EQ(data.name, "Renamed");
    EXPECT_EQ(QRgb(data.BackColor), qRgb(255, 0, 0));
    EXPECT_EQ(QRgb(data.BorderColor), qRgb(0, 0, 255));
    EXPECT_TRUE(data.LockPosition);
    EXPECT_EQ(data.Transparency, 40);
    // The style box fills BorderType and the effect box fills BorderStyle_, so the chosen indexes
    // 2 and 1 appear in that order. The last three are the left border, top border and speed typed
    // above.
    EXPECT_EQ(std::vector<int>({data.BorderType, data.BorderStyle_, data.BorderWidth, data.BorderHeight,
                                data.BorderSpeed}),
              std::vector<int>({2, 1, 3, 4, 5}));
}

TEST_F(WindowGeometryTest, TabPagesSlideInFromTheSide)
{
    auto* tabs = child<QTabWidget>("tabWidget");
    tabs->resize(400, 300);
    tabs->show();
    struct Case {
        int tab;
        int direction; // of the start: -1 left, +1 right
    };
    // With no row chosen the editor opens on tab 1. A higher tab comes from the left,
    // a lower one from the right.
    ASSERT_EQ(tabs->currentIndex(), 1);
    for (const Case& c : {Case{2, -1}, Case{1, 1}, Case{0, 1}, Case{1, -1}}) {
        SCOPED_TRACE(c.tab);
        QWidget* page = tabs->widget(c.tab);
        tabs->setCurrentIndex(c.tab);
        auto* slide = editor->findChild<QPropertyAnimation*>();
        ASSERT_NE(slide, nullptr);
        const QRect place = slide->endValue().toRect();
        // With a width of 0 the start and end would coincide, and the direction check below would
        // prove nothing.
        ASSERT_GT(place.width(), 0);
        EXPECT_EQ(slide->targetObject(), page);
        EXPECT_EQ(slide->duration(), 100);
        // The page starts one full page width to the side of its resting place, at the same height
        // and size.
        EXPECT_EQ(slide->startValue().toRect(), place.translated(c.direction * place.width(), 0));
        // The animation advances only while events are processed, so a spy made here, before the
        // wait, cannot miss the end. The deadline only guards against a hang.
        QSignalSpy finished(slide, &QAbstractAnimation::finished);
        ASSERT_TRUE(finished.wait(hangDeadlineMs()));
        EXPECT_EQ(page->geometry(), place);
        // An object released with deleteLater stays a child until this event is delivered.
        // Delivering it now keeps findChild in the next round from returning the finished slide.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

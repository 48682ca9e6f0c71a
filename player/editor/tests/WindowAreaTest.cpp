/*
 * Checks how the window attribute editor shows and changes a window's kind, level, transparency
 * and area. Each fixture test builds its own CommonDlgAttrWidget, adds windows to one shared act
 * and, where a record matters, loads one with setActContent. It then drives the editor by method
 * call, control or mouse event, and compares the child widgets, found by object name, with
 * expected values and often with the window's record. A record changed directly by a test reaches
 * the controls only when a later call into the editor reads it. The last test needs no window and
 * checks the mapping from border style to picture path.
 */
#include "ClockAttributeWindow.h"
#include "CommonDlgAttrWidget.h"
#include "TimingSettingWidget.h"
#include "WeatherSettingWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"
#include "PaneFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Both shownAddButtons and allBut walk this table, so their lists come out in the same order and
// can be compared whole. Each name must exist in the editor as a QToolButton, because
// shownAddButtons dereferences what it finds.
const char* const kAddButtons[] = {"pBtn_addSingleText", "pBtn_addColorText", "pBtn_addMultiText", "pBtn_addImage",
                                   "pBtn_addVideo",      "pBtn_addFlash",     "pBtn_addGif",       "pBtn_addCamera",
                                   "pBtn_addClock",      "pBtn_addTiming",    "pBtn_addWinPrint",  "pBtn_addWeb",
                                   "pBtn_addWeather",    "pBtn_addWord",      "pBtn_addTable",     "pBtn_addPPT"};

class WindowAreaTest : public PaneFixture {
protected:
    WindowAreaTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        act = addAct(*screen, false, "a", "Act");
    }

    // Gives null when no descendant has both this type and this name. The callers dereference the
    // result at once, so a renamed widget crashes the test instead of failing an expectation.
    template <typename T>
    static T* child(CommonDlgAttrWidget& editor, const char* name)
    {
        return editor.findChild<T*>(QLatin1String(name));
    }

    // Left, top, width, height, read from the spin boxes and not from the record, so a test can
    // tell what is shown from what is stored.
    static std::vector<int> shownArea(CommonDlgAttrWidget& editor)
    {
        std::vector<int> area;
        for (const char* name : {"spinBox_left", "spinBox_top", "spinBox_width", "spinBox_height"})
            area.push_back(child<QSpinBox>(editor, name)->value());
        return area;
    }

    // The up button stands for the whole group of placement buttons;
    // ALockedWindowDisablesThePositionControls checks the others by name.
    static bool placementEnabled(CommonDlgAttrWidget& editor)
    {
        return child<QWidget>(editor, "pBtn_up")->isEnabled();
    }

    // The first string follows from the type, "w7" for 7, so two calls with one type in a test add
    // two windows that share it.
    ActContent* window(int type) { return addWindow(*act, "w" + std::to_string(type), "W", type); }

    // The add buttons not hidden, in the order of kAddButtons.
    QStringList shownAddButtons(CommonDlgAttrWidget& editor)
    {
        // isHidden is asked, not isVisible: these editors are not shown, so isVisible would be
        // false for every button, whereas isHidden reports only those hidden explicitly.
        QStringList shown;
        for (const char* name : kAddButtons) {
            if (!editor.findChild<QToolButton*>(QLatin1String(name))->isHidden())
                shown << QLatin1String(name);
        }
        return shown;
    }

    // Compares the text of the names, not their pointers. A name that is not in the table leaves
    // the full list.
    static QStringList allBut(const char* hidden)
    {
        QStringList names;
        for (const char* name : kAddButtons) {
            if (qstrcmp(name, hidden) != 0)
                names << QLatin1String(name);
        }
        return names;
    }

    // As a fixture member the probe outlives the editors, which are locals of the tests.
    FakeRendererProbe probe;
    Act* act = nullptr;
};

TEST_F(WindowAreaTest, WindowKindChoosesTheAddButtons)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.setActContent(window(7));
    EXPECT_EQ(shownAddButtons(editor), allBut("pBtn_addWeb"));
    editor.setActContent(window(34));
    EXPECT_EQ(editor.windowMode(), 2);
    EXPECT_EQ(shownAddButtons(editor), QStringList{QStringLiteral("pBtn_addSingleText")});
    editor.setActContent(window(35));
    EXPECT_EQ(shownAddButtons(editor), QStringList{QStringLiteral("pBtn_addColorText")});
    // A kind outside the window kinds keeps the mode of the window before.
    editor.setActContent(window(4));
    // The 3 was left by kind 35 above, whose mode was not read there, so this line covers both
    // kinds.
    EXPECT_EQ(editor.windowMode(), 3);
    editor.setActContent(window(8));
    EXPECT_EQ(editor.windowMode(), 1);
    // Loading no window keeps the mode as well: the 1 comes from kind 8.
    editor.setActContent(nullptr);
    EXPECT_EQ(editor.windowMode(), 1);
}

TEST_F(WindowAreaTest, WithoutOpenGL120TheColourTextAndClockButtonsStayHidden)
{
    // 119 is one below the limit in the test's name. Running it with the probe both available and
    // not shows that a low version alone is enough to hide the buttons.
    for (bool available : {true, false}) {
        probe.available = available;
        probe.version = 119;
        CommonDlgAttrWidget editor(nullptr, probe);
        editor.setActContent(window(37));
        EXPECT_TRUE(shownAddButtons(editor).isEmpty());
        editor.setActContent(window(7));
        QStringList expected = allBut("pBtn_addWeb");
        // removeAll keeps the order of the remaining names, so the list still compares with
        // shownAddButtons.
        expected.removeAll(QStringLiteral("pBtn_addColorText"));
        expected.removeAll(QStringLiteral("pBtn_addClock"));
        EXPECT_EQ(shownAddButtons(editor), expected);
    }
}

// The Chinese entries part the number from the words by a full-width colon.
TEST_F(WindowAreaTest, LevelIsTheNumberBeforeTheColon)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    auto* level = editor.findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    level->addItems({QStringLiteral("3: BottomLevel"), QStringLiteral("2"), QString::fromUtf8("1\xef\xbc\x9a\xe9\xa1\xb6\xe5\xb1\x82")});
    // The rows 0, 1 and 2 expect 3, 2 and 1, so a level worked out from the row index would fail.
    // The entry "2" has no colon and counts as a number in full.
    for (const auto& [index, expected] : {std::pair{0, 3}, {1, 2}, {2, 1}}) {
        level->setCurrentIndex(index);
        EXPECT_EQ(editor.windowLevel(), expected) << level->currentText().toStdString();
    }
}

TEST_F(WindowAreaTest, TransparencyShowsAPercentage)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    auto* label = editor.findChild<QLabel*>(QStringLiteral("label_transparency"));
    auto* slider = editor.findChild<QSlider*>(QStringLiteral("transparentSlider"));
    // The percentage is the value's share of 255: 128 * 100 / 255 is 50.2 and shows as 50%. The
    // slider keeps the raw value.
    for (auto c : {std::make_pair(128, "50%"), std::make_pair(255, "100%"), std::make_pair(0, "0%")}) {
        editor.setTransparency(c.first);
        EXPECT_EQ(label->text(), QLatin1String(c.second));
        EXPECT_EQ(slider->value(), c.first);
    }
}

TEST_F(WindowAreaTest, LeftPressOnTheSliderJumpsThere)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    // Set before the window is loaded, so the controls are filled for a transparent window. A
    // disabled Qt widget would ignore the press.
    edited->data().IsTransparent = true;
    editor.setActContent(edited);
    auto* label = editor.findChild<QLabel*>(QStringLiteral("label_transparency"));
    auto* slider = editor.findChild<QSlider*>(QStringLiteral("transparentSlider"));
    // A fixed width makes the expected value computable from the x of the press.
    slider->resize(200, 20);
    auto press = [&](int x) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    // Halfway along 200 pixels is 127.5 of 255, cut to 127. The label cuts too: 127 * 100 / 255 is
    // 49.8 and shows as 49%, not 50%.
    press(100);
    EXPECT_EQ(slider->value(), 127);
    EXPECT_EQ(label->text(), QStringLiteral("49%"));
    EXPECT_EQ(edited->data().Transparency, 127);
    // A marker text reveals a rewrite. The second press lands on the value the slider already has,
    // so the label must be left alone.
    label->setText(QStringLiteral("unchanged"));
    press(100);
    EXPECT_EQ(label->text(), QStringLiteral("unchanged"));
}

TEST_F(WindowAreaTest, LevelListLabelsTheTopAndBottomWindows)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* windows[3];
    for (int level = 1; level <= 3; ++level) {
        windows[level - 1] = addWindow(*act, "l" + std::to_string(level), "L", 7);
        windows[level - 1]->data().Level = level;
    }
    // The middle window is loaded, so the current entry is the one with a bare number, while the
    // list still covers all three windows of the act.
    editor.setActContent(windows[1]);
    auto* level = child<QComboBox>(editor, "comboBox_level");
    QStringList labels;
    for (int i = 0; i < level->count(); ++i)
        labels << level->itemText(i);
    EXPECT_EQ(labels, QStringList({QStringLiteral("1") + CommonDlgAttrWidget::tr(": TopLevel"), QStringLiteral("2"),
                               QStringLiteral("3") + CommonDlgAttrWidget::tr(": BottomLevel")}));
    EXPECT_EQ(level->currentText(), QStringLiteral("2"));
    EXPECT_EQ(editor.windowLevel(), 2);

    // With a single window the first and the last level coincide, and the top label wins. The list
    // also has to shrink from three entries to one.
    DisplayDevice* other = addScreen("s2", "Other", 2);
    ActContent* single = addWindow(*addAct(*other, false, "b", "B"), "one", "One", 7);
    single->data().Level = 1;
    editor.setActContent(single);
    EXPECT_EQ(level->count(), 1);
    EXPECT_EQ(level->currentText(), QStringLiteral("1") + CommonDlgAttrWidget::tr(": TopLevel"));
}

TEST_F(WindowAreaTest, DrawnRectangleBecomesTheArea)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    editor.setActContent(edited);
    // A QRect made from two corner points includes both, so the width is 109 - 10 + 1 = 100 and
    // the height 69 - 20 + 1 = 50.
    editor.modifyArea(QRect(QPoint(10, 20), QPoint(109, 69)));
    const WindowData& data = edited->data();
    EXPECT_EQ(std::vector<int>({data.LeftBorder, data.TopBorder, data.width, data.height}),
              std::vector<int>({10, 20, 100, 50}));
    EXPECT_EQ(shownArea(editor), std::vector<int>({10, 20, 100, 50}));
    // The limit of the word spacing follows the new height.
    EXPECT_EQ(child<QSpinBox>(editor, "spinBox_wordTopSpace")->maximum(), 50);

    // The lock is set on the record without loading the window again, so modifyArea has to look at
    // the record when it is called.
    edited->data().LockPosition = true;
    editor.modifyArea(QRect(0, 0, 30, 30));
    EXPECT_EQ(data.width, 100);
    EXPECT_EQ(shownArea(editor), std::vector<int>({10, 20, 100, 50}));
}

TEST_F(WindowAreaTest, RectangleAsLargeAsTheViewMaximises)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    editor.setActContent(edited);
    // The view gets a known size and is selected first, because the drawn rectangle is measured
    // against it.
    view(0)->resize(320, 96);
    mainWindow->selectScreenAndWindow(view(0), -1, false);
    auto* maximize = child<QCheckBox>(editor, "checkBox_maximize");

    editor.modifyArea(QRect(0, 0, 320, 96));
    EXPECT_TRUE(maximize->isChecked());
    EXPECT_TRUE(edited->data().Maximize);
    EXPECT_FALSE(placementEnabled(editor));

    editor.modifyArea(QRect(0, 0, 321, 96)); // wider, same height: no change
    EXPECT_TRUE(maximize->isChecked());

    // One pixel narrower than the view is enough to end the maximised state and give the placement
    // buttons back.
    editor.modifyArea(QRect(0, 0, 319, 96));
    EXPECT_FALSE(maximize->isChecked());
    EXPECT_FALSE(edited->data().Maximize);
    EXPECT_TRUE(placementEnabled(editor));
}

TEST_F(WindowAreaTest, MaximisingShowsTheOriginAndRestoringThePosition)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    WindowData& data = edited->data();
    data.x = 40;
    data.y = 30;
    data.LeftBorder = 40;
    data.TopBorder = 30;
    data.width = 200;
    data.height = 80;
    editor.setActContent(edited);

    // Only the shown position changes to 0, 0. The size boxes keep 200 and 80, and the record's x
    // and y keep 40 and 30, so the position can come back below.
    editor.setWindowMaximized(1);
    EXPECT_EQ(shownArea(editor), std::vector<int>({0, 0, 200, 80}));
    EXPECT_TRUE(data.Maximize);
    EXPECT_EQ(data.x, 40);
    EXPECT_EQ(data.y, 30);
    EXPECT_FALSE(placementEnabled(editor));

    editor.setWindowMaximized(0);
    EXPECT_EQ(shownArea(editor), std::vector<int>({40, 30, 200, 80}));
    EXPECT_FALSE(data.Maximize);
    EXPECT_TRUE(placementEnabled(editor));
}

TEST_F(WindowAreaTest, ALockedWindowDisablesThePositionControls)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    edited->data().LockPosition = true;
    editor.setActContent(edited);
    for (const char* name : {"spinBox_left", "spinBox_top", "spinBox_width", "spinBox_height", "checkBox_maximize",
                             "pBtn_up", "pBtn_left", "pBtn_right", "pBtn_down", "pBtn_allScreen"})
        EXPECT_FALSE(child<QWidget>(editor, name)->isEnabled()) << name;
    EXPECT_TRUE(child<QCheckBox>(editor, "checkBox_lockPos")->isChecked());
    // The lock works on the single controls; the group box around the area stays enabled.
    EXPECT_TRUE(child<QWidget>(editor, "groupBox_Area")->isEnabled());

    edited->data().LockPosition = false;
    editor.setActContent(edited);
    EXPECT_TRUE(child<QWidget>(editor, "spinBox_left")->isEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "pBtn_up")->isEnabled());
}

TEST_F(WindowAreaTest, ATemplateWindowKeepsItsAreaTextCaptureAndBorder)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    edited->data().bTemplet = true;
    editor.setActContent(edited);
    selectMaterialTableRow(editor);
    // The pointers are kept over the second load, so the same page objects must be switched back
    // on, not replaced.
    const std::vector<QWidget*> pages = {editor.findChild<ClockAttributeWindow*>(),
                                         editor.findChild<TimingSettingWidget*>(), editor.weatherSettingWidget()};
    for (const char* name : {"groupBox_Area", "widget_textAttr", "widget_winPrint", "widget_border"})
        EXPECT_FALSE(child<QWidget>(editor, name)->isEnabled()) << name;
    for (QWidget* page : pages)
        EXPECT_FALSE(page->isEnabled()) << page->metaObject()->className();
    // A template still lets its effects and materials be edited.
    for (const char* name : {"widget_efficacy", "tableWidget", "pBtn_addImage"})
        EXPECT_TRUE(child<QWidget>(editor, name)->isEnabled()) << name;

    edited->data().bTemplet = false;
    editor.setActContent(edited);
    selectMaterialTableRow(editor);
    for (QWidget* page : pages)
        EXPECT_TRUE(page->isEnabled()) << page->metaObject()->className();
}

// The file number is the style minus one: style 1 gives border0.png and style 7 border6.png. Style
// 0 has no path, and 8, beyond the last picture, gives the bare folder.
TEST(BorderPicture, StyleNumberChoosesTheFile)
{
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/DAZavuzAvi/"));
    EXPECT_EQ(CommonDlgAttrWidget::borderPicturePath(0), QString());
    EXPECT_EQ(CommonDlgAttrWidget::borderPicturePath(1), folder + QStringLiteral("border0.png"));
    EXPECT_EQ(CommonDlgAttrWidget::borderPicturePath(7), folder + QStringLiteral("border6.png"));
    EXPECT_EQ(CommonDlgAttrWidget::borderPicturePath(8), folder);
}

} // namespace

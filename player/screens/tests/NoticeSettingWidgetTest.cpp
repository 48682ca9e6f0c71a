/*
 * Edits a NotifyData record through the notice window and checks both directions: what a widget
 * writes into the record, and what loading a record shows. The window keeps a pointer to the
 * fixture's record, so edits are visible there at once, while the signal that carries the record
 * to the screens waits for the play button. Widgets are found by object name, and list choices are
 * made by stored value rather than by position. The colour word tests build windows of their own,
 * since their lists depend on the renderer's exports.
 */
#include "NoticeFixture.h"

#include "FontStyleStrip.h"
#include "lineEditControl.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

#include <vector>

namespace {

using NoticeSettingTest = NoticeFixture;

// Reads the stored values in list order, so comparisons also check the order of the entries.
QList<int> valuesOf(const QComboBox* box)
{
    QList<int> values;
    for (int i = 0; i < box->count(); ++i)
        values << box->itemData(i).toInt();
    return values;
}

// An empty choice gives 0 here, which differs from the -1 that stands for all screens.
TEST_F(NoticeSettingTest, TheScreenChoiceGivesZeroWhenEmpty)
{
    auto* box = child<QComboBox>("comboBox_ledScreen");
    window->setScreenList({"1", "2"});
    EXPECT_EQ(valuesOf(box), (QList<int>{-1, 1, 2}));
    EXPECT_EQ(window->currentScreenIndex(), -1);
    window->setScreenList({"1"});
    EXPECT_EQ(valuesOf(box), QList<int>{1});
    EXPECT_EQ(window->currentScreenIndex(), 1);
    window->setScreenList({});
    EXPECT_EQ(window->currentScreenIndex(), 0);
}

TEST_F(NoticeSettingTest, StartXLowersTheWidthToWhatStillFits)
{
    ASSERT_EQ(record.width, 256);
    child<QSpinBox>("spinBox_left")->setValue(1800);
    EXPECT_EQ(record.WindowData::x, 1800);
    // 1920 - 1800 leaves 120, less than the width of 256, so the box's maximum, its value and the
    // record all drop to 120.
    EXPECT_EQ(child<QSpinBox>("spinBox_width")->maximum(), 120);
    EXPECT_EQ(child<QSpinBox>("spinBox_width")->value(), 120);
    EXPECT_EQ(record.width, 120);

    child<QSpinBox>("spinBox_top")->setValue(1000);
    EXPECT_EQ(record.WindowData::y, 1000);
    // 1000 + 64 = 1064 still fits within 1080, so the height is kept.
    EXPECT_EQ(record.height, 64);
}

TEST_F(NoticeSettingTest, PositionButtonsMoveTheWindowAtOnce)
{
    // The steps build on each other, as each button changes one axis and keeps the other: down
    // gives y = 1080 - 64 = 1016, then right gives x = 1920 - 256 = 1664 at that same y.
    const struct {
        const char* button;
        int x;
        int y;
    } cases[] = {
        {"pBtn_down", 0, 1016},
        {"pBtn_right", 1664, 1016},
        {"pBtn_up", 1664, 0},
        {"pBtn_left", 0, 0},
    };
    QSignalSpy moved(window.get(), &NoticeSettingWidget::positionChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        child<QToolButton>(c.button)->click();
        EXPECT_EQ(record.WindowData::x, c.x);
        EXPECT_EQ(record.WindowData::y, c.y);
        EXPECT_EQ(child<QSpinBox>("spinBox_left")->value(), c.x);
        EXPECT_EQ(child<QSpinBox>("spinBox_top")->value(), c.y);
        EXPECT_EQ(record.width, 256);
        EXPECT_EQ(record.height, 64);
    }
    // One signal per click, even though a click updates the spin box as well as the record.
    ASSERT_EQ(moved.count(), 4);
    EXPECT_EQ(moved[0][0].value<NotifyData*>(), &record);
}

TEST_F(NoticeSettingTest, RemainTimeIsKeptInMilliseconds)
{
    auto* remain = child<QSpinBox>("spinBox_textRemainTime");
    remain->setValue(7);
    EXPECT_EQ(record.AnimationTime, 7000);

    // Whole seconds are shown: 7999 / 1000 gives 7, while 500 would give 0 and is raised to 1.
    // Loading must not write the rounded value back, so the stored milliseconds stay.
    for (const auto& [stored, shown] : {std::pair{7999, 7}, {500, 1}}) {
        record.AnimationTime = stored;
        window->setNotifyData(&record);
        EXPECT_EQ(remain->value(), shown) << stored;
        EXPECT_EQ(record.AnimationTime, stored);
    }
}

TEST_F(NoticeSettingTest, ColourFieldsFollowTheShade)
{
    const struct {
        int shade;
        std::vector<int> colours;
    } cases[] = {
        {3, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}}, // HorizontalColor4
        {6, {0xFF0000, 0x00FF00}},                     // VerticalColor2
        {31, {}},                                      // GradientRainBow1
    };
    auto* colourRow = child<QWidget>("widget_color");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shade);
        choose("comboBox_shade", c.shade);
        EXPECT_EQ(record.TxtColorMode, c.shade);
        EXPECT_EQ(record.FontColorList, c.colours);
        // The window is not shown here, so isVisible() would be false throughout; isVisibleTo()
        // asks whether the row would appear along with its window.
        EXPECT_EQ(colourRow->isVisibleTo(window.get()), !c.colours.empty());
        // With no colours the whole row is hidden, so the single fields are not examined. Their
        // names count from 1, the loop from 0.
        for (int i = 0; i < 6 && !c.colours.empty(); ++i) {
            auto* field = child<lineEditControl>(QByteArray("pEdit_color" + QByteArray::number(i + 1)).constData());
            EXPECT_EQ(field->isVisibleTo(colourRow), i < static_cast<int>(c.colours.size())) << i;
        }
    }
}

TEST_F(NoticeSettingTest, AChosenFieldColourReplacesItsEntry)
{
    choose("comboBox_shade", 1); // HorizontalColor2
    dialogs.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    emit child<lineEditControl>("pEdit_color2")->sigLineEditClicked(QPoint());
    // Only the second entry changes. A chosen colour is stored with its alpha byte, 0xFF123456,
    // while the preset entry beside it has none; the chooser was nevertheless opened on opaque
    // green.
    EXPECT_EQ(record.FontColorList, (std::vector<int>{0xFF0000, static_cast<int>(0xFF123456)}));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("#ff00ff00"));
}

TEST_F(NoticeSettingTest, ValuesNoListOffers)
{
    record.TxtEffect = 9;
    record.TxtColorMode = 50;
    record.FontSize = 75;
    record.RotateDirection = 4;
    // The values fall into two groups. An unknown effect or shade falls back to the first entry
    // and the record is rewritten to 0; an unknown font size or rotation leaves its list without a
    // selection, and the size of 75 is kept.
    window->setNotifyData(&record);
    EXPECT_EQ(child<QComboBox>("comboBox_fontEffect")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(record.TxtEffect, 0);
    EXPECT_EQ(child<QComboBox>("comboBox_shade")->currentIndex(), 0);
    EXPECT_EQ(record.TxtColorMode, 0);
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentIndex(), -1);
    EXPECT_EQ(record.FontSize, 75);
    EXPECT_EQ(child<QComboBox>("comboBox_txtRotate")->currentIndex(), -1);
}

TEST_F(NoticeSettingTest, TheTextEffectDecidesBetweenRemainTimeAndHeadToTail)
{
    auto* remain = child<QSpinBox>("spinBox_textRemainTime");
    auto* headTail = child<QCheckBox>("checkBox_HeadTail");
    // The state before any choice: the starting effect moves the text, so the remain time is
    // locked. The static text below swaps the two controls.
    EXPECT_FALSE(remain->isEnabled());
    EXPECT_TRUE(headTail->isEnabled());
    choose("comboBox_textEffect", 403); // TextStatic
    EXPECT_EQ(record.SimpleTxtType, 403);
    EXPECT_TRUE(remain->isEnabled());
    EXPECT_FALSE(headTail->isEnabled());
    choose("comboBox_textEffect", 404); // TextMoveRight
    EXPECT_FALSE(remain->isEnabled());
    EXPECT_TRUE(headTail->isEnabled());
}

TEST_F(NoticeSettingTest, EditsReachTheScreensOnlyAtPlay)
{
    window->setScreenList({"1", "2"});
    QSignalSpy changed(window.get(), &NoticeSettingWidget::signalDataChanged);
    QSignalSpy moved(window.get(), &NoticeSettingWidget::positionChanged);
    QSignalSpy stopped(window.get(), &NoticeSettingWidget::signalStopNotice);
    child<QSpinBox>("spinBox_wordSpeed")->setValue(9);
    child<QSpinBox>("spinBox_height")->setValue(100);
    choose("comboBox_txtRotate", 2);
    choose("comboBox_fontEffect", 3);
    window->findChild<FontStyleStrip*>()->bold()->click();
    child<QCheckBox>("checkBox_HeadTail")->click();
    EXPECT_EQ(record.AnimationSpeed, 9);
    EXPECT_EQ(record.height, 100);
    EXPECT_EQ(record.RotateDirection, 2);
    EXPECT_EQ(record.TxtEffect, 3);
    EXPECT_TRUE(record.BeBold);
    EXPECT_TRUE(record.closeMove);
    // All six edits are in the record by now, yet none has emitted a signal.
    EXPECT_EQ(changed.count() + moved.count() + stopped.count(), 0);

    child<QPushButton>("pBtn_playNotice")->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<NotifyData*>(), &record);
    child<QPushButton>("pBtn_stopNotice")->click();
    window->show();
    window->close();
    // One from the stop button and one from closing the window.
    EXPECT_EQ(stopped.count(), 2);
}

TEST_F(NoticeSettingTest, LoadingWritesNothingBackAndConnectsOnce)
{
    record.AnimationSpeed = 3;
    record.FontSpace = 4;
    // Loading repeatedly would add a connection each time if it connected anew, and the single
    // click below would then open several choosers.
    for (int i = 0; i < 5; ++i)
        window->setNotifyData(&record);
    EXPECT_EQ(child<QSpinBox>("spinBox_wordSpeed")->value(), 3);
    EXPECT_EQ(child<QSpinBox>("spinBox_wordspace")->value(), 4);
    child<QRadioButton>("pBtn_FromFile")->click();
    child<QToolButton>("pBtn_openFile")->click();
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(NoticeSettingTest, TheFontColourButtonShowsAndStoresTheColour)
{
    auto* colour = window->findChild<FontStyleStrip*>()->colour();
    dialogs.colorAnswers.enqueue(QColor(Qt::black));
    colour->click();
    // Black with full alpha is negative as a signed int, hence the cast. The style sheet carries
    // the colour without its alpha.
    EXPECT_EQ(static_cast<unsigned>(record.FontColor), 0xFF000000u);
    EXPECT_EQ(colour->styleSheet(), QStringLiteral("background-color: #000000"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("#ffffffff"));

    // No answer is queued any more, which the recorded chooser treats as a cancel, so the stored
    // colour must stay.
    colour->click(); // cancelled
    EXPECT_EQ(static_cast<unsigned>(record.FontColor), 0xFF000000u);
}

// The colour words that the renderer draws at every version, and those it draws
// only from OpenGL 3.30 on.
const QList<int> kEveryVersion{0, 3, 4, 5, 6, 8, 18, 19, 21, 22, 23, 24, 25, 26, 27, 32, 33, 37, 38, 39};
const QList<int> kFrom330{10, 11, 12, 13, 14, 15, 16, 17, 20, 28, 29, 30, 31, 34, 35, 36};

TEST(NoticeColorWords, TheListIsWhatTheRendererCanDraw)
{
    QList<int> full = kEveryVersion + kFrom330;
    // The box lists its values in ascending order and the comparison respects order, so the joined
    // lists need sorting.
    std::sort(full.begin(), full.end());
    const struct {
        const char* library;
        QList<int> values;
    } cases[] = {
        {STAND_IN_RENDERER_200, kEveryVersion},
        {STAND_IN_RENDERER_330, full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        QLibrary library;
        PixelForgeLibrary::Exports exports;
        ASSERT_TRUE(PixelForgeLibrary::load(library, QLatin1String(c.library), exports));
        // Declared after the library and its exports, so the window is destroyed before them in
        // each round.
        NoticeSettingWidget window(nullptr, 1920, 1080, exports);
        auto* box = window.findChild<QComboBox*>(QStringLiteral("comboBox_colorWord"));
        EXPECT_EQ(valuesOf(box), c.values);
        EXPECT_EQ(box->itemText(0), QStringLiteral("Custom"));
        // Values and positions differ: 3 is the second entry, so the text has to be looked up
        // through findData().
        EXPECT_EQ(box->itemText(box->findData(3)), QStringLiteral("3DRotateLeft"));
        // The value 37 is offered, but its entry has no text.
        EXPECT_TRUE(box->itemText(box->findData(37)).isEmpty());
        // The list is filled from the start but stays hidden in a new window.
        EXPECT_FALSE(box->isVisibleTo(&window));
    }
}

TEST(NoticeColorWords, WithoutARendererOnlyCustomIsOffered)
{
    // Default exports stand for a renderer that was not loaded; the window must still open, with
    // the value 0 as its one entry.
    NoticeSettingWidget window(nullptr, 1920, 1080, PixelForgeLibrary::Exports{});
    auto* box = window.findChild<QComboBox*>(QStringLiteral("comboBox_colorWord"));
    EXPECT_EQ(valuesOf(box), QList<int>{0});
}

} // namespace

/*
 * Calls the attribute editor's slots on records held in memory and checks what lands in the record
 * and what the controls then show or enable. A test fills in a record, passes it to load(), sets a
 * control with its signals blocked and calls the slot itself, so one call gives one known effect.
 * The record is handed over by address, so expectations read the very object the editor writes to.
 * The capture tests also set a full-screen client size, and the region tests run a modal picker
 * whose mouse or key input is sent from a timer.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"
#include "ImageWidget.h"
#include "RecordingDialogs.h"
#include "lineEditControl.h"
#include "WorkArea.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPixmap>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so the editor, the probe and the recorded
// dialogs start fresh and the order of the tests does not matter.
class MaterialSettingsTest : public ::testing::Test {
protected:
    // A missing child is reported by name, but EXPECT does not end the test and null is returned.
    // A caller that dereferences the result therefore relies on the name being present in the
    // editor's form.
    template <typename T>
    T* find(const char* name)
    {
        auto* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QWidget* widget(const char* name) { return find<QWidget>(name); }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    QSpinBox* spin(const char* name) { return find<QSpinBox>(name); }
    // Chooses the item carrying number, as a user's pick would, without reaching a slot.
    void choose(const char* name, int number)
    {
        // The lookup goes by the item's data, not by its position or text, so a test names the
        // effect number itself. The ASSERT below leaves this helper but not the calling test.
        QComboBox* box = combo(name);
        const int index = box->findData(number);
        ASSERT_GE(index, 0) << name << " lacks " << number;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    // The box still limits the value to its own range. Blocking matters where several boxes form
    // one setting: a slot run after the first would see a half-changed set.
    void setSilently(const char* name, int value)
    {
        QSpinBox* box = spin(name);
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    // The material's itemtype must be set before this call, because the effect lists are filled
    // for that kind. The editor gets a pointer, so the record has to live as long as slots are
    // called on it.
    void load(MaterialBase& material)
    {
        selectMaterialTableRow(editor);
        editor.initEffectLists(material.itemtype);
        editor.setCurrentMaterial(&material);
        editor.setDialogs(dialogs);
    }

    // The probe is declared before the editor because the editor's initialiser takes it, and
    // members are built in the order of declaration.
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
    dialogs::RecordingDialogs dialogs;
};

// The slots take tenths of a second and the records hold milliseconds: 15 becomes 15 x 100 = 1500,
// and 0 stays 0 without being raised to a minimum.
TEST_F(MaterialSettingsTest, EffectTimesAreStoredInMillisecondsForTheKindsThatHaveThem)
{
    ImageData picture;
    picture.itemtype = 11;
    load(picture);
    editor.slotApporachTimeChanged(15);
    editor.slotRemainTimeChanged(30);
    editor.slotExitTimeChanged(0);
    EXPECT_EQ(picture.EnterAnimationTime, 1500);
    EXPECT_EQ(picture.MidAnimationTime, 3000);
    EXPECT_EQ(picture.LeaveAnimationTime, 0);

    // A text has no stay of its own: its remain time lives in the text block.
    SingleLineTxtData text{12};
    load(text);
    // Stored as for the picture, 30 would give 3000. The 1000 expected below shows that the value
    // does not go into this field, while the approach time of a text is still stored as 7 x 100 =
    // 700.
    editor.slotRemainTimeChanged(30);
    editor.slotApporachTimeChanged(7);
    EXPECT_EQ(text.MidAnimationTime, 1000);
    EXPECT_EQ(text.EnterAnimationTime, 700);
}

TEST_F(MaterialSettingsTest, TheLongestRemainTheBoxOffersIsKeptAsTheLongestARecordHolds)
{
    ImageData picture;
    picture.itemtype = 11;
    load(picture);
    // The largest int, 2147483647, is no multiple of 100, so a plain conversion from tenths could
    // not produce it. The box's top value has to end exactly at that limit and must not overflow
    // past it.
    editor.slotRemainTimeChanged(spin("spinBox_remain")->maximum());
    EXPECT_EQ(picture.MidAnimationTime, std::numeric_limits<int>::max());
}

// The remain box is derived for a video: (60000 - 5 x 100) / 100 = 595 tenths.
TEST_F(MaterialSettingsTest, AVideosRemainTimeIsItsLengthLessTheApproach)
{
    MediaData video;
    video.itemtype = 21;
    video.DelayTime = 60000;
    video.MidAnimationTime = 4000;
    load(video);
    editor.slotApporachTimeChanged(5);
    EXPECT_EQ(spin("spinBox_remain")->value(), 595);
    EXPECT_EQ(video.EnterAnimationTime, 500);
    // Shown, not written: the remain box changed silently.
    EXPECT_EQ(video.MidAnimationTime, 4000);

    choose("comboBox_approach", 0);
    // With effect 0 there is no approach to take off, so the whole length is shown, 60000 / 100 =
    // 600, although an approach time of 500 was stored a moment ago.
    editor.slotApporachEffectChanged(0);
    EXPECT_EQ(video.EnterAnimationType, 0);
    EXPECT_EQ(spin("spinBox_remain")->value(), 600);
    EXPECT_FALSE(widget("enterEffect_widget")->isEnabled());
}

// Effect 3 joins one page to the next, so stay and exit are switched off and the exit box goes to
// its first item. Effect 1 then has to undo this, which guards against controls that stay disabled
// after a change of mind.
TEST_F(MaterialSettingsTest, AConnectedApproachLeavesAPageNoStayAndNoExit)
{
    TableData pages;
    pages.itemtype = 13;
    load(pages);
    choose("comboBox_approach", 3);
    // The argument is 0 while 3 is expected in the record, so the slot has to take the effect
    // number from the chosen item's data and not from its parameter.
    editor.slotApporachEffectChanged(0);
    EXPECT_EQ(pages.EnterAnimationType, 3);
    for (const char* name : {"mediaRemain_widget", "label_exitEffect", "label_midTime", "label_exitSpeed",
                             "leaveEffect_widget", "comboBox_exit"})
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    EXPECT_EQ(combo("comboBox_exit")->currentIndex(), 0);

    choose("comboBox_approach", 1);
    editor.slotApporachEffectChanged(0);
    EXPECT_EQ(combo("comboBox_exit")->currentIndex(), 1);
    for (const char* name : {"mediaRemain_widget", "label_exitEffect", "leaveEffect_widget", "comboBox_exit"})
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
}

// One remain box serves two fields: for kind 11 the choice goes to imageFitMode, for kind 40 to
// MidAnimationType.
TEST_F(MaterialSettingsTest, ExitAndStayChoicesGoToTheirFields)
{
    ImageData picture;
    picture.itemtype = 11;
    load(picture);
    choose("comboBox_remain", 3);
    editor.slotRemainEffectChanged(0);
    EXPECT_EQ(picture.imageFitMode, 3);
    choose("comboBox_exit", 0);
    editor.slotExitEffectChanged(0);
    EXPECT_EQ(picture.LeaveAnimationType, 0);
    EXPECT_FALSE(widget("leaveEffect_widget")->isEnabled());

    MediaData camera;
    camera.itemtype = 40;
    // An exit effect of 0 disables leaveEffect_widget, as the picture has just shown. The record
    // starts with 1 so that the widget can be expected enabled once the exit is available again.
    camera.LeaveAnimationType = 1;
    load(camera);
    // For this kind a remain effect other than 0 blocks the exit choice. Going back to 0 must
    // release both the box and the widget with its settings.
    choose("comboBox_remain", 2);
    editor.slotRemainEffectChanged(0);
    EXPECT_EQ(camera.MidAnimationType, 2);
    EXPECT_FALSE(combo("comboBox_exit")->isEnabled());
    choose("comboBox_remain", 0);
    editor.slotRemainEffectChanged(0);
    EXPECT_TRUE(combo("comboBox_exit")->isEnabled());
    EXPECT_TRUE(widget("leaveEffect_widget")->isEnabled());
}

TEST_F(MaterialSettingsTest, TextAttributesAreWrittenOnlyIntoTexts)
{
    SingleLineTxtData text{12};
    load(text);
    // The box name serves just as a label in failure messages. The value reaches the slot as its
    // argument, and the member pointers say which slot to call and which field to read.
    struct Case {
        const char* box;
        int value;
        void (CommonDlgAttrWidget::*slot)(int);
        int SingleLineTxtData::*field;
        int stored;
    };
    // The two rows for the remain time depend on their order: 7 stores 7 x 1000 = 7000 first, so
    // the 1000 expected for 0 must have been written by the second call and cannot be a leftover.
    const Case cases[] = {
        {"spinBox_wordspace", 4, &CommonDlgAttrWidget::slotWordSpaceChanged, &SingleLineTxtData::FontSpace, 4},
        {"spinBox_wordTopSpace", 9, &CommonDlgAttrWidget::slotWordTopSpaceChanged, &SingleLineTxtData::y, 9},
        {"spinBox_wordSpeed", 8, &CommonDlgAttrWidget::slotTextSpeedChanged, &SingleLineTxtData::AnimationSpeed, 8},
        {"spinBox_wordTimes", 6, &CommonDlgAttrWidget::slotTextTimesChanged, &SingleLineTxtData::Times, 6},
        // A standing text stays whole seconds, and at least one.
        {"spinBox_textRemainTime", 7, &CommonDlgAttrWidget::slotTextRemainTimeChanged,
         &SingleLineTxtData::AnimationTime, 7000},
        {"spinBox_textRemainTime", 0, &CommonDlgAttrWidget::slotTextRemainTimeChanged,
         &SingleLineTxtData::AnimationTime, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        (editor.*c.slot)(c.value);
        EXPECT_EQ(text.*c.field, c.stored);
    }

    ImageData picture;
    picture.itemtype = 11;
    // The copy is taken before the editor sees the record, so the comparison does not depend on
    // what the default time is.
    const ImageData before = picture;
    load(picture);
    editor.slotWordTopSpaceChanged(9);
    editor.slotTextRemainTimeChanged(0);
    EXPECT_EQ(picture.MidAnimationTime, before.MidAnimationTime);
}

// Of the three effects, 403 is the one where the text stands, so it has a remain time and no
// head-tail option. For 402 and 404 it is the other way round.
TEST_F(MaterialSettingsTest, TextEffectsEnableTheirOwnControls)
{
    SingleLineTxtData text{12};
    load(text);
    struct Case {
        int effect;
        bool remain, headTail;
    };
    for (const Case& c : {Case{402, false, true}, Case{403, true, false}, Case{404, false, true}}) {
        SCOPED_TRACE(c.effect);
        choose("comboBox_textEffect", c.effect);
        editor.slotTextEffectChanged(0);
        EXPECT_EQ(text.SimpleTxtType, c.effect);
        EXPECT_EQ(widget("txtRemainTime")->isEnabled(), c.remain);
        EXPECT_EQ(widget("label_txtTime")->isEnabled(), c.remain);
        EXPECT_EQ(widget("checkBox_HeadTail")->isEnabled(), c.headTail);
    }
}

TEST_F(MaterialSettingsTest, AColourWordTakesOverTheTextEffects)
{
    probe.colorWords = {3, 5};
    // Each pair names a colour word and a number offered with it. {3, 2} makes shade 2 valid for
    // word 3, while word 5 has no pair, so the same shade must be dropped when word 5 is chosen.
    probe.effects = {{3, 31}, {3, 2}};
    SingleLineTxtData text{33};
    text.SimpleTxtType = 403;
    text.TxtColorMode = 2;
    text.TxtEffect = 1;
    load(text);

    choose("comboBox_colorWord", 3);
    // Word 3 takes over although the record still holds text effect 403, which alone would enable
    // the remain time. The controls now follow the word and not SimpleTxtType.
    editor.slotColorWordEffectChanged(0);
    EXPECT_EQ(text.TxtColorTemplate, 3);
    EXPECT_TRUE(widget("checkBox_HeadTail")->isEnabled());
    EXPECT_FALSE(widget("comboBox_textEffect")->isEnabled());
    EXPECT_FALSE(widget("label_text_effect")->isEnabled());
    EXPECT_FALSE(widget("txtRemainTime")->isEnabled());
    // The shade is offered for this word and kept; the font effect is not, so it falls back to none.
    EXPECT_EQ(combo("comboBox_shade")->currentData().toInt(), 2);
    EXPECT_EQ(text.TxtColorMode, 2);
    EXPECT_EQ(text.TxtEffect, 0);

    choose("comboBox_colorWord", 5);
    editor.slotColorWordEffectChanged(0);
    EXPECT_FALSE(widget("checkBox_HeadTail")->isEnabled());
    EXPECT_TRUE(widget("txtRemainTime")->isEnabled());
    EXPECT_EQ(text.TxtColorMode, 0) << "word 5 offers no shade 2";

    // Without a word the stored text effect counts again. Since SimpleTxtType is still 403, the
    // remain time comes back enabled.
    choose("comboBox_colorWord", 0);
    editor.slotColorWordEffectChanged(0);
    EXPECT_EQ(text.TxtColorTemplate, 0);
    EXPECT_TRUE(widget("comboBox_textEffect")->isEnabled());
    EXPECT_TRUE(widget("comboBox_shade")->isEnabled());
    EXPECT_TRUE(widget("txtRemainTime")->isEnabled()) << "the text stands (403)";
}

TEST_F(MaterialSettingsTest, AShadeWithoutColoursHidesAndEmptiesThem)
{
    SingleLineTxtData text{33};
    text.FontColorList = {0x111111, 0x222222};
    load(text);
    QComboBox* shade = combo("comboBox_shade");
    // The two shades are added by hand, so that choose() finds them whatever the probe offers.
    shade->addItem(QStringLiteral("31"), 31);
    shade->addItem(QStringLiteral("3"), 3);

    // Shade 3 goes first because 31 empties the colour list in the record, after which nothing
    // would be left to show that shade 3 keeps it.
    choose("comboBox_shade", 3);
    editor.slotFontShadeChanged(0);
    EXPECT_EQ(text.TxtColorMode, 3);
    // isHidden() reads the widget's own flag. isVisible() would be false in both cases, because
    // the editor itself is not shown in this test.
    EXPECT_FALSE(widget("widget_color")->isHidden());
    EXPECT_FALSE(text.FontColorList.empty());

    choose("comboBox_shade", 31);
    editor.slotFontShadeChanged(0);
    EXPECT_EQ(text.TxtColorMode, 31);
    EXPECT_TRUE(widget("widget_color")->isHidden());
    EXPECT_TRUE(text.FontColorList.empty());
}

TEST_F(MaterialSettingsTest, PickedTextColoursAreStoredOpaqueAndACancelKeepsThem)
{
    SingleLineTxtData text{33};
    text.FontColor = 0x102030;
    text.FontColorList = {0x111111, 0x222222, 0x333333};
    load(text);
    editor.showColorPickers(2);
    auto* button = find<QAbstractButton>("pBtn_FontColor");

    // No answer is queued, so the dialog counts as cancelled. It is offered the colour with full
    // alpha, #ff102030, while the record keeps 0x102030 without alpha and the button stays
    // unstyled.
    editor.slotFontColorChanged();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).text, QStringLiteral("#ff102030"));
    EXPECT_EQ(text.FontColor, 0x102030);
    EXPECT_TRUE(button->styleSheet().isEmpty());

    dialogs.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    editor.slotFontColorChanged();
    // With alpha 0xFF the top bit is set and the int field is negative, so it is compared as
    // unsigned.
    EXPECT_EQ(static_cast<unsigned>(text.FontColor), 0xFF123456u);
    EXPECT_EQ(button->styleSheet(), QStringLiteral("background-color: #123456"));

    // The second colour field: its colour goes to the second place of the list.
    auto* second = find<lineEditControl>("pEdit_color2");
    // The next steps emit the field's signal instead of calling a slot, so the controls have to be
    // connected first.
    editor.connectControls();
    dialogs.colorAnswers.enqueue(QColor(0xAB, 0xCD, 0xEF));
    emit second->sigLineEditClicked(QPoint());
    EXPECT_EQ(static_cast<unsigned>(text.FontColorList.at(1)), 0xFFABCDEFu);
    EXPECT_EQ(second->color(), 0xFFABCDEFu);
    EXPECT_EQ(text.FontColorList.at(0), 0x111111);
    // The one queued colour has been used up, so this second click meets a cancelled dialog.
    emit second->sigLineEditClicked(QPoint());
    EXPECT_EQ(static_cast<unsigned>(text.FontColorList.at(1)), 0xFFABCDEFu) << "a cancel keeps it";
}

// The client size is set through a free function and outlives the fixture object. The destructor
// puts back an empty QSize so that later tests do not run with this desktop.
class CaptureSettingsTest : public MaterialSettingsTest {
protected:
    CaptureSettingsTest() { setFullScreenClientSize(QSize(1920, 1040)); }
    ~CaptureSettingsTest() override { setFullScreenClientSize(QSize()); }
};

TEST_F(CaptureSettingsTest, TheAreaIsKeptInsideTheDesktop)
{
    WinPrintData capture;
    capture.itemtype = 30;
    load(capture);
    struct Case {
        int x, y, width, height;
        int storedWidth, storedHeight;
    };
    // The position is kept and the size gives way: at x 1800 there is room for 1920 - 1800 = 120
    // of the 300 wanted, and at y 1000 for 1040 - 1000 = 40 of the 80. The third area fits and
    // stays as it is.
    for (const Case& c : {Case{1800, 0, 300, 100, 120, 100}, Case{0, 1000, 50, 80, 50, 40},
                          Case{100, 100, 640, 480, 640, 480}}) {
        SCOPED_TRACE(c.x);
        setSilently("lineEdit_winCutX", c.x);
        setSilently("lineEdit_winCutY", c.y);
        setSilently("lineEdit_winCutWidth", c.width);
        setSilently("lineEdit_winCutHeight", c.height);
        // One call takes over all four boxes, and the argument is not one of the values. A
        // corrected size must also go back into the boxes, or they would disagree with the record.
        editor.slotWinPrintAreaChanged(0);
        EXPECT_EQ(spin("lineEdit_winCutWidth")->value(), c.storedWidth);
        EXPECT_EQ(spin("lineEdit_winCutHeight")->value(), c.storedHeight);
        EXPECT_EQ(capture.startX, c.x);
        EXPECT_EQ(capture.startY, c.y);
        EXPECT_EQ(capture.width, c.storedWidth);
        EXPECT_EQ(capture.height, c.storedHeight);
    }

    // The box has the opposite sense of the field: checked means zoom 0.
    find<QCheckBox>("checkBox_noZoom")->setChecked(true);
    editor.slotWinPrintSettingChanged(Qt::Checked);
    EXPECT_EQ(capture.zoom, 0);
    EXPECT_FALSE(widget("widget_WinCutWidth")->isEnabled());
    EXPECT_FALSE(widget("widget_WinCutHeight")->isEnabled());
}

TEST_F(CaptureSettingsTest, TheShowTimeIsACapturesOnly)
{
    WinPrintData capture;
    capture.itemtype = 30;
    load(capture);
    // The time of day is read as a duration in seconds: 1 x 3600 + 2 x 60 + 3 = 3723.
    find<QTimeEdit>("timeEdit_cutTime")->setTime(QTime(1, 2, 3));
    editor.slotWinPrintTimeChanged();
    EXPECT_EQ(capture.timeLast, 3723);

    // A web page's record is no capture record: nothing is written into it.
    WebData page;
    page.itemtype = 29;
    const WebData before = page;
    load(page);
    editor.slotWinPrintTimeChanged();
    // 5000 is wider than the desktop, so the area slot would have something to cut and store if it
    // took this record for a capture.
    setSilently("lineEdit_winCutWidth", 5000);
    editor.slotWinPrintAreaChanged(0);
    EXPECT_EQ(page.startX, before.startX);
    EXPECT_EQ(page.width, before.width);
    EXPECT_EQ(page.height, before.height);
    EXPECT_EQ(page.zoom, before.zoom);
    EXPECT_EQ(page.url, before.url);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at)
{
    // On release Qt reports the released button as the cause but no longer among those held, so
    // the two arguments differ there. sendEvent() delivers at once, which is why the event can
    // live on the stack.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A picker over a made-up 1920 x 1080 desktop, whose full-screen client area is 1920 x 1040;
// the gesture runs once the picker is modal.
class RegionPickTest : public CaptureSettingsTest {
protected:
    RegionPickTest()
    {
        // Four different values, none of them produced by the gestures below, so an untouched
        // record can be told from one written in part or in the wrong order.
        capture.startX = 7;
        capture.startY = 8;
        capture.width = 9;
        capture.height = 10;
        load(capture);
        editor.setRegionPickerMaker([this] {
            QPixmap desktop(1920, 1080);
            desktop.fill(Qt::gray);
            auto picker = std::make_unique<ImageWidget>(desktop, QVector<QRect>{});
            // The timer waits for an event loop, which the modal picker provides. It reads gesture
            // when it fires, so a test can assign a new one before each pick. The picker is its
            // context object, so it cannot fire after the picker is gone.
            QTimer::singleShot(0, picker.get(), [this, target = picker.get()] { gesture(target); });
            return picker;
        });
    }
    std::vector<int> stored() const { return {capture.startX, capture.startY, capture.width, capture.height}; }

    WinPrintData capture;
    std::function<void(ImageWidget*)> gesture;
};

// Both corners belong to the area: from (100, 100) back to (40, 30) the width is 100 - 40 + 1 = 61
// and the height 100 - 30 + 1 = 71, with the smaller corner as the start.
TEST_F(RegionPickTest, ADragStoresTheRectangleWithItsCornersInOrder)
{
    gesture = [](ImageWidget* picker) {
        sendMouse(picker, QEvent::MouseButtonPress, QPoint(100, 100));
        sendMouse(picker, QEvent::MouseMove, QPoint(40, 30));
        sendMouse(picker, QEvent::MouseButtonRelease, QPoint(40, 30));
    };
    editor.slotWinScreenShot();
    EXPECT_EQ(stored(), (std::vector<int>{40, 30, 61, 71}));
    EXPECT_EQ(spin("lineEdit_winCutWidth")->value(), 61);
    EXPECT_EQ(capture.zoom, 1);

    // Below the client area the height is cut to what it holds.
    gesture = [](ImageWidget* picker) {
        sendMouse(picker, QEvent::MouseButtonPress, QPoint(1800, 1000));
        sendMouse(picker, QEvent::MouseMove, QPoint(1919, 1079));
        sendMouse(picker, QEvent::MouseButtonRelease, QPoint(1919, 1079));
    };
    // The drag covers 1919 - 1800 + 1 = 120 by 1079 - 1000 + 1 = 80. The width just fits, and the
    // height is cut to 1040 - 1000 = 40.
    editor.slotWinScreenShot();
    EXPECT_EQ(stored(), (std::vector<int>{1800, 1000, 120, 40}));
}

TEST_F(RegionPickTest, EscapeAndAPickWithoutAWindowChangeNothing)
{
    gesture = [](ImageWidget* picker) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(picker, &press);
    };
    editor.slotWinScreenShot();
    EXPECT_EQ(stored(), (std::vector<int>{7, 8, 9, 10}));

    // A click where no window lies gives the null rectangle.
    gesture = [](ImageWidget* picker) {
        // Press and release at one point without a move make a click. The picker was built with an
        // empty list of windows, so no click can hit one.
        sendMouse(picker, QEvent::MouseButtonPress, QPoint(5, 5));
        sendMouse(picker, QEvent::MouseButtonRelease, QPoint(5, 5));
    };
    editor.slotWinScreenShot();
    EXPECT_EQ(stored(), (std::vector<int>{7, 8, 9, 10}));
}

} // namespace

// The attribute page each material kind shows: which controls are on and what they show.
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"

#include "ClockAttributeWindow.h"
#include "TimingSettingWidget.h"
#include "WeatherSettingWidget.h"
#include "WorkArea.h"
#include "records/ClockData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"
#include "weather/WeatherDataTransfer.h"

#include <QComboBox>
#include <QCheckBox>
#include <QIcon>
#include <QLayout>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows hand-made records through showMaterialPage and reads the controls back. No window or
// material list is needed, because the page is filled from the record alone. The probe stands
// before the editor so that it is destroyed after it.
class AttributePagesTest : public ::testing::Test {
protected:
    AttributePagesTest() { selectMaterialTableRow(editor); }
    template <typename T>
    T* control(const char* name) const
    {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString shown(const char* box) const { return control<QComboBox>(box)->currentText(); }
    // isEnabled() is also false when a parent is disabled, so a control can be off because of its
    // container.
    bool enabled(const char* name) const { return control<QWidget>(name)->isEnabled(); }
    // A layout has an enabled flag separate from its widgets' flags, so it needs its own lookup as
    // a QLayout.
    bool layoutEnabled(const char* name) const { return control<QLayout>(name)->isEnabled(); }

    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
};

// Shared, not unique: the records have no virtual destructor, and a shared pointer
// ends the record as the kind it was made.
std::shared_ptr<MaterialBase> recordOf(int kind)
{
    // Kinds not listed, such as 14, 20, 21 and 40, get a MediaData. The text kinds 12 and 33 would
    // land there too, so the tests for text pages build a SingleLineTxtData themselves.
    std::shared_ptr<MaterialBase> record;
    if (kind == 11)
        record = std::make_shared<ImageData>();
    else if (kind == 13 || kind == 16 || kind == 18 || kind == 23)
        record = std::make_shared<TableData>();
    else if (kind == 30)
        record = std::make_shared<WinPrintData>();
    else if (kind == 29)
        record = std::make_shared<WebData>();
    else if (kind == 15)
        record = std::make_shared<ClockData>();
    else if (kind == 26)
        record = std::make_shared<TimingData>();
    else
        record = std::make_shared<MediaData>();
    // Set for each record, because several kinds share one type and the page is chosen by this
    // number.
    record->itemtype = kind;
    return record;
}

TEST_F(AttributePagesTest, EffectPagesShowTheStoredEffectsAndTheirSpeedRows)
{
    struct Case {
        int kind, enter, leave, mid;
        const char* entry;
        const char* exit;
        bool exitBoxOn, exitSpeedOn, stayOn;
    };
    // The same stored exit effect, 20, is shown or not depending on the entry. With entry 3 the
    // kinds 13 and 23 show "None" and lock the exit box; with entry 1, kind 13 shows "MoveUp" and
    // its speed row is on. Kind 40 with mid 2 shows the exit effect but keeps its speed row off.
    const Case cases[] = {
        {11, 20, 0, 0, "MoveUp", "None", true, false, true},
        {14, 20, 0, 0, "MoveUp", "None", true, false, false},
        {13, 3, 20, 0, "MoveUpConnect", "None", false, false, false},
        {13, 1, 20, 0, "Random", "MoveUp", true, true, true},
        {23, 3, 20, 0, "MoveUpConnect", "None", false, false, false},
        {40, 1, 20, 2, "Random", "MoveUp", true, false, true},
    };
    for (const Case& c : cases) {
        auto record = recordOf(c.kind);
        record->EnterAnimationType = c.enter;
        record->LeaveAnimationType = c.leave;
        record->MidAnimationType = c.mid;
        editor.showMaterialPage(record.get());
        // Kind and entry effect together name the failing case, for example "13/3", as the kind
        // alone occurs twice.
        const std::string at = std::to_string(c.kind) + "/" + std::to_string(c.enter);
        EXPECT_EQ(shown("comboBox_approach"), CommonDlgAttrWidget::tr(c.entry)) << at;
        EXPECT_EQ(shown("comboBox_exit"), CommonDlgAttrWidget::tr(c.exit)) << at;
        EXPECT_EQ(enabled("comboBox_exit"), c.exitBoxOn) << at;
        EXPECT_TRUE(enabled("enterEffect_widget")) << at;
        EXPECT_EQ(enabled("leaveEffect_widget"), c.exitSpeedOn) << at;
        EXPECT_EQ(enabled("mediaRemain_widget"), c.stayOn) << at;
        EXPECT_EQ(record->LeaveAnimationType, c.leave) << "the page leaves the record as it is";
    }
}

TEST_F(AttributePagesTest, ACameraWaitingShowsItsStayModeAndPageKindsTheirFitMode)
{
    auto camera = recordOf(40);
    camera->MidAnimationType = 2;
    editor.showMaterialPage(camera.get());
    EXPECT_EQ(shown("comboBox_remain"), CommonDlgAttrWidget::tr("Waitting"));
    EXPECT_FALSE(layoutEnabled("remainEffect_widget"));

    // Both kinds show the stored fit mode 2 in the same box, but it can be changed for kind 16
    // alone.
    for (const auto& [kind, remainOn] : {std::pair{23, false}, std::pair{16, true}}) {
        auto page = recordOf(kind);
        // Valid because recordOf makes a TableData for both kinds.
        static_cast<TableData&>(*page).imageFitMode = 2;
        editor.showMaterialPage(page.get());
        EXPECT_EQ(control<QComboBox>("comboBox_remain")->currentData().toInt(), 2) << kind;
        EXPECT_EQ(enabled("comboBox_remain"), remainOn) << kind;
    }
}

// Stored milliseconds are divided by 100 and cut, not rounded: 1550 becomes 15, 5099 becomes 50
// and 99 becomes 0.
TEST_F(AttributePagesTest, EffectTimesAreShownInTenthsOfASecond)
{
    auto picture = recordOf(11);
    picture->EnterAnimationTime = 1550;
    picture->MidAnimationTime = 5099;
    picture->LeaveAnimationTime = 99;
    editor.showMaterialPage(picture.get());
    EXPECT_EQ(control<QSpinBox>("spinBox_apporach_speed")->value(), 15);
    EXPECT_EQ(control<QSpinBox>("spinBox_remain")->value(), 50);
    EXPECT_EQ(control<QSpinBox>("spinBox_exit_speed")->value(), 0);
}

// Filling the controls must not look like an edit by the user, which would mark the program as
// changed. The signal is counted over twelve kinds, so a control filled without its signals
// blocked shows up whichever page it is on.
TEST_F(AttributePagesTest, LoadingAPageReachesNoSlot)
{
    int changes = 0;
    QObject::connect(&editor, &CommonDlgAttrWidget::changeSaveFlag, [&changes] { ++changes; });
    for (int kind : {11, 13, 14, 15, 16, 20, 21, 23, 26, 29, 30, 40}) {
        auto record = recordOf(kind);
        // Made current before the page is shown, so that a slot reached by mistake would have a
        // record to work on.
        editor.setCurrentMaterial(record.get());
        editor.showMaterialPage(record.get());
        // The record ends with this pass of the loop, so the editor has to let go of it first.
        editor.setCurrentMaterial(nullptr);
    }
    EXPECT_EQ(changes, 0);
}

// A template, because the two capture records are filled through fields of the same names on their
// own types. The rectangle runs from x 1800 to 2200 and from y 100 to 400: too wide for a screen
// of 1920 by 1040, but not too high.
template <typename Record>
void placeBeyondTheScreen(Record& capture)
{
    capture.timeLast = 25;
    capture.startX = 1800;
    capture.width = 400;
    capture.startY = 100;
    capture.height = 300;
    capture.zoom = 0;
}

TEST_F(AttributePagesTest, ACaptureBeyondTheScreenIsShownCutAtItsEdge)
{
    setFullScreenClientSize(QSize(1920, 1040));
    WinPrintData desktop;
    WebData web;
    web.itemtype = 29;
    placeBeyondTheScreen(desktop);
    placeBeyondTheScreen(web);
    // The element type is spelled out because the two addresses have different types and a plain
    // braced list could not be deduced.
    for (MaterialBase* capture : std::initializer_list<MaterialBase*>{&desktop, &web}) {
        const int kind = capture->itemtype;
        // Cleared before each page, so that the values left by the first record cannot pass for
        // those of the second.
        control<QSpinBox>("lineEdit_winCutWidth")->setValue(0);
        control<QTimeEdit>("timeEdit_cutTime")->setTime(QTime(0, 0));
        editor.showMaterialPage(capture);
        // What remains up to the edge is 1920 - 1800 = 120. The height stays 300, since 100 + 300
        // lies within 1040.
        EXPECT_EQ(control<QSpinBox>("lineEdit_winCutWidth")->value(), 120) << kind;
        EXPECT_EQ(control<QSpinBox>("lineEdit_winCutHeight")->value(), 300) << kind;
        EXPECT_EQ(control<QSpinBox>("lineEdit_winCutX")->value(), 1800) << kind;
        EXPECT_EQ(control<QTimeEdit>("timeEdit_cutTime")->time(), QTime(0, 0, 25)) << kind;
        // A zoom of 0 ticks the box, and the width field is then disabled.
        EXPECT_TRUE(control<QCheckBox>("checkBox_noZoom")->isChecked()) << kind;
        EXPECT_FALSE(enabled("widget_WinCutWidth")) << kind;
    }
    // Takes the fixed screen size back; it is not part of the fixture and would reach the tests
    // that follow.
    setFullScreenClientSize(QSize());
    EXPECT_EQ(desktop.width, 400) << "the record keeps its rectangle";
    EXPECT_EQ(web.width, 400) << "the record keeps its rectangle";
}

// A web page keeps no show time: its field, which would change nothing, is
// disabled, and a desktop capture shown after it has its own again.
TEST_F(AttributePagesTest, TheShowTimeIsDisabledForAWebPage)
{
    WinPrintData desktop;
    WebData web;
    web.itemtype = 29;
    // The desktop capture comes twice: the second time proves that the field is switched on again
    // after the web page had disabled it.
    for (MaterialBase* capture : std::initializer_list<MaterialBase*>{&desktop, &web, &desktop}) {
        editor.showMaterialPage(capture);
        const bool kept = capture->itemtype != 29;
        EXPECT_EQ(enabled("timeEdit_cutTime"), kept) << capture->itemtype;
        EXPECT_EQ(enabled("label_16"), kept) << capture->itemtype;
        // The position stays editable for both kinds, so it is the time field that is switched off
        // and not the whole page.
        EXPECT_TRUE(enabled("widget_WinCutX")) << capture->itemtype;
    }
}

TEST_F(AttributePagesTest, ClockTimerAndWeatherShowTheirPanelAloneWithItsRecord)
{
    auto* clockPanel = editor.findChild<ClockAttributeWindow*>();
    auto* timingPanel = editor.findChild<TimingSettingWidget*>();
    auto* weatherPanel = editor.findChild<WeatherSettingWidget*>();
    ASSERT_TRUE(clockPanel && timingPanel && weatherPanel);
    // The widgets that take turns: three belong to the form and three are panels found by their
    // type.
    const std::vector<QWidget*> cell{control<QWidget>("widget_textAttr"), control<QWidget>("widget_efficacy"),
                                     control<QWidget>("widget_winPrint"), clockPanel, timingPanel, weatherPanel};
    const auto onlyShown = [&cell](QWidget* panel) {
        for (QWidget* page : cell) {
            // Wrong in either direction: the expected panel is hidden, or one of the others is
            // not.
            if (page->isHidden() == (page == panel))
                return false;
        }
        return true;
    };
    const auto box = [](QWidget* panel, const char* name) {
        return panel->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked();
    };

    ClockData clock;
    // A tick box switched off in the record proves that the panel was loaded from it and not
    // merely shown.
    clock.DateTxtDisplay = false;
    editor.showMaterialPage(&clock);
    EXPECT_TRUE(onlyShown(clockPanel));
    EXPECT_FALSE(box(clockPanel, "checkBox_Date"));

    TimingData timing;
    editor.showMaterialPage(&timing);
    EXPECT_TRUE(onlyShown(timingPanel));

    WeatherData weather;
    weather.displaywindPower = false;
    editor.showMaterialPage(&weather);
    // The transfer object is a single instance that outlives this test, while the record shown is
    // a local one, so its item is detached before the test goes on.
    WeatherDataTransfer::instance()->detachItem();
    EXPECT_TRUE(onlyShown(weatherPanel));
    EXPECT_FALSE(box(weatherPanel, "checkBox_Wind"));

    auto picture = recordOf(11);
    editor.showMaterialPage(picture.get());
    EXPECT_TRUE(onlyShown(control<QWidget>("widget_efficacy"))) << "a later page hides the panel";
}

TEST_F(AttributePagesTest, TheFontColourButtonShowsTheColourAndTheTextTakesIt)
{
    auto* button = control<QToolButton>("pBtn_FontColor");
    // Icons are compared as images of one size, because two QIcon objects made from the same file
    // are not comparable as such.
    const auto iconOf = [](const char* path) { return QIcon(QString::fromLatin1(path)).pixmap(16).toImage(); };
    SingleLineTxtData text;
    text.itemtype = 12;
    editor.setCurrentMaterial(&text);
    // Colour 0 is black with alpha 0, the value of a colour never chosen, and it gets the black
    // icon.
    editor.setFontColorButton(0, false);
    EXPECT_EQ(button->icon().pixmap(16).toImage(), iconOf(":/main_page/images/FontColor_black.png"));
    EXPECT_EQ(button->styleSheet(), "background-color: #000000");
    // The alpha 0x80 is left out of the style sheet, which shows #12ab34, but the current text
    // receives the full value with it.
    editor.setFontColorButton(qRgba(0x12, 0xab, 0x34, 0x80), false);
    EXPECT_EQ(button->icon().pixmap(16).toImage(), iconOf(":/main_page/images/FontColor.png"));
    EXPECT_EQ(button->styleSheet(), "background-color: #12ab34");
    EXPECT_EQ(static_cast<QRgb>(text.FontColor), qRgba(0x12, 0xab, 0x34, 0x80));
    // The text is a local record, so the editor must drop its pointer before the test ends.
    editor.setCurrentMaterial(nullptr);
}

// A black chosen in the colour dialog is stored with its alpha; showing the text's
// page again keeps it so, and so shows the ordinary colour icon, not the one of a
// colour never chosen.
TEST_F(AttributePagesTest, ShowingATextPageKeepsAChosenBlack)
{
    // This is 0xFF000000 and so differs from 0, although both look black and give the same style
    // sheet. Losing the alpha while loading the page would turn one into the other.
    const QRgb chosenBlack = qRgba(0, 0, 0, 0xFF);
    SingleLineTxtData text;
    text.itemtype = 12;
    text.FontColor = static_cast<int>(chosenBlack);
    editor.showMaterialPage(&text);
    // FontColor is an int and negative for an opaque colour; the cast back makes the comparison
    // one of colour values.
    EXPECT_EQ(static_cast<QRgb>(text.FontColor), chosenBlack);
    auto* button = control<QToolButton>("pBtn_FontColor");
    EXPECT_EQ(button->icon().pixmap(16).toImage(),
              QIcon(QStringLiteral(":/main_page/images/FontColor.png")).pixmap(16).toImage());
    EXPECT_EQ(button->styleSheet(), "background-color: #000000");
}

TEST_F(AttributePagesTest, AColourfulTextFallsBackToAnEffectTheRendererDraws)
{
    // The renderer offers effects 0 and 1 for colour word 3. The stored effect 2 is not among
    // them, so the page falls back to 0.
    probe.modes = {{3, 0}, {3, 1}};
    SingleLineTxtData text;
    text.itemtype = 33;
    text.TxtColorTemplate = 3;
    text.TxtEffect = 2;
    editor.showMaterialPage(&text);
    // The fallback is written into the record too, so record and list agree on the effect.
    EXPECT_EQ(text.TxtEffect, 0);
    EXPECT_EQ(control<QComboBox>("comboBox_fontEffect")->currentIndex(), 0);
}

TEST_F(AttributePagesTest, TheColourWordEffectDecidesTheHeadTailAndStayTimeControls)
{
    struct Case {
        int colorWord;
        bool headTail, stayTime;
    };
    // Three colour words cover the combinations: 3 allows the head-to-tail box, 7 allows the stay
    // time, and 27 allows neither. The text effect box is off for all three.
    for (const Case& c : {Case{3, true, false}, Case{27, false, false}, Case{7, false, true}}) {
        SingleLineTxtData text;
        text.itemtype = 33;
        text.TxtColorTemplate = c.colorWord;
        editor.showMaterialPage(&text);
        EXPECT_EQ(enabled("checkBox_HeadTail"), c.headTail) << c.colorWord;
        EXPECT_EQ(enabled("label_txtTime"), c.stayTime) << c.colorWord;
        EXPECT_EQ(enabled("txtRemainTime"), c.stayTime) << c.colorWord;
        EXPECT_FALSE(enabled("comboBox_textEffect")) << c.colorWord;
    }
}

} // namespace

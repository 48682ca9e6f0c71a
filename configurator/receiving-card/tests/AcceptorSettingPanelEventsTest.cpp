/*
 * Feeds the panel with events, such as mouse presses, focus changes, closing, a language change
 * and slider drags, and checks the labels, message boxes, signals and sent frames that follow.
 * Time runs on a manual clock, so the click tests need no real waiting. Message boxes are recorded
 * and answered from a queue that has to be filled before the panel asks. Tests that loop over
 * cases destroy the panel at the end of each round, so that the next one starts from a new one.
 */
#include "PanelFixture.h"

#include "ClockTimer.h"
#include "ManualClock.h"
#include "RecvCardCommands.h"
#include "SelectionAddressing.h"
#include "RefreshChoice.h"
#include "ScrollBarPart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

// Adds the manual clock and small helpers to PanelFixture; googletest builds a new object for each
// test, so no time carries over.
class AcceptorSettingPanelEventsTest : public PanelFixture {
protected:
    // The clock has to be in place before the first press, or the panel would measure that press
    // with another one.
    AcceptorSettingPanel& openOnClock()
    {
        open(WorkingPlayerBox).setClock(clock);
        return *panel;
    }

    // A press without a release is enough for the click marks.
    static void press(QLabel* label) { QTest::mousePress(label, Qt::LeftButton); }

    // Moves the clock on and lets the click timer see it.
    void advance(int ms)
    {
        // The clock moves first, because the timer compares its due time with it when asked. There
        // may be no timer yet, hence the null check.
        clock.advance(ms);
        if (ClockTimer* timer = panel->clickTimer())
            timer->checkDue();
    }

    // Compares the whole style text, so a label that was never styled counts as not red, just like
    // a black one.
    static bool red(const QLabel* label) { return label->styleSheet() == "color:red;"; }

    // Looks through the frames recorded since the list was last cleared.
    bool sent(uint8_t command) const
    {
        for (const QByteArray& frame : boxLink.frames) {
            // The command is the ninth byte, and shorter frames have none. The cast matters where
            // char is signed: a command from 0x80 up would otherwise compare as negative.
            if (frame.size() > 8 && uchar(frame[8]) == command)
                return true;
        }
        return false;
    }

    ManualClock clock;
};

TEST_F(AcceptorSettingPanelEventsTest, TwoPressesWithinASecondMarkALabelRedUntilASecondAfterTheLast)
{
    openOnClock();
    QLabel* serialRate = ui().label_2;
    QLabel* luminance = ui().label_4;
    // Makes sure label_2 is the label meant, as its name does not tell.
    ASSERT_EQ(serialRate->text(), "Serial rate");

    press(serialRate);
    EXPECT_FALSE(red(serialRate)) << "one press marks nothing";
    // 900 ms lies within the second, so the next press pairs with the first.
    advance(900);
    press(serialRate);
    EXPECT_TRUE(red(serialRate));
    EXPECT_FALSE(red(luminance));

    // With presses at 0 and 900 ms the mark lasts until 1900 ms: it is still there at 1899 and
    // gone at 1900. Had the second run from the first press, it would have gone at 1000.
    advance(999);
    EXPECT_TRUE(red(serialRate)) << "the second press restarted the second";
    advance(1);
    EXPECT_EQ(serialRate->styleSheet(), "color:black;");
    // The end of the time sets both labels black, also the one that was never red.
    EXPECT_EQ(luminance->styleSheet(), "color:black;");
    EXPECT_FALSE(panel->clickTimer()->isActive());

    // Presses a second or more apart, or on different labels, never pair up.
    press(serialRate);
    // Exactly 1000 ms is already too long for a pair.
    advance(1000);
    press(serialRate);
    EXPECT_FALSE(red(serialRate));
    // Lets the last press lapse, so that the next one starts afresh.
    advance(1000);
    press(serialRate);
    press(luminance);
    EXPECT_FALSE(red(serialRate));
    EXPECT_FALSE(red(luminance));
    // The press on the other label counted as a first one, so this second press on it completes a
    // pair.
    press(luminance);
    EXPECT_TRUE(red(luminance));
}

// A finished W1 send reaches the panel only while "SendToHW" has the focus, once
// however often it gained it.
TEST_F(AcceptorSettingPanelEventsTest, AFinishedW1SendRefreshesTheBoxListWhileSendToHwHasTheFocus)
{
    open(WorkingPlayerBoxW1);
    MediaCrate* crate = CentralHub::instance()->getMediaCrateManager();
    QSignalSpy selections(panel, &AcceptorSettingPanel::signalSelectItem);
    QFocusEvent focusIn(QEvent::FocusIn);
    QFocusEvent focusOut(QEvent::FocusOut);

    // Before the button has had the focus, the signal must not get through.
    emit crate->signalSendNetDataOKW1();
    EXPECT_EQ(selections.count(), 0);
    // Focus events are sent directly, which needs neither a shown window nor a real focus. Two
    // arrivals without a departure would double the reaction if each one connected the signal
    // again; the count of 1 rules that out.
    QCoreApplication::sendEvent(ui().btnSendCard, &focusIn);
    QCoreApplication::sendEvent(ui().btnSendCard, &focusIn);
    emit crate->signalSendNetDataOKW1();
    EXPECT_EQ(selections.count(), 1);
    QCoreApplication::sendEvent(ui().btnSendCard, &focusOut);
    // The count stays at 1, so losing the focus has undone both arrivals at once.
    emit crate->signalSendNetDataOKW1();
    EXPECT_EQ(selections.count(), 1);
}

// The close question after parameters were sent but not stored in the cards.
TEST_F(AcceptorSettingPanelEventsTest, ClosingAfterAnUnstoredSendAsksAndCancelKeepsThePanel)
{
    // An answer is the position of the button in the list Yes, No, Cancel. Only Yes stores, and
    // both Cancel and a box closed without an answer keep the panel open.
    const struct {
        const char* name;
        int answer; // -1: the box closed without one
        bool closes;
        bool stored;
    } cases[] = {
        {"Yes", 0, true, true},
        {"No", 1, true, false},
        {"Cancel", 2, false, false},
        {"no answer", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Done in each round and before the panel opens, because the round before destroyed the
        // hub that held the dialogs.
        CentralHub::instance()->setDialogs(&boxes);
        open(WorkingPlayerBox).show();
        ASSERT_TRUE(chooseRefresh(*panel, false));
        panel->sendParameter();
        // Kind 1 is a send that was not stored, which is what makes the close ask; storing turns
        // it into 2.
        ASSERT_EQ(panel->lastSendKind(), 1);
        const QString parameterFile = CentralHub::instance()->getRootPath() + "LED.kvattr";
        // A file left from before would pass for one written by this close.
        QFile::remove(parameterFile);
        // Drops what opening and sending produced, so that frames and boxes found later come from
        // the close alone.
        boxLink.frames.clear();
        boxes.shown.clear();
        boxes.choiceAnswers.clear();
        // Queued beforehand, as the question is asked and answered within close().
        boxes.choiceAnswers.enqueue(c.answer);
        QSignalSpy stops(panel, &AcceptorSettingPanel::stopCheckConnect);

        // close() returns false when the panel refuses to close.
        EXPECT_EQ(panel->close(), c.closes);

        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, Kind::Choice);
        EXPECT_EQ(boxes.shown[0].title, "WARAING");
        EXPECT_EQ(boxes.shown[0].text, "Parameter is not saved to the hardware, you want to save now?");
        EXPECT_EQ(boxes.shown[0].buttons, QStringList({"Yes", "No", "Cancel"}));
        EXPECT_EQ(boxes.shown[0].icon, dialogs::IDialogs::Icon::Warning);
        EXPECT_EQ(panel->isVisible(), !c.closes);
        EXPECT_EQ(sent(RecvCardCommands::kSave), c.stored);
        EXPECT_EQ(panel->lastSendKind(), c.stored ? 2 : 1);
        EXPECT_EQ(QFileInfo::exists(parameterFile), c.stored) << "saving all writes the parameter file";
        // The signal comes once in every case, also when the panel stays open.
        EXPECT_EQ(stops.count(), 1);
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
    }
}

// Yes at the close question stores the parameters; where storing saves them all
// (raw Ethernet, sending cards), an LED.kvattr that cannot be written is told once.
TEST_F(AcceptorSettingPanelEventsTest, ClosingWithYesTellsAnUnwritableParameterFileOnce)
{
    // The two modes in which a store saves everything and therefore writes the file.
    for (WorkingMode mode : {WorkingRawEthernet, WorkingSendingCard}) {
        SCOPED_TRACE(mode);
        CentralHub::instance()->setDialogs(&boxes);
        open(mode).show();
        ASSERT_TRUE(chooseRefresh(*panel, false));
        panel->sendParameter();
        ASSERT_EQ(panel->lastSendKind(), 1);
        const QString parameterFile = CentralHub::instance()->getRootPath() + "LED.kvattr";
        QFile::remove(parameterFile);
        // A directory takes the file's name, and opening it for writing fails whatever rights the
        // user has. The directory inside keeps it from being removed as an empty one.
        ASSERT_TRUE(QDir().mkpath(parameterFile + "/inside"));
        boxes.shown.clear();
        boxes.choiceAnswers.clear();
        boxes.choiceAnswers.enqueue(0);

        EXPECT_TRUE(panel->close());

        // Only the beginning of the message is compared; the reason that follows the line break
        // comes from the system.
        const QString said = "Cannot write file " + parameterFile + ":\n";
        EXPECT_EQ(boxes.texts().filter(said).size(), 1) << boxes.texts().join("|").toStdString();
        // Otherwise the directory would block the file in the next round and in later tests.
        QDir(parameterFile).removeRecursively();
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
    }
}

TEST_F(AcceptorSettingPanelEventsTest, ClosingAfterStoringOrWithoutASendAsksNothing)
{
    open(WorkingPlayerBox).show();
    QSignalSpy stops(panel, &AcceptorSettingPanel::stopCheckConnect);
    // Nothing was sent yet, so the close goes through without a question.
    EXPECT_TRUE(panel->close());
    EXPECT_EQ(stops.count(), 1);

    // Closing only hid the panel, so the same one can be shown again.
    panel->show();
    ASSERT_TRUE(chooseRefresh(*panel, false));
    panel->sendParameter();
    // Storing after the send moves the kind from 1 to 2, and with that the reason to ask is gone.
    panel->sendSettingToAcceptor();
    ASSERT_EQ(panel->lastSendKind(), 2);
    // Boxes from the send and the store do not count.
    boxes.shown.clear();
    EXPECT_TRUE(panel->close());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(stops.count(), 2);
}

// Answers every text of the form and of the lists in another language.
class UpperCaseTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file calls itself empty, and Qt announces no language change
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // Ignores the context, so each looked-up text changes in a way the test can predict:
        // "Serial rate" becomes "SERIAL RATE".
        return QString::fromLatin1(source).toUpper();
    }
};

TEST_F(AcceptorSettingPanelEventsTest, ALanguageChangeRetranslatesTheFormAndKeepsTheRunTimeLists)
{
    open(WorkingSendingCard);
    // Lists filled while the program runs; a retranslation that set their items again would lose
    // the entries or the choice.
    const QList<QComboBox*> runTimeLists = {ui().ClkFreqComboBox,    ui().ScanModeComboBox,  ui().comBox_lineType,
                                            ui().GrayLevelComboBox,  ui().DataReverseComboBox, ui().OEPolarityComboBox,
                                            ui().LineModeComboBox,   ui().comBox_colorOrder, ui().ScreenTypeComboBox,
                                            ui().comBoxBlanking};
    // Items and choice are noted before the translator goes in, as the state to compare with.
    QHash<QComboBox*, QStringList> before;
    QHash<QComboBox*, int> chosen;
    for (QComboBox* list : runTimeLists) {
        before[list] = comboItems(list);
        chosen[list] = list->currentIndex();
    }

    UpperCaseTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent returns after the panel has handled the event, so the texts are fetched while the
    // translator is still installed.
    QCoreApplication::sendEvent(panel, &languageChange);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(ui().label_2->text(), "SERIAL RATE");
    EXPECT_EQ(ui().btnSendCard->text(), "SENDTOHW");
    for (QComboBox* list : runTimeLists) {
        // Unchanged items are also proof that they were not translated again, as they would be in
        // capitals.
        EXPECT_EQ(comboItems(list), before[list]) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), chosen[list]) << list->objectName().toStdString();
    }
}

// Once the sending-board page is built the sliders report on release only: the
// brightness reaches the boxes then, addressed by screen.
TEST_F(AcceptorSettingPanelEventsTest, ReleasingTheBrightnessSliderSendsItByScreen)
{
    // This call is what switches the sliders to reporting on release.
    open(WorkingPlayerBox).initSendingBoardSetting();
    QScrollBar* slider = ui().pScrollBar_Luminance;
    boxLink.frames.clear();
    // Down, move and up on the slider itself act as a drag without mouse events.
    slider->setSliderDown(true);
    slider->setSliderPosition(120);
    EXPECT_FALSE(sent(RecvCardCommands::kBrightness)) << "nothing while dragging";
    slider->setSliderDown(false);

    ASSERT_EQ(boxLink.frames.size(), 1);
    const QByteArray& frame = boxLink.frames[0];
    EXPECT_EQ(uchar(frame[8]), RecvCardCommands::kBrightness);
    // The payload starts after nine bytes and two more follow it, hence size - 11. In 0078 the 00
    // is the screen and 78 is 120 in hexadecimal.
    EXPECT_EQ(frame.mid(9, frame.size() - 11), QByteArray::fromHex("0078")) << "screen 0, brightness 120";
    // 120 / 255 is 47.06 %.
    EXPECT_EQ(ui().lineEdit_Luminance->text(), "47%");
}

// Each slider that sends at once sends what it ends on when the mouse lets go: a
// click beside the handle is one step and one send (the wait window a send puts
// up would take the release, and the bar would step on to the pointer), a drag
// one send of where it ended.
TEST_F(AcceptorSettingPanelEventsTest, ASliderSendsOnceWhenTheMouseLetsGo)
{
    const struct {
        const char* name;
        uint8_t command;
        const char* figure; // what shows its value, and follows it as it moves
    } sliders[] = {{"pScrollBar_Luminance", RecvCardCommands::kBrightness, "lineEdit_Luminance"},
                   {"pScrollBar_gamma", RecvCardCommands::kGamma, "lineEdit_gamma"},
                   {"pScrollBar_red", SelectionAddressing::kColourMaxima, "lineEdit_red"}};
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        open(WorkingPlayerBox).initSendingBoardSetting();
        panel->show();
        // Found by name, so that one loop can serve all the bars in the table.
        QScrollBar* bar = panel->findChild<QScrollBar*>(s.name);
        ASSERT_NE(bar, nullptr);
        // The middle leaves room for a page step up and for the drag back below the start.
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 2);
        const int start = bar->value();
        // Counts the frames with this slider's command only, so other traffic does not disturb the
        // result.
        const auto sends = [&] {
            int count = 0;
            for (const QByteArray& frame : boxLink.frames)
                count += frame.size() > 8 && uchar(frame[8]) == s.command;
            return count;
        };

        // A click beside the handle, towards the end.
        boxLink.frames.clear();
        QLineEdit* figure = panel->findChild<QLineEdit*>(s.figure);
        ASSERT_NE(figure, nullptr);
        const QString shownAtStart = figure->text();
        // The page area beyond the handle, towards the maximum: a press there moves the bar by one
        // page step.
        QTest::mousePress(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage));
        EXPECT_EQ(bar->value(), start + bar->pageStep()) << "one step";
        EXPECT_EQ(sends(), 0) << "nothing while the button is held";
        EXPECT_NE(figure->text(), shownAtStart) << "the figure follows the bar";
        QTest::mouseRelease(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage));
        // Gives queued work and a still running repeat of the bar the chance to act, so that a
        // second step or send would show below.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), start + bar->pageStep()) << "the bar stopped";
        EXPECT_EQ(sends(), 1);

        // A drag of the handle back to the start.
        boxLink.frames.clear();
        // Asked for again, because the click has moved the handle.
        const QPoint handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(bar, Qt::LeftButton, {}, handle);
        // First an eighth, then a quarter of the bar's width to the left of where the handle was
        // taken.
        for (const int part : {8, 4}) {
            // With the button held, as QTest's own moves are not.
            QMouseEvent move(QEvent::MouseMove, handle - QPoint(bar->width() / part, 0), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &move);
            EXPECT_EQ(sends(), 0) << "nothing while dragging";
        }
        // Released at the point of the last move, so the release itself adds no further movement.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, handle - QPoint(bar->width() / 4, 0));
        QCoreApplication::processEvents();
        // Below the value before the click, so the drag took back more than the page step.
        EXPECT_LT(bar->value(), start);
        EXPECT_EQ(sends(), 1) << "one send, of where the drag ended";
        AcceptorSettingPanel::destroyInstance();
    }
}

} // namespace

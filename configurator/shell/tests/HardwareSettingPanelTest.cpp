/*
 * Checks how HardwareSetting opens its AcceptorSettingPanel and which card's values the panel then
 * shows. A case fills the hub's crate with boxes and cards, builds the dialog on a hand-driven
 * timer and has it open the panel as if the access code had been accepted. The card on show is
 * told by its brightness or gamma, read back from the panel's form. Hub and panel are reached
 * through static accessors, so cases that loop must end panel, dialog and hub between rounds or
 * the cards of one round would reach the next.
 */
#include "HardwareSetting.h"

#include "AcceptorSettingPanel.h"
#include "HardwareSendSetting.h"
#include "HubOnFakeAdapters.h"
#include "LedScreenBase.h"
#include "ManualSingleShotTimer.h"
#include "PassWordInputBox.h"
#include "PlayerBoxLists.h"
#include "RecordingDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using PlayerBoxLists::addBox;
using PlayerBoxLists::addW1Card;

class HardwareSettingPanelTest : public HubOnFakeAdapters {
protected:
    void SetUp() override
    {
        HubOnFakeAdapters::SetUp();
        hub()->setDialogs(&recorded);
    }

    void TearDown() override
    {
        // The panel and the dialog go before the base fixture ends its part, since both work on
        // the hub.
        AcceptorSettingPanel::destroyInstance();
        dialog.reset();
        HubOnFakeAdapters::TearDown();
    }

    void openDialog(WorkingMode mode)
    {
        // The mode is set through the dialog once it exists, which switches the hub as well as the
        // page.
        dialog = std::make_unique<HardwareSetting>(nullptr, &timer);
        dialog->setSendModeByWorkingMode(mode);
    }

    // The next-step access code was accepted.
    AcceptorSettingPanel* openPanel()
    {
        // Calls the slot directly, so no code has to be typed; the dialog keeps the panel, and
        // callers get a plain pointer that they must not delete.
        dialog->slotSkipNext(PasswordModeHardwareNext);
        return dialog->parameterPanel();
    }

    // Ends a case's panel, dialog and hub: the next case starts on a new hub.
    void startAfresh()
    {
        AcceptorSettingPanel::destroyInstance();
        dialog.reset();
        CentralHub::destroyInstance();
        // The hub made after the destroy knows nothing of the recorder, so it is handed over
        // again.
        hub()->setDialogs(&recorded);
    }

    static MediaCrate* crate() { return hub()->getMediaCrateManager(); }
    HardwareSendSetting* search() const { return dialog->sendSearch(); }
    static int shownBrightness(const AcceptorSettingPanel* panel)
    {
        return panel->form().pScrollBar_Luminance->value();
    }

    // Receiving cards whose brightness tells them apart.
    static void addCards(const QStringList& identifiers, const QList<int>& brightness)
    {
        // Runs over the identifiers, so brightness needs at least as many entries.
        for (int i = 0; i < identifiers.size(); ++i)
            addW1Card(crate(), identifiers[i])->screen_brightness = uint16_t(brightness[i]);
    }

    static int openPanels()
    {
        // Counts hidden panels too, so a panel that was merely hidden and not deleted still shows
        // up in the count.
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<AcceptorSettingPanel*>(window) ? 1 : 0;
        return count;
    }

    dialogs::RecordingDialogs recorded;
    ManualSingleShotTimer timer;
    std::unique_ptr<HardwareSetting> dialog;
};

TEST_F(HardwareSettingPanelTest, TheNextStepOpensOneCentredPanelBuiltAnewEachTime)
{
    openDialog(WorkingPlayerBox);
    dialog->slotSkipNext(PasswordModeHardware);
    EXPECT_EQ(dialog->parameterPanel(), nullptr) << "only the next-step code opens the panel";

    dialog->form().pBtnScreenSetting->click();
    ASSERT_TRUE(dialog->accessPrompt()->isVisible());
    // A QPointer turns null when its object is deleted, which lets the checks below see that the
    // panel is really gone.
    QPointer<AcceptorSettingPanel> first = openPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(dialog->accessPrompt()->isVisible());
    EXPECT_EQ(first->windowTitle(), "parameters setting");
    EXPECT_EQ(first->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(first->form().label_warning->isHidden());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The halves are divided separately, as whole numbers: on a screen 1920 wide starting at 0, a
    // panel 801 wide stands at 960 - 400 = 560.
    EXPECT_EQ(first->pos(), QPoint(screen.left() + screen.width() / 2 - first->width() / 2,
                                   screen.top() + screen.height() / 2 - first->height() / 2));

    QPointer<AcceptorSettingPanel> second = openPanel();
    EXPECT_EQ(first, nullptr) << "the first panel is gone";
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(openPanels(), 1);

    dialog.reset();
    EXPECT_EQ(second, nullptr) << "the dialog takes its panel with it";
    EXPECT_EQ(openPanels(), 0);
}

TEST_F(HardwareSettingPanelTest, APlayerBoxPanelShowsTheCardOfTheSelectedRowElseTheFirst)
{
    // Two cards stand behind four table rows: row 1 gives the second card, 100, while rows 2 and 3
    // have no card and fall back to the first, 50.
    const struct {
        int selectedRow; // -1: none
        int shown;
    } cases[] = {{-1, 50}, {1, 100}, {2, 50}, {3, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectedRow);
        openDialog(WorkingPlayerBox);
        addCards({"", ""}, {50, 100});
        QTableWidget* rows = search()->form().recvCardtableWidget;
        rows->setRowCount(4);
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        if (c.selectedRow >= 0)
            rows->selectRow(c.selectedRow);
        EXPECT_EQ(shownBrightness(openPanel()), c.shown);
        startAfresh();
    }
}

TEST_F(HardwareSettingPanelTest, AW1PanelShowsTheLastCardOfTheChosenBoxElseTheFirst)
{
    // The first and third cards carry the same box identifier, so the box's last card is the
    // third, 150; the identifier ending in AA matches none of the three and gives the first, 50.
    const struct {
        const char* name;
        QString box; // empty: no box found, so none chosen
        int shown;
    } cases[] = {
        {"no box chosen", "", 50},
        {"two cards of the box", "000100020003000F", 150},
        {"no card of the box", "00000000000000AA", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub()->setWorkingMode(WorkingPlayerBoxW1, CommMode(0));
        // The box must be in the crate before the dialog opens, because the search's current box
        // is checked straight after.
        if (!c.box.isEmpty())
            addBox(crate(), c.box, "KV-W1");
        addCards({"000100020003000F", "0000000000000002", "000100020003000F"}, {50, 100, 150});
        openDialog(WorkingPlayerBoxW1);
        ASSERT_EQ(search()->currentBoxId(), c.box);

        AcceptorSettingPanel* panel = openPanel();
        EXPECT_EQ(shownBrightness(panel), c.shown);
        EXPECT_TRUE(search()->connectCheckOn());
        // Emitting the signal by hand tests its connection to the search while the panel stays
        // open.
        emit panel->stopCheckConnect();
        EXPECT_FALSE(search()->connectCheckOn()) << "the panel ends the connection check";
        startAfresh();
    }
}

// Choosing a box in the panel's list shows its first card; a row outside the box
// list changes nothing.
TEST_F(HardwareSettingPanelTest, AW1BoxChosenInThePanelShowsItsFirstCard)
{
    hub()->setWorkingMode(WorkingPlayerBoxW1, CommMode(0));
    addBox(crate(), "000100020003000F", "KV-W1");
    addBox(crate(), "0000000000000002", "KV-W1");
    addCards({"000100020003000F", "0000000000000002", "0000000000000002"}, {50, 100, 150});
    openDialog(WorkingPlayerBoxW1);
    AcceptorSettingPanel* panel = openPanel();
    ASSERT_EQ(shownBrightness(panel), 50);

    // Index 1 is the second box, whose cards have 100 and 150: the first of them is shown here,
    // unlike at the opening, which takes the last. Index 2 lies past the two boxes.
    emit panel->signalSelectItem(1);
    EXPECT_EQ(shownBrightness(panel), 100);
    EXPECT_EQ(search()->currentBoxId(), "0000000000000002");
    emit panel->signalSelectItem(2);
    EXPECT_EQ(shownBrightness(panel), 100);
    EXPECT_EQ(search()->currentBoxId(), "0000000000000002");
}

TEST_F(HardwareSettingPanelTest, SendCardAfterASearchTakesTheFilesArgumentsOverTheRecord)
{
    const QByteArray parameterFile = "<?xml version=\"1.0\"?>\n<!DOCTYPE led>\n<led version=\"1.0\"><Argument>"
                                     "<ParameterSetting><Gamma>12</Gamma></ParameterSetting></Argument></led>\n";
    // Both rounds write the same file with gamma 12 and set the record to 50, so the search is the
    // one difference: without it the panel shows 50, after it 12.
    for (bool searched : {false, true}) {
        SCOPED_TRACE(searched);
        openDialog(WorkingSendingCard);
        QFile file(hub()->getRootPath() + "LED.kvattr");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(parameterFile);
        file.close();
        hub()->getLedScreenBase()->getCurrentUnitboxPara()->redGamma = 50;
        if (searched)
            search()->slotFindRecvCard();

        AcceptorSettingPanel* panel = openPanel();
        EXPECT_EQ(panel->form().pScrollBar_gamma->value(), searched ? 12 : 50);
        EXPECT_EQ(panel->form().tabWidget->tabText(0), "Sending Board");
        startAfresh();
    }
}

// The box list the panel kept at its opening is searched from its second entry:
// a single box, at index 0, is left as it is.
TEST_F(HardwareSettingPanelTest, ClosingLeavesTheSingleKeptBoxInPlace)
{
    hub()->setWorkingMode(WorkingPlayerBox, CommMode(0));
    SendCardInfo* box = addBox(crate(), "000100020003000F");
    // A recognisable width: together with the pointer check it shows that closing neither replaced
    // the box nor wrote over its record.
    box->pc_screen_width = 640;
    openDialog(WorkingPlayerBox);
    AcceptorSettingPanel* panel = openPanel();
    emit panel->SelScreenclose();
    ASSERT_EQ(crate()->getSendCardList()->size(), 1);
    EXPECT_EQ(crate()->getSendCardList()->first(), box);
    EXPECT_EQ(box->pc_screen_width, 640);
}

} // namespace

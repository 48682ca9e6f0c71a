/*
 * Checks a screen page that holds two editors, a standard grid for type 0 and a complex list for
 * type 1, and shows the one its connect type names. Tests feed it XML that carries both editors'
 * elements, then read back the type signal, the visible editor, the receiving-card groups and the
 * saved XML. Whether the page is shown matters: a visible page counts the editor on display, a
 * hidden one goes by its type.
 */
#include "ConnectionMapFixture.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace ConnectionMap;

// Outside the unnamed namespace: the tests derive from it.
class ScreenConnectSettingTest : public MapFixture {
protected:
    void SetUp() override
    {
        // The base environment is set up before the screen and, in TearDown, outlives it.
        MapFixture::SetUp();
        screen = std::make_unique<ScreenConnectSetting>();
    }

    void TearDown() override
    {
        screen.reset();
        MapFixture::TearDown();
    }

    void load(const QString& xml)
    {
        readXml(xml, [&](QXmlStreamReader* reader) { screen->loadFromXml(reader); });
    }

    QString saved() const
    {
        return xmlOf([&](QXmlStreamWriter* writer) { screen->saveToXml(writer); });
    }

    // Both helpers read the first entry without checking for one, so a test has to load a cell and
    // a card beforehand.
    int firstCellSendNum() const { return screen->standardSetting()->unitBoxTableList().at(0).sendNum; }
    QString complexSendText() const { return screen->complexSetting()->form().tableWidget->item(0, 0)->text(); }

    std::unique_ptr<ScreenConnectSetting> screen;
};

TEST_F(ScreenConnectSettingTest, TheTypeReadIsShownAfterBothEditorsHaveRead)
{
    screen->show();
    EXPECT_TRUE(screen->form().frame->isHidden());
    EXPECT_TRUE(screen->standardSetting()->isVisible());
    // Created after show(), so the single signal expected below can only come from the load.
    QSignalSpy types(screen.get(), &ScreenConnectSetting::screenType);
    load(connection(1, complexCards(0, 0, 2) + standardCell(0, 1)));

    EXPECT_EQ(screen->connectType(), 1);
    EXPECT_TRUE(screen->complexSetting()->isVisible());
    EXPECT_FALSE(screen->standardSetting()->isVisible());
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.at(0).at(0).toInt(), 1);
    EXPECT_EQ(screen->standardSetting()->unitBoxTableList().size(), 1) << "the hidden editor read its element too";
    EXPECT_EQ(screen->getUnitBoxInfoList().at(0).recvCardList.size(), 2);

    // Both editors are written whatever the type.
    const QString xml = saved();
    // The input had the complex element first; saving puts the standard one first and the complex
    // one last. The tag is compared literally, so its spelling has to stay as it is.
    EXPECT_TRUE(xml.startsWith("<connectType>1</connectType><StandaedCSetting>")) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(complexCards(0, 0, 2))) << xml.toStdString();
}

TEST_F(ScreenConnectSettingTest, ANewAddressRenumbersBothEditorsAndRenewsTheGridButtonsOnlyForTheGrid)
{
    load(connection(0, complexCards(0, 0, 1) + standardCell(0, 0)));
    // The pointer is used in both passes, so the grid has to restyle its buttons and not replace
    // them.
    QToolButton* firstSendButton = screen->standardSetting()->form().btnSend[0];
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        screen->switchScreenType(type);
        // An empty style sheet serves as the marker: renewing the buttons fills it. It is cleared
        // after the switch so that only updateConnectInfo can fill it.
        firstSendButton->setStyleSheet(QString());
        // The arguments are the old and the new address. The first pass turns 0 into 3 and the
        // second turns that 3 back into 0, so the passes depend on their order. The list shows the
        // address plus one, hence "4" and "1".
        screen->updateConnectInfo(type == 0 ? 0 : 3, type == 0 ? 3 : 0);
        EXPECT_EQ(firstCellSendNum(), type == 0 ? 3 : 0);
        EXPECT_EQ(complexSendText(), type == 0 ? "4" : "1");
        EXPECT_EQ(firstSendButton->styleSheet().isEmpty(), type == 1);
    }
}

TEST_F(ScreenConnectSettingTest, AHiddenScreenCountsTheEditorOfItsType)
{
    // The two elements name different sending cards, 2 and 0, so the number in the result tells
    // which editor was counted.
    load(connection(1, complexCards(2, 1, 3) + standardCell(0, 0)));
    ASSERT_FALSE(screen->isVisible());
    QList<RecvCardPosInoListInSend> groups = screen->getUnitBoxInfoList();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.at(0).sendNum, 2);

    screen->switchScreenType(0);
    groups = screen->getUnitBoxInfoList();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.at(0).sendNum, 0);
    EXPECT_EQ(groups.at(0).recvCardList.size(), 1);
}

TEST_F(ScreenConnectSettingTest, AnUnknownTypeIsKeptAndReportedAndLeavesTheEditorsAlone)
{
    screen->show();
    QSignalSpy types(screen.get(), &ScreenConnectSetting::screenType);
    load(connection(7, complexCards(0, 0, 1) + standardCell(0, 0)));
    EXPECT_EQ(screen->connectType(), 7);
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.at(0).at(0).toInt(), 7);
    EXPECT_TRUE(screen->standardSetting()->isVisible());
    EXPECT_FALSE(screen->complexSetting()->isVisible());
    // No editor belongs to type 7, so the query by type is empty, while the visible grid still
    // supplies its one cell. Hiding the page leaves only the type to go by, and then both lists
    // are empty.
    EXPECT_TRUE(screen->getUnitBoxInfoListOfType().isEmpty());
    EXPECT_EQ(screen->getUnitBoxInfoList().size(), 1) << "the shown grid counts";
    EXPECT_TRUE(saved().startsWith("<connectType>7</connectType>"));

    screen->hide();
    EXPECT_TRUE(screen->getUnitBoxInfoList().isEmpty());
    EXPECT_TRUE(screen->getSendCardPortMapShipList().isEmpty());
}

TEST_F(ScreenConnectSettingTest, SwitchingHandsOnOnlyAListOfTheScreensBefore)
{
    RecvCardPosInoListInSend before;
    before.recvCardList.append(RecvCardPosInfo{});
    before.recvCardList.last().num = 6;
    screen->switchScreenType(1);
    // Given to the complex list directly, not through the screen, so the screen itself has no
    // earlier list to hand on when it switches.
    screen->complexSetting()->setPreUnitBoxInfoList({before});
    screen->switchScreenType(0);
    screen->switchScreenType(1); // nothing before: the complex list keeps its own
    load(connection(1, complexCards(0, 0, 1)));
    // Numbering goes on after the highest card before it: 6 + 1 = 7.
    EXPECT_EQ(screen->getUnitBoxInfoList().at(0).recvCardList.at(0).num, 7);

    // Unlike a switch, an empty list set on the screen itself does replace the old one, and
    // numbering starts at 0 again.
    screen->setPreUnitBoxInfoList({});
    EXPECT_EQ(screen->getUnitBoxInfoList().at(0).recvCardList.at(0).num, 0);
}

// A button's clicked(bool) switches as the plain slot does; the coordinates go to
// the map's host, also for a screen made before the host was set.
TEST_F(ScreenConnectSettingTest, TheSlotsWithArgumentsSwitchAndShowTheCoordinates)
{
    screen->show();
    // The bool does not choose the editor: false still switches to the complex one, and true below
    // to the standard one.
    screen->slotDisplayComplexSetting(false);
    EXPECT_EQ(screen->connectType(), 1);
    EXPECT_TRUE(screen->complexSetting()->isVisible());
    screen->slotDisplayStandardSetting(true);
    EXPECT_EQ(screen->connectType(), 0);
    EXPECT_TRUE(screen->standardSetting()->isVisible());

    screen->slotDisplayConnect(2); // no host yet: nothing to show on
    makeMap();
    map->screen(0)->slotDisplayConnect(2);
    map->screen(0)->slotDisplayConnect(0);
    // The argument 2 arrives as true and 0 as false.
    EXPECT_EQ(host.displays, (QList<bool>{true, false}));
}

/*
 * Tests the multi-screen map by loading XML, working its form controls and reading what the
 * recording host received. Card numbers depend on how they come about: loading and applying number
 * each screen from 0, while a change of tab continues after the screen before. The saved text is
 * compared as a whole string, so it also fixes the order in which elements are written.
 */
#include "ConnectionMapFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace ConnectionMap;

namespace {

using MutilConnectCSettingTest = MapFixture;

// Each group must hold at least one card, because first() may not be called on an empty list.
QList<int> firstNumbers(const QList<RecvCardPosInoListInSend>& groups)
{
    QList<int> numbers;
    for (const RecvCardPosInoListInSend& group : groups)
        numbers << group.recvCardList.first().num;
    return numbers;
}

} // namespace

TEST_F(MutilConnectCSettingTest, ANewMapHasOneStandardScreen)
{
    makeMap();
    EXPECT_EQ(map->screenCount(), 1);
    EXPECT_EQ(tabTitles(), QStringList({"Screen0"}));
    EXPECT_EQ(map->form().comboxScreenCountSetting->count(), 32);
    EXPECT_EQ(map->form().comboxScreenCountSetting->itemText(31), "32");
    EXPECT_TRUE(map->form().radioButton_standard->isChecked());
    EXPECT_FALSE(map->isDisplayConnect());
}

TEST_F(MutilConnectCSettingTest, ScreensReadFromAFileAndAddedByConfigAreTitledTheirOwnWay)
{
    makeMap();
    loadMap(connection(0, {}) + connection(1, {}) + connection(0, {}));
    EXPECT_EQ(tabTitles(), QStringList({"Screen 0", "Screen 1", "Screen 2"}));

    // Going from 3 to 4 keeps the screens read from the file and adds one, whose title has no
    // space before the number.
    map->form().comboxScreenCountSetting->setCurrentText("4");
    map->form().btnScreenCountSetting->click();
    EXPECT_EQ(tabTitles(), QStringList({"Screen 0", "Screen 1", "Screen 2", "Screen3"}));

    // Going down to 1 removes screens from the end, so the first one stays.
    map->form().comboxScreenCountSetting->setCurrentText("1");
    map->form().btnScreenCountSetting->click();
    EXPECT_EQ(tabTitles(), QStringList({"Screen 0"}));
    EXPECT_EQ(map->screenCount(), 1);

    // The list offers no empty entry, so the box is made editable to enter one.
    map->form().comboxScreenCountSetting->setEditable(true);
    map->form().comboxScreenCountSetting->setEditText(QString());
    map->form().btnScreenCountSetting->click();
    EXPECT_EQ(map->screenCount(), 1) << "the last screen stays";
}

TEST_F(MutilConnectCSettingTest, AScreenCountOutsideTheListIsIgnoredAndCreatesNoScreens)
{
    makeMap();
    // The count is taken as an index into the list of 32 entries, which run from 0 to 31. So 5
    // shows "6", 32 is just past the end, and -1 and "x" are ignored as well.
    const struct {
        const char* count;
        QString shown;
    } cases[] = {{"32", "1"}, {"-1", "1"}, {"5", "6"}, {"x", "1"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.count);
        // Back to the first entry, so that an ignored count shows "1" and not what the case before
        // had left.
        map->form().comboxScreenCountSetting->setCurrentIndex(0);
        loadMap(QString("<ScreenCount>%1</ScreenCount>").arg(each.count) + connection(0, {}));
        EXPECT_EQ(map->form().comboxScreenCountSetting->currentText(), each.shown);
        EXPECT_EQ(map->screenCount(), 1);
    }
}

TEST_F(MutilConnectCSettingTest, AMapWithoutScreensIgnoresWhatNeedsAScreen)
{
    makeMap();
    // The Connection inside the unknown element is skipped, so the load leaves no screen at all,
    // not even the one a new map starts with.
    loadMap("<DisPlayConnect>0</DisPlayConnect><Other><Connection/></Other>");
    EXPECT_EQ(map->screenCount(), 0);
    // Each call from here on would use a current screen or screen 0, neither of which exists, and
    // must simply do nothing.
    map->form().radioButton_complex->click();
    map->updateScreenConnectInfo(0, 1);
    map->slotCurrectTabWidgetChange(0);
    map->applyConnectInfo();
    map->refreshStandardTables();
    map->setUnitBoxSize(64, 64);
    EXPECT_TRUE(host.lists.isEmpty() || host.lists.last().isEmpty());
    EXPECT_EQ(savedMap(), "<MutilConnection><DisPlayConnect>0</DisPlayConnect><ScreenCount>0</ScreenCount>"
                          "</MutilConnection>");
}

TEST_F(MutilConnectCSettingTest, AMapOfBothTypesIsWrittenBackByteForByte)
{
    makeMap();
    // Every screen has cards of both types, so those of the type not in use must survive saving
    // too. The count of 2 disagrees with the three connections on purpose: the connections decide
    // how many screens there are.
    loadMap("<DisPlayConnect>1</DisPlayConnect><ScreenCount>2</ScreenCount>"
            + connection(0, standardCell(0, 1) + complexCards(1, 0, 2)) + connection(1, complexCards(0, 0, 3))
            + connection(1, standardCell(1, 0) + complexCards(0, 1, 1)));
    EXPECT_EQ(host.displays, QList<bool>({true}));
    const QString first = savedMap();
    EXPECT_TRUE(first.contains(complexCards(0, 0, 3)));

    // A fresh map reads the saved text, so nothing left over in the first one can hide a loss.
    makeMap();
    // loadMap adds the root element itself, so it is cut off the saved text here.
    loadMap(first.mid(QString("<MutilConnection>").size()).chopped(QString("</MutilConnection>").size()));
    EXPECT_EQ(savedMap(), first);
    EXPECT_EQ(map->screenCount(), 3);
}

TEST_F(MutilConnectCSettingTest, AnApplyNumbersEveryScreenFromZeroAndATabChangeContinuesTheScreenBefore)
{
    makeMap();
    loadMap(connection(1, complexCards(0, 0, 2)) + connection(1, complexCards(0, 0, 3)));
    // The whole load hands over one combined list, not one for each screen.
    ASSERT_EQ(host.lists.size(), 1);
    const QList<RecvCardPosInoListInSend> combined = host.lists.last();
    ASSERT_EQ(combined.size(), 2) << "two groups with one key, in screen order";
    EXPECT_EQ(firstNumbers(combined), QList<int>({0, 0}));
    EXPECT_EQ(combined.at(1).recvCardList.at(0).screenNum, 1);
    EXPECT_EQ(combined.at(1).recvCardList.size(), 3);

    map->show();
    map->form().tabWidget->setCurrentIndex(1);
    const QList<RecvCardPosInoListInSend> own = map->screen(1)->complexSetting()->ownUnitBoxInfoList();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.at(0).recvCardList.at(0).num, 2) << "after screen 0's two cards";

    // Applying undoes the continued numbering: screen 1 starts at 0 again and not at 2.
    map->applyConnectInfo();
    EXPECT_EQ(firstNumbers(host.lists.last()), QList<int>({0, 0}));
}

TEST_F(MutilConnectCSettingTest, TheRadioButtonsFollowTheScreenAndSwitchTheCurrentOne)
{
    makeMap();
    map->show();
    loadMap(connection(0, {}) + connection(1, {}));
    EXPECT_EQ(map->form().tabWidget->currentIndex(), 0);
    EXPECT_TRUE(map->form().radioButton_complex->isChecked()) << "the last screen read";
    EXPECT_EQ(map->screen(0)->connectType(), 0) << "checking the button switched nothing";

    // Tab 0 is already current, and selecting it again would signal no change, so the test goes to
    // tab 1 and back to make the buttons follow.
    map->form().tabWidget->setCurrentIndex(1);
    map->form().tabWidget->setCurrentIndex(0);
    EXPECT_TRUE(map->form().radioButton_standard->isChecked());
    // Only the current screen is switched; screen 1 was already complex from the file.
    map->form().radioButton_complex->click();
    EXPECT_EQ(map->screen(0)->connectType(), 1);
    EXPECT_EQ(map->screen(1)->connectType(), 1);
    map->form().radioButton_standard->click();
    EXPECT_EQ(map->screen(0)->connectType(), 0);

    map->updateScreenConnectInfo(0, 2);
    map->form().checkBoxDisplayConnect->setChecked(true);
    map->form().checkBoxDisplayConnect->setChecked(false);
    // Two entries also show that loading a map without the display element told the host nothing.
    EXPECT_EQ(host.displays, QList<bool>({true, false}));
}

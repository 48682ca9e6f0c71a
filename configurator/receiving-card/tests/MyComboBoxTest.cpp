/*
 * Checks that the driver-chip list keeps an item's position apart from its chip value. Choosing an
 * item reports the value through currDriverChipVal, and setting a value selects the first item
 * that has it. Several items share a value, so going from item to value and back can end on
 * another item.
 */
#include "MyComboBox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

int lastValue(const QSignalSpy& spy)
{
    // A reported value is a uchar and cannot be negative, so -1 can only mean that nothing was
    // reported.
    return spy.isEmpty() ? -1 : spy.last().at(0).value<uchar>();
}

} // namespace

TEST(MyComboBox, BuildingTheListReportsNoChip)
{
    MyComboBox chips;
    QSignalSpy reported(&chips, &MyComboBox::currDriverChipVal);
    EXPECT_EQ(chips.count(), 90);
    EXPECT_EQ(chips.currentIndex(), 0);
    EXPECT_EQ(chips.currentText(), "General chip");
    EXPECT_EQ(chips.itemText(89), "Define New chip");
    EXPECT_TRUE(reported.isEmpty());
    for (int item = 0; item < chips.count(); ++item)
        ASSERT_EQ(chips.chips().at(item).index, item);
}

TEST(MyComboBox, AChosenChipReportsItsValue)
{
    MyComboBox chips;
    QSignalSpy reported(&chips, &MyComboBox::currDriverChipVal);
    const struct {
        int item;
        const char* text;
        int value;
    } cases[] = {
        {89, "Define New chip", 255}, {36, "SUM2018", 28}, {65, "SM16207S", 0}, {66, "SM16207S", 0},
        {83, "ICN2038", 48},          {84, "ICN2038S", 49}, {3, "ZQL9726", 1},  {0, "General chip", 0},
    };
    for (const auto& c : cases) {
        chips.setCurrentIndex(c.item);
        EXPECT_EQ(chips.currentText(), c.text);
        EXPECT_EQ(lastValue(reported), c.value) << c.text;
    }

    reported.clear();
    // 90 is one past the last item, as the list holds 0 to 89.
    chips.selectItem(90);
    chips.selectItem(-1);
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(lastValue(reported), 0) << "an index outside the list reports the general chip";
}

TEST(MyComboBox, AValueSelectsTheFirstChipWithIt)
{
    MyComboBox chips;
    // Moved off item 0 before the spy exists, so this change is not counted below.
    chips.setCurrentIndex(40);
    QSignalSpy reported(&chips, &MyComboBox::currDriverChipVal);
    const struct {
        int value;
        int item;
        const char* text;
    } cases[] = {{28, 35, "SUM2017"}, {0, 0, "General chip"}, {100, 0, "General chip"}, {255, 89, "Define New chip"}};
    // Item 36 also reports 28, yet 28 selects item 35; a value without a chip, such as 100, falls
    // back to item 0.
    for (const auto& c : cases) {
        chips.setCurrentChipVal(c.value);
        EXPECT_EQ(chips.currentIndex(), c.item) << c.value;
        EXPECT_EQ(chips.currentText(), c.text);
    }
    EXPECT_EQ(reported.count(), 3) << "0 after 28 changes the item; 100 after 0 does not";
}

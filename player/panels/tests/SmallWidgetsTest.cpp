/*
 * Checks four small input widgets by sending them key presses, clicks and mouse presses and
 * reading back their text, state and signals. The spin box treats a shown zero as something to
 * empty before typing, and the switch and the colour field separate changes made from code, which
 * are silent, from what the user does. Each test builds its own widgets, and signal spies are
 * attached before the action they count.
 */
#include "SpinBoxControl.h"
#include "SwitchButton.h"
#include "WidgetTestCase.h"
#include "clickedLabel.h"
#include "lineEditControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class SmallWidgetsTest : public WidgetTestCase {
};

TEST_F(SmallWidgetsTest, SpinBoxEmptiesALeadingZeroInsteadOfTypingAfterIt)
{
    struct Case {
        const char* name;
        bool startEmpty;
        int startValue;
        std::vector<Qt::Key> keys;
        const char* shown;
    };
    // From 0, the first 5 only empties the box and the second one enters, giving "5" rather than
    // "05" or "55". Even Up is used up this way at 0, whereas at 10 it steps to 11 as usual. In an
    // empty box a 0 is dropped, so 0 then 7 shows "7".
    const Case cases[] = {
        {"zero: a digit only empties", false, 0, {Qt::Key_5}, ""},
        {"zero: the next digit enters", false, 0, {Qt::Key_5, Qt::Key_5}, "5"},
        {"zero: any key empties", false, 0, {Qt::Key_Up}, ""},
        {"ten: keys work as usual", false, 10, {Qt::Key_Up}, "11"},
        {"empty: 0 is dropped", true, 0, {Qt::Key_0}, ""},
        {"empty: other digits enter", true, 0, {Qt::Key_0, Qt::Key_7}, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinBoxControl spin;
        spin.setRange(0, 1000);
        spin.setValue(c.startValue);
        // clear() empties the shown text, a state apart from showing the value 0.
        if (c.startEmpty)
            spin.clear();
        for (Qt::Key key : c.keys)
            QTest::keyClick(&spin, key);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(SmallWidgetsTest, SwitchIsSetSilentlyAndFlipsOnClick)
{
    // This switch stays untouched and provides the reference picture for the off state.
    SwitchButton off;
    SwitchButton button;
    QSignalSpy changed(&button, &SwitchButton::m_signalStatusChanged);

    button.setChecked(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(button.status(), 1);
    EXPECT_TRUE(button.isChecked());
    const QImage onImage = button.grab().toImage();

    button.click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(button.status(), 0);
    EXPECT_FALSE(button.isChecked());
    // The off picture, as a switch never turned on shows it.
    EXPECT_EQ(button.grab().toImage(), off.grab().toImage());
    // Without this check, a switch that painted both states alike would pass the comparison above.
    EXPECT_NE(button.grab().toImage(), onImage);

    button.click();
    EXPECT_EQ(changed.at(1).at(0).toInt(), 1);
    EXPECT_TRUE(button.isChecked());
}

TEST_F(SmallWidgetsTest, ColourFieldShowsTheColourWithoutAlphaAndSilently)
{
    // Opaque, half transparent and fully transparent green give the same style sheet, while
    // color() still returns the value with its alpha.
    for (QRgb green : {0xff00ff00u, 0x8000ff00u, 0x0000ff00u}) {
        lineEditControl field;
        QSignalSpy changed(&field, &lineEditControl::sigColorChanged);
        field.setColor(green);
        EXPECT_EQ(field.styleSheet(), QStringLiteral("background-color: #00ff00; border :1px;"));
        EXPECT_EQ(field.color(), green);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST_F(SmallWidgetsTest, ColourFieldReportsPressesInScreenCoordinates)
{
    lineEditControl field;
    field.move(40, 30);
    field.show();
    QSignalSpy clicked(&field, &lineEditControl::sigLineEditClicked);
    QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mousePress(&field, Qt::RightButton, {}, QPoint(7, 8));
    ASSERT_EQ(clicked.count(), 2);
    // The signal carries the press position mapped to the screen, so the field is moved and shown
    // first to make that differ from the local (5, 6).
    EXPECT_EQ(clicked.at(0).at(0).toPoint(), field.mapToGlobal(QPoint(5, 6)));
    EXPECT_TRUE(field.isReadOnly());
}

TEST_F(SmallWidgetsTest, LabelReportsPressesOfAnyButton)
{
    clickedLabel label;
    QSignalSpy clicked(&label, &clickedLabel::clicked);
    // Three presses without a release give three signals, so the label reacts to the press and not
    // to a completed click.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::MiddleButton);
    EXPECT_EQ(clicked.count(), 3);
}

} // namespace

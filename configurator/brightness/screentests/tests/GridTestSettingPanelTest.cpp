/*
 * Drives the grid test's settings panel through its real controls and checks what reaches the
 * pattern window. The fixture starts test kind 4 on the shared controller, which brings up the
 * panel and the window together; the tests then find controls by object name, operate them and
 * read the result back from the window. The panel's starting values are shown but not sent, so the
 * two may disagree until a control is used.
 */
#include "GridTestSettingPanel.h"
#include "ScreenTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <QToolButton>

namespace {

class GridTestSettingPanelTest : public ScreenTestFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it builds the hub, the monitors and the player link that
        // startTest(4) works with.
        ScreenTestFixture::SetUp();
        ScreenTestControler::instance()->startTest(4);
        panel = ScreenTestControler::instance()->gridPanel();
        ASSERT_NE(panel, nullptr);
        window = openTestWindow();
        ASSERT_NE(window, nullptr);
    }

    template <typename Widget>
    Widget* control(const char* name) const
    {
        return panel->findChild<Widget*>(name);
    }

    // Both pointers are borrowed: the objects belong to the controller's running test, which
    // TearDown ends.
    GridTestSettingPanel* panel = nullptr;
    TestWidget* window = nullptr;
};

TEST_F(GridTestSettingPanelTest, StartsWithItsOwnValuesShownButNoneSentToTheTestWindow)
{
    EXPECT_EQ(panel->windowTitle(), "Grid Test");
    EXPECT_EQ(panel->size(), QSize(543, 334).expandedTo(panel->sizeHint())) << "grown to its texts only";
    EXPECT_EQ(control<QLineEdit>("lineEdit")->text(), "16");
    EXPECT_EQ(control<QLineEdit>("lineEdit_2")->text(), "200");
    EXPECT_TRUE(control<QRadioButton>("radioButton")->isChecked());
    EXPECT_EQ(control<QToolButton>("toolButton_4")->styleSheet(),
              "QToolButton{color:white;background:green;border:2px solid gray;}");
    EXPECT_EQ(window->gridSpace(), 8) << "the window keeps its own distance";
}

TEST_F(GridTestSettingPanelTest, AChosenColourIsShownOnItsButtonAndSentACancelledOneChangesNothing)
{
    const struct {
        const char* button;
        std::function<QColor(TestWidget*)> colourOf;
    } buttons[] = {
        {"toolButton_2", [](TestWidget* w) { return w->gridColour(1); }},
        {"toolButton_4", [](TestWidget* w) { return w->gridColour(2); }},
        {"toolButton_3", [](TestWidget* w) { return w->gridColour(3); }},
        {"toolButton", [](TestWidget* w) { return w->backgroundColour(); }},
    };
    // The first click finds no queued answer and counts as a cancel, the second takes the queued
    // red, so four buttons open eight choosers in all.
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        QToolButton* button = control<QToolButton>(b.button);
        const QString style = button->styleSheet();
        const QColor before = b.colourOf(window);
        button->click();
        EXPECT_EQ(button->styleSheet(), style);
        EXPECT_EQ(b.colourOf(window), before);

        dialogs.colorAnswers.enqueue(QColor(255, 0, 0));
        button->click();
        EXPECT_EQ(button->styleSheet(), "color:white;background-color:#ff0000;border:2px solid gray;}");
        EXPECT_EQ(b.colourOf(window), QColor(255, 0, 0));
    }
    ASSERT_EQ(dialogs.shown.size(), 8);
    EXPECT_EQ(dialogs.shown.at(0).text, QColor(Qt::white).name(QColor::HexArgb));
}

TEST_F(GridTestSettingPanelTest, OnlyTheSelectedColourChangeIsSent)
{
    control<QRadioButton>("radioButton_2")->click();
    EXPECT_EQ(window->colourChangeMode(), ColorThree);
    // A 2000 ms timer runs on the window in the three-colour mode and must be gone once the colour
    // is fixed again.
    EXPECT_TRUE(hasTimer(window, 2000));
    control<QRadioButton>("radioButton_3")->click();
    EXPECT_EQ(window->colourChangeMode(), ColorTwo);
    control<QRadioButton>("radioButton")->click();
    EXPECT_EQ(window->colourChangeMode(), ColorFixed);
    EXPECT_FALSE(hasTimer(window, 2000));
}

TEST_F(GridTestSettingPanelTest, TheDistanceIsSentAsTypedAndAnEmptyFieldLeavesTheWindowsDistance)
{
    QLineEdit* distance = control<QLineEdit>("lineEdit");
    // Clearing sends nothing, so the window keeps 8. Each key then sends the whole text: 2
    // followed by 4 gives 2 and then 24.
    distance->clear();
    EXPECT_EQ(window->gridSpace(), 8);
    QTest::keyClick(distance, Qt::Key_2);
    EXPECT_EQ(window->gridSpace(), 2);
    QTest::keyClick(distance, Qt::Key_4);
    EXPECT_EQ(window->gridSpace(), 24);
}

TEST_F(GridTestSettingPanelTest, TheLineBoxesSwitchTheirFamilies)
{
    EXPECT_EQ(window->lineTypes(), LineRising | LineFalling);
    // Clicks toggle: the first two add the horizontal and vertical lines, the third takes the
    // rising ones away, and the falling ones stay.
    control<QCheckBox>("checkBox")->click();
    control<QCheckBox>("checkBox_2")->click();
    control<QCheckBox>("checkBox_3")->click();
    EXPECT_EQ(window->lineTypes(), LineHorizontal | LineVertical | LineFalling);
}

TEST_F(GridTestSettingPanelTest, OkEndsTheTestOnce)
{
    control<QPushButton>("pushButton")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(openTestWindow(), nullptr);
    EXPECT_TRUE(playerGotOneFinishNotice());
}

} // namespace

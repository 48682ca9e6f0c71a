#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "PaneFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

const char* const kAddButtons[] = {"pBtn_addSingleText", "pBtn_addColorText", "pBtn_addMultiText", "pBtn_addImage",
                                   "pBtn_addVideo",      "pBtn_addFlash",     "pBtn_addGif",       "pBtn_addCamera",
                                   "pBtn_addClock",      "pBtn_addTiming",    "pBtn_addWinPrint",  "pBtn_addWeb",
                                   "pBtn_addWeather",    "pBtn_addWord",      "pBtn_addTable",     "pBtn_addPPT"};

class WindowAreaTest : public PaneFixture {
protected:
    WindowAreaTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        act = addAct(*screen, false, "a", "Act");
    }

    ActContent* window(int type) { return addWindow(*act, "w" + std::to_string(type), "W", type); }

    // The add buttons not hidden, in the order of kAddButtons.
    QStringList shownAddButtons(CommonDlgAttrWidget& editor)
    {
        QStringList shown;
        for (const char* name : kAddButtons) {
            if (!editor.findChild<QToolButton*>(QLatin1String(name))->isHidden())
                shown << QLatin1String(name);
        }
        return shown;
    }

    static QStringList allBut(const char* hidden)
    {
        QStringList names;
        for (const char* name : kAddButtons) {
            if (qstrcmp(name, hidden) != 0)
                names << QLatin1String(name);
        }
        return names;
    }

    FakeRendererProbe probe;
    Act* act = nullptr;
};

TEST_F(WindowAreaTest, WindowKindChoosesTheAddButtons)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.setActContent(window(7));
    EXPECT_EQ(shownAddButtons(editor), allBut("pBtn_addWeb"));
    editor.setActContent(window(34));
    EXPECT_EQ(editor.windowMode(), 2);
    EXPECT_EQ(shownAddButtons(editor), QStringList{QStringLiteral("pBtn_addSingleText")});
    editor.setActContent(window(35));
    EXPECT_EQ(shownAddButtons(editor), QStringList{QStringLiteral("pBtn_addColorText")});
    // A kind outside the window kinds keeps the mode of the window before.
    editor.setActContent(window(4));
    EXPECT_EQ(editor.windowMode(), 3);
    editor.setActContent(window(8));
    EXPECT_EQ(editor.windowMode(), 1);
    editor.setActContent(nullptr);
    EXPECT_EQ(editor.windowMode(), 1);
}

TEST_F(WindowAreaTest, WithoutOpenGL120TheColourTextAndClockButtonsStayHidden)
{
    for (bool available : {true, false}) {
        probe.available = available;
        probe.version = 119;
        CommonDlgAttrWidget editor(nullptr, probe);
        editor.setActContent(window(37));
        EXPECT_TRUE(shownAddButtons(editor).isEmpty());
        editor.setActContent(window(7));
        QStringList expected = allBut("pBtn_addWeb");
        expected.removeAll(QStringLiteral("pBtn_addColorText"));
        expected.removeAll(QStringLiteral("pBtn_addClock"));
        EXPECT_EQ(shownAddButtons(editor), expected);
    }
}

TEST_F(WindowAreaTest, LevelIsTheNumberBeforeTheColon)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    auto* level = editor.findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    level->addItems({QStringLiteral("3: BottomLevel"), QStringLiteral("2")});
    level->setCurrentIndex(0);
    EXPECT_EQ(editor.windowLevel(), 3);
    level->setCurrentIndex(1);
    EXPECT_EQ(editor.windowLevel(), 2);
}

TEST_F(WindowAreaTest, TransparencyShowsAPercentage)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    auto* label = editor.findChild<QLabel*>(QStringLiteral("label_transparency"));
    auto* slider = editor.findChild<QSlider*>(QStringLiteral("transparentSlider"));
    for (auto c : {std::make_pair(128, "50%"), std::make_pair(255, "100%"), std::make_pair(0, "0%")}) {
        editor.setTransparency(c.first);
        EXPECT_EQ(label->text(), QLatin1String(c.second));
        EXPECT_EQ(slider->value(), c.first);
    }
}

TEST_F(WindowAreaTest, LeftPressOnTheSliderJumpsThere)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    ActContent* edited = window(7);
    editor.setActContent(edited);
    auto* label = editor.findChild<QLabel*>(QStringLiteral("label_transparency"));
    auto* slider = editor.findChild<QSlider*>(QStringLiteral("transparentSlider"));
    slider->setEnabled(true);
    slider->resize(200, 20);
    auto press = [&](int x) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    press(100);
    EXPECT_EQ(slider->value(), 127);
    EXPECT_EQ(label->text(), QStringLiteral("49%"));
    EXPECT_EQ(edited->data().Transparency, 127);
    label->setText(QStringLiteral("unchanged"));
    press(100);
    EXPECT_EQ(label->text(), QStringLiteral("unchanged"));
}

} // namespace

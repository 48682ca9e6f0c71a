/*
 * Checks that CommonDlgAttrWidget links its controls once, however often a window is loaded or the
 * controls are disconnected and connected again. The tests look from outside: they count the
 * receivers of a signal, or call QObject::disconnect, which returns true only if there was a link
 * to remove. Such a probe takes the link away, so it comes after whatever still needs it. The
 * weather test works the editor inside the fixture's pane; the other tests build an editor of
 * their own on the fixture's window.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "PaneFixture.h"
#include "WeatherSettingWidget.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "surface/IFrameSink.h"
#include "ProjectState.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// How many connections a signal of sender has, whatever their receivers.
int receiverCount(QObject* sender, const char* signal)
{
    // QObject::receivers is protected; the using-declaration in a derived struct makes its name
    // public.
    struct Peek : QObject {
        using QObject::receivers;
    };
    // The member still belongs to QObject, so the pointer to it applies to a plain sender and no
    // cast to Peek is needed.
    return (sender->*&Peek::receivers)(signal);
}

class WindowWiringTest : public PaneFixture {
protected:
    // One screen with one act and one window, finished before a test makes its editor, so that
    // repeated loads see the same data.
    WindowWiringTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        Act* act = addAct(*screen, false, "a", "Act");
        window = addWindow(*act, "w", "W", 7);
        window->data().height = 100;
    }

    // A fixture member outlives the local editors of the test bodies, which are built on it.
    FakeRendererProbe probe;
    ActContent* window = nullptr;
};

TEST_F(WindowWiringTest, AfterTwoLoadsEveryControlReachesItsSlotOnce)
{
    // The second load is the point: one that connected without disconnecting first would double
    // each link.
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.setActContent(window);
    editor.setActContent(window);
    const std::vector<CommonDlgAttrWidget::ControlConnection> links = editor.controlConnections();
    // Pins the size of the table; a control connection added or removed changes this number too.
    EXPECT_EQ(links.size(), 101u);
    for (const CommonDlgAttrWidget::ControlConnection& link : links) {
        ASSERT_NE(link.sender, nullptr) << link.slot;
        const int before = receiverCount(link.sender, link.signal);
        // One disconnect call removes duplicates along with the first link, so its true alone
        // can't show a double. The receiver count does: wired twice, it would fall by 2 instead of
        // 1.
        EXPECT_TRUE(QObject::disconnect(link.sender, link.signal, &editor, link.slot))
            << link.sender->objectName().toStdString() << " " << link.slot;
        EXPECT_EQ(before - receiverCount(link.sender, link.signal), 1)
            << link.sender->objectName().toStdString() << " " << link.slot;
    }
}

TEST_F(WindowWiringTest, AfterTwoLoadsTheLevelListAndTheTreeAreLinkedOnce)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    controlEditWidget* tree = pane;
    auto* levels = editor.findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    editor.setActContent(window);
    editor.setActContent(window);
    // True here means the link existed. The pane is the receiver of this pair and the sender of
    // the next.
    EXPECT_TRUE(QObject::disconnect(levels, SIGNAL(currentIndexChanged(int)), tree,
                                    SLOT(changeSpacialWindowLevel(int))));
    EXPECT_FALSE(QObject::disconnect(levels, SIGNAL(currentIndexChanged(int)), tree,
                                     SLOT(changeSpacialWindowLevel(int))));
    EXPECT_TRUE(QObject::disconnect(tree, SIGNAL(signalSorted(ActContent*)), &editor, SLOT(slotSorted(ActContent*))));
    EXPECT_FALSE(
        QObject::disconnect(tree, SIGNAL(signalSorted(ActContent*)), &editor, SLOT(slotSorted(ActContent*))));
}

TEST_F(WindowWiringTest, DisconnectedControlsReachNoSlot)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.setActContent(window);
    // The load has wired the controls already, so this connects on top of it; a single
    // disconnectControls must still leave nothing.
    editor.connectControls();
    editor.disconnectControls();
    for (const CommonDlgAttrWidget::ControlConnection& link : editor.controlConnections())
        EXPECT_FALSE(QObject::disconnect(link.sender, link.signal, &editor, link.slot)) << link.slot;
}

TEST_F(WindowWiringTest, EditorSignalsAreWiredOnceForTheEditorsLife)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    // Read before a load, so it counts what the constructor wired. Loads and reconnects must leave
    // that number alone.
    const int wired = receiverCount(&editor, SIGNAL(signalDisableRemoveItemButton(bool)));
    EXPECT_EQ(wired, 2); // the editor's own buttons and the weather page
    editor.setActContent(window);
    editor.disconnectControls();
    editor.connectControls();
    EXPECT_EQ(receiverCount(&editor, SIGNAL(signalDisableRemoveItemButton(bool))), wired);
    EXPECT_EQ(receiverCount(&editor, SIGNAL(signalUpdateVideoProcess(int, Material*))), 1);

    // The flag says disable, so true has to leave the buttons with isEnabled() false.
    emit editor.signalDisableRemoveItemButton(true);
    EXPECT_FALSE(editor.findChild<QToolButton*>(QStringLiteral("pBtn_deleteItem"))->isEnabled());
    EXPECT_FALSE(editor.findChild<QToolButton*>(QStringLiteral("pBtn_addWeather"))->isEnabled());
    emit editor.signalDisableRemoveItemButton(false);
    EXPECT_TRUE(editor.findChild<QToolButton*>(QStringLiteral("pBtn_deleteItem"))->isEnabled());
}

// The weather page of the program editor's own window editor, as a user works it.
TEST_F(WindowWiringTest, TheWeatherPageRestartsItsMaterialMarksTheChangeAndStillsTheEditorWhileItWaits)
{
    // A screen with an output plays the act the window asks for.
    static struct : IFrameSink {
        // The sink is static so that the pointer given to attachWindow stays valid through the
        // fixture's teardown.
        QRect clientRect() const override { return QRect(0, 0, 64, 32); }
        void showFrame(const QImage&) override {}
    } output;
    manager.at(0)->attachWindow(&output);
    auto* weather = new WeatherItem;
    weather->data().itemtype = 28;
    window->addMaterial(weather);
    mainWindow->selectScreenByIndex(0);
    pane->setCurrentWindow(window);
    pane->setCurrentMaterial(&weather->data());
    // The pane's own editor, because the test follows a choice through to the main window's saved
    // state and close button.
    auto* editor = pane->findChild<CommonDlgAttrWidget*>();
    ASSERT_NE(editor, nullptr);
    editor->showMaterialPage(&weather->data());
    WeatherDataTransfer::instance()->detachItem();
    WeatherSettingWidget* page = editor->weatherSettingWidget();
    // Marked saved after the setup, so that only the mode choice below can clear it.
    mainWindow->projectState()->setSaved(true);
    engine.runPending();
    // Nothing plays yet; the later check for the weather material therefore proves a start caused
    // by the choice.
    ASSERT_EQ(window->currentMaterial(), nullptr);

    auto* mode = page->findChild<QComboBox*>(QStringLiteral("comboBox_weatherMode"));
    mode->setCurrentIndex(2);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    emit mode->activated(2);
    // Runs the queued engine work before its outcome is checked.
    engine.runPending();
    EXPECT_EQ(weather->data().drawMode, 2);
    EXPECT_FALSE(mainWindow->projectState()->isSaved()) << "closing asks before the choice is lost";
    EXPECT_EQ(window->currentMaterial(), weather) << "the material starts again with its new mode";

    QPushButton* close = mainWindow->menu()->closeButton();
    emit page->signalDisableButtons(true);
    EXPECT_FALSE(close->isEnabled()) << "no exit while the weather service is asked";
    emit page->signalDisableButtons(false);
    EXPECT_TRUE(close->isEnabled());
    // The stop is carried out, by running what is pending, while the window and its screen still
    // exist.
    window->stopPlay();
    engine.runPending();
}

TEST_F(WindowWiringTest, NarrowingTheTopSpaceRangeClipsWithoutTheSlot)
{
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.setActContent(window);
    auto* topSpace = editor.findChild<QSpinBox*>(QStringLiteral("spinBox_wordTopSpace"));
    // Above both upper limits used below, so that narrowing the range has to change the value.
    topSpace->setValue(80);
    const char* valueChanged = SIGNAL(valueChanged(int));
    // Every change of the value notes how many receivers it had besides this one.
    std::vector<std::pair<int, int>> changes;
    // This lambda is a receiver itself, hence the 1 taken off in each count.
    QObject::connect(topSpace, QOverload<int>::of(&QSpinBox::valueChanged),
                     [&](int value) { changes.emplace_back(value, receiverCount(topSpace, valueChanged) - 1); });

    // Clipping 80 to 50 emits one change, during which only the lambda is connected: the pair {50,
    // 0}.
    editor.setWordTopSpaceRange(0, 50);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{50, 0}}));
    EXPECT_EQ(receiverCount(topSpace, valueChanged) - 1, 1); // the slot again, once

    // Inside a load bracket the box stays unwired until the controls are connected.
    editor.disconnectControls();
    // The call must restore the wiring it found, not connect regardless: unwired before, unwired
    // after.
    editor.setWordTopSpaceRange(0, 30);
    EXPECT_EQ(receiverCount(topSpace, valueChanged) - 1, 0);
    editor.connectControls();
    EXPECT_EQ(receiverCount(topSpace, valueChanged) - 1, 1);
    EXPECT_EQ(topSpace->value(), 30);
}

} // namespace

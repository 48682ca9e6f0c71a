#include "AssistantTestHost.h"
#include "DisplayScreenWidget.h"
#include "MessageEngine.h"
#include "RecordingHost.h"
#include "ScreenAssitant.h"
#include "TestPictures.h"
#include "WaitUntil.h"
#include "playback/DisplayDevice.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Two screens on a running engine thread, each streaming a fixed picture to its
// output view and its assistants while the GUI thread changes the assistants.
class AssistantStreamTest : public ::testing::Test {
protected:
    static constexpr QSize kScreen{64, 32};

    AssistantStreamTest()
    {
        qputenv("HOME", home_.path().toUtf8());
        host.playing = true;
        engine.init(0);
        for (int n = 1; n <= 2; ++n) {
            views.push_back(std::make_unique<DisplayScreenWidget>(host));
            views.back()->setScreenRect(QRect(QPoint(0, 0), kScreen));
            auto* device = new DisplayDevice();
            device->addRef();
            device->data().screenId = n;
            device->data().screenWidth = kScreen.width();
            device->data().screenHeight = kScreen.height();
            device->init(&engine, views.back()->frameSink());
            device->setPickPixmap(n == 1 ? &quadrants_ : &yellow_);
            host.devices.append(device);
        }
    }
    ~AssistantStreamTest() override
    {
        ScreenAssitant::destroyInstance();
        for (DisplayDevice* device : host.devices)
            device->clear();
        engine.shutdown();
        for (DisplayDevice* device : host.devices)
            device->release();
    }

    ScreenAssitant& manager() { return *ScreenAssitant::instance(assistantHost); }

    // Until the frame at position shows what it must; its picture only comes from the engine.
    bool showsStream(int position, const Quadrants& expected)
    {
        return waitUntil([&] { return quadrantsOf(manager().frame(position)->grab().toImage()) == expected; });
    }

    int listed() { return host.devices[0]->assistants().count() + host.devices[1]->assistants().count(); }

    QTemporaryDir home_;
    FixedPicture quadrants_{quadrantPicture(kScreen)};
    FixedPicture yellow_{plainPicture(kScreen, kYellow)};
    RecordingHost host;
    AssistantTestHost assistantHost{host};
    MessageEngine engine;
    std::vector<std::unique_ptr<DisplayScreenWidget>> views;
};

TEST_F(AssistantStreamTest, ChangingAssistantsWhileFramesStreamIsClean)
{
    for (int id = 1; id <= 4; ++id)
        manager().addAssistant(id, 0, 0, 40, 40, 1, id == 2 ? 4 : 0, 0, -1);
    for (int position = 0; position < 4; ++position)
        ASSERT_TRUE(showsStream(position, position == 1 ? kTurned90 : kUnturned)) << position;

    manager().removeAssistant(3);
    manager().applyAssistantSetting(1, 0, 0, 40, 40, 2, 0, 0);
    ASSERT_TRUE(showsStream(0, kAllYellow));
    manager().removeAssistant(2);
    EXPECT_EQ(listed(), 2);

    manager().removeAllAssistants();
    EXPECT_EQ(listed(), 0);

    manager().addAssistant(1, 0, 0, 40, 40, 2, 0, 0, -1);
    manager().addAssistant(2, 0, 0, 40, 40, 1, 0, 0, -1);
    ASSERT_TRUE(showsStream(0, kAllYellow));
    ASSERT_TRUE(showsStream(1, kUnturned));
    ScreenAssitant::destroyInstance();
    EXPECT_EQ(listed(), 0);
}

// The screen count is lowered while an assistant mirrors screen 2: the main window
// drops that screen and its assistant list with it. The assistant's row stays with
// the manager; reading the records for the file, applying, removing the row and
// ending the manager must not reach into what went with the screen.
TEST_F(AssistantStreamTest, AssistantsOfAScreenThatWentStaySafeToUse)
{
    manager().addAssistant(1, 0, 0, 40, 40, 1, 0, 0, -1);
    manager().addAssistant(2, 0, 0, 40, 40, 2, 0, 0, -1);
    manager().addAssistant(3, 0, 0, 40, 40, 2, 0, 0, -1);
    ASSERT_TRUE(showsStream(1, kAllYellow));

    DisplayDevice* screen2 = host.devices.takeLast();
    screen2->clear();
    screen2->release();

    ASSERT_EQ(manager().count(), 3);
    const QList<AssistantScreenData> records = *manager().assistantDataList();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[1].mainLedID, 2);
    EXPECT_EQ(records[2].assistantID, 3);

    manager().applyAssistantSetting(2, 5, 5, 40, 40, 2, 4, 0);
    EXPECT_EQ(manager().assistant(1)->data().rotate, 4);
    // Moved to a screen that is still there, it mirrors that one again.
    manager().applyAssistantSetting(3, 0, 0, 40, 40, 1, 0, 0);
    ASSERT_TRUE(showsStream(2, kUnturned));

    QPointer<DisplayScreenWidget> orphanFrame = manager().frame(1);
    manager().removeAssistant(1);
    EXPECT_TRUE(orphanFrame.isNull());
    EXPECT_EQ(manager().count(), 2);
    EXPECT_EQ(host.devices[0]->assistants().count(), 2);
    ASSERT_TRUE(showsStream(0, kUnturned));

    manager().addAssistant(3, 0, 0, 40, 40, 1, 0, 0, -1);
    ASSERT_EQ(manager().count(), 3);
    ScreenAssitant::destroyInstance();
    EXPECT_EQ(host.devices[0]->assistants().count(), 0);
}

} // namespace

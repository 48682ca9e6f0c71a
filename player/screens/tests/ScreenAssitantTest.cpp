/*
 * Checks the assistants, extra frames that mirror a screen scaled and turned, from their file
 * through to the pixels shown. Tests write or save the XML file, let the manager load it, and
 * compare its frames with the number of assistants attached to each screen. Those two must agree,
 * since a screen draws into the assistants attached to it. deliverFrame() then shows that drawing
 * reaches the right frames and none that have been deleted.
 */
#include "AssistantFixture.h"
#include "playback/DisplayAssistant.h"

#include <QPointer>

namespace {

// Notes each list that initAssistantsUI hands out.
struct LoadedLists {
    // The connection captures this object and is not cut when it goes, so the manager must emit no
    // list after that.
    explicit LoadedLists(ScreenAssitant& manager)
    {
        // The list is copied because the pointer belongs to the sender and is not kept beyond the
        // signal.
        QObject::connect(&manager, &ScreenAssitant::initAssistantsUI,
                         [this](QList<AssistantScreenData>* list) { lists.append(*list); });
    }
    QList<QList<AssistantScreenData>> lists;
};

using ScreenAssitantTest = AssistantFixture;

TEST_F(ScreenAssitantTest, FileOfTwoAssistantsMirrorsScreenOneScaledAndTurned)
{
    // The numbers are id, x, y, width, height, source screen, rotate and discounted. Both records
    // name screen 1, hence two assistants there.
    writeFile(assistantsFile(assistantElement(1, 300, 40, 100, 100, 1, 3, 0)
                             + assistantElement(2, 500, 60, 160, 60, 1, 7, 2)));
    // Connected before loading, because the list is handed out during the load.
    LoadedLists loaded(manager());
    manager().loadAssistants();

    ASSERT_EQ(manager().count(), 2);
    EXPECT_EQ(assistantsOf(1), 2);
    const QRect rects[] = {{300, 40, 100, 100}, {500, 60, 160, 60}};
    for (int position = 0; position < 2; ++position) {
        DisplayScreenWidget* frame = manager().frame(position);
        EXPECT_EQ(frame->geometry(), rects[position]);
        EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(frame->isVisible());
    }
    ASSERT_EQ(loaded.lists.size(), 1);
    ASSERT_EQ(loaded.lists[0].size(), 2);
    EXPECT_EQ(loaded.lists[0][1].discounted, 2);

    deliverFrame();
    // The rotate value is a code and not an angle: 3 turns by 270 degrees, while 7 leaves the
    // picture unturned.
    EXPECT_EQ(manager().assistant(0)->rotateAngle(), 270);
    EXPECT_EQ(shown(0), kTurned270);
    EXPECT_EQ(manager().assistant(1)->rotateAngle(), 0);
    EXPECT_EQ(shown(1), kUnturned);
}

TEST_F(ScreenAssitantTest, SavingNoneWritesAnEmptyRootThatLoadsNothing)
{
    ASSERT_TRUE(manager().saveAssistants());
    EXPECT_EQ(fileBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<!DOCTYPE led>\n"
                                      "<led version=\"1.0\"/>\n"));
    LoadedLists loaded(manager());
    manager().loadAssistants();
    EXPECT_EQ(manager().count(), 0);
    // An empty but valid file still hands out one list, with nothing in it; an unreadable file
    // hands out none.
    ASSERT_EQ(loaded.lists.size(), 1);
    EXPECT_TRUE(loaded.lists[0].isEmpty());
}

TEST_F(ScreenAssitantTest, SaveLoadSaveGivesTheSameBytes)
{
    manager().addAssistant(1, 10, 20, 30, 40, 1, 4, 1, -1);
    manager().addAssistant(2, -5, 7, 64, 48, 2, 5, 2, -1);
    ASSERT_TRUE(manager().saveAssistants());
    const QByteArray first = fileBytes();
    // Also fixes the indentation and shows that a negative position is written with its sign.
    EXPECT_TRUE(first.contains("<AssiatantData>\n        <assistantID>2</assistantID>\n        <X>-5</X>"));

    // Dropping the manager has to detach its assistants from the screens. The next one starts
    // empty, so the two counted after loading can only come from the file.
    ScreenAssitant::destroyInstance();
    EXPECT_EQ(assistantsOf(1) + assistantsOf(2), 0);
    manager().loadAssistants();
    ASSERT_EQ(manager().count(), 2);
    EXPECT_EQ(assistantsOf(2), 1);
    ASSERT_TRUE(manager().saveAssistants());
    EXPECT_EQ(fileBytes(), first);
}

// Each record's fields as read; a missing element reads 0, foreign ones are skipped.
TEST_F(ScreenAssitantTest, RecordsMakeFramesOnlyForExistingScreens)
{
    // Records 1 and 2 name screens 3 and 0, which do not exist, so neither gets a frame. Record 3
    // names screen 2 and has no X or Y, so its frame sits at (0, 0); the colour and other elements
    // are passed over.
    writeFile(assistantsFile(assistantElement(1, 0, 0, 50, 50, 3, 0, 0) + assistantElement(2, 0, 0, 50, 50, 0, 0, 0)
                             + "<AssiatantData><assistantID>3</assistantID><Width>80</Width><Height>40</Height>"
                               "<mainLedID>2</mainLedID><colour>9</colour></AssiatantData><other/>"));
    manager().loadAssistants();
    ASSERT_EQ(manager().count(), 1);
    EXPECT_EQ(manager().frame(0)->geometry(), QRect(0, 0, 80, 40));
    EXPECT_EQ(assistantsOf(1), 0);
    EXPECT_EQ(assistantsOf(2), 1);
}

TEST_F(ScreenAssitantTest, FilesThatDoNotMatchCreateNothing)
{
    const QByteArray element = assistantElement(1, 0, 0, 50, 50, 1, 0, 0);
    // Wrong version, wrong root name, and a root that is never closed. The last holds one complete
    // record, which must not be created from a file that fails later on.
    const QByteArray files[] = {
        "<?xml version=\"1.0\"?><led version=\"2.0\">" + element + "</led>",
        "<?xml version=\"1.0\"?><screens version=\"1.0\">" + element + "</screens>",
        "<?xml version=\"1.0\"?><led version=\"1.0\">" + element, // cut short
    };
    for (const QByteArray& bytes : files) {
        writeFile(bytes);
        manager().loadAssistants();
        EXPECT_EQ(manager().count(), 0) << bytes.constData();
    }
    // A file that can be read but does not match is ignored without a message.
    EXPECT_TRUE(assistantHost.recorded.shown.isEmpty());
}

TEST_F(ScreenAssitantTest, UnreadableFileIsReportedAndCreatesNothing)
{
    // A folder in the file's place cannot be opened for reading, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(AssistantFile::path()));
    LoadedLists loaded(manager());
    manager().loadAssistants();

    EXPECT_EQ(manager().count(), 0);
    EXPECT_TRUE(loaded.lists.isEmpty());
    ASSERT_EQ(assistantHost.recorded.shown.size(), 1);
    const auto& box = assistantHost.recorded.shown[0];
    EXPECT_EQ(box.kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(box.title, "hint");
    // The system's own error text stands between this prefix and the final full stop and varies by
    // platform, so just the two ends are compared.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Cannot read file %1:\n").arg(AssistantFile::path())));
    EXPECT_TRUE(box.text.endsWith('.'));
}

TEST_F(ScreenAssitantTest, SaveThatCannotWriteSaysSo)
{
    writeFile("old");
    // A path below a file: no temporary file can be made there.
    EXPECT_FALSE(AssistantFile::save(AssistantFile::path() + "/inside", {}));
    // The failed save must leave the existing file as it was.
    EXPECT_EQ(fileBytes(), QByteArray("old"));
}

TEST_F(ScreenAssitantTest, MoveSubtractsEachFramesOwnPlace)
{
    manager().addAssistant(1, 100, 50, 40, 40, 1, 0, 0, -1);
    manager().moveAssistants(0, 0);
    // The frame's own position is taken from the target: (0, 0) less (100, 50).
    EXPECT_EQ(manager().frame(0)->pos(), QPoint(-100, -50));
}

TEST_F(ScreenAssitantTest, ApplyingAnotherSourceReplacesTheFrameInItsPlace)
{
    manager().addAssistant(1, 0, 0, 60, 60, 1, 0, 0, -1);
    manager().addAssistant(2, 0, 100, 60, 60, 1, 0, 0, -1);
    // A QPointer turns null when its frame is deleted, which tells a replaced frame from one that
    // was merely moved.
    QPointer<DisplayScreenWidget> oldFrame = manager().frame(0);
    const int flagsBefore = host.saveFlags;

    // The first argument is the assistant's id, here 1, which sits at position 0;
    // removeAssistant() takes a position instead.
    manager().applyAssistantSetting(1, 10, 20, 80, 80, 2, 4, 1);
    EXPECT_TRUE(oldFrame.isNull());
    ASSERT_EQ(manager().count(), 2);
    // One assistant has moved from screen 1 to screen 2, and the other has stayed.
    EXPECT_EQ(assistantsOf(1), 1);
    EXPECT_EQ(assistantsOf(2), 1);
    EXPECT_EQ(manager().frame(0)->geometry(), QRect(10, 20, 80, 80));
    const AssistantScreenData& record = manager().assistant(0)->data();
    EXPECT_EQ(record.mainLedID, 2);
    EXPECT_EQ(record.rotate, 4);
    // Rotate code 4 turns by 90 degrees.
    EXPECT_EQ(manager().assistant(0)->rotateAngle(), 90);
    EXPECT_GT(host.saveFlags, flagsBefore);

    deliverFrame();
    // The replaced assistant now shows screen 2's picture, while its neighbour still mirrors
    // screen 1.
    EXPECT_EQ(shown(0), kAllYellow);
    EXPECT_EQ(shown(1), kUnturned);

    // A source that does not exist leaves the assistant where it was.
    manager().applyAssistantSetting(1, 10, 20, 80, 80, 3, 4, 1);
    EXPECT_EQ(manager().assistant(0)->data().mainLedID, 2);
    EXPECT_EQ(assistantsOf(2), 1);
}

TEST_F(ScreenAssitantTest, RemovingTakesAssistantsOutOfTheirScreensBeforeTheFramesGo)
{
    // Ids 1 and 2 mirror screen 1, and id 3 mirrors screen 2.
    for (int id = 1; id <= 3; ++id)
        manager().addAssistant(id, 0, 0, 40, 40, id == 3 ? 2 : 1, 0, 0, -1);
    QPointer<DisplayScreenWidget> second = manager().frame(1);
    // Position 1 holds id 2, so screen 1 keeps one of its two assistants.
    manager().removeAssistant(1);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(manager().count(), 2);
    EXPECT_EQ(assistantsOf(1), 1);
    manager().removeAssistant(5); // out of range: nothing
    EXPECT_EQ(manager().count(), 2);

    manager().removeAllAssistants();
    EXPECT_EQ(manager().count(), 0);
    EXPECT_EQ(assistantsOf(1) + assistantsOf(2), 0);
    // Drawing after the removal would touch deleted frames if a screen still held one of the
    // assistants.
    deliverFrame();
}

// The screen list may change under the assistants: screen 1 goes, screen 2 is now listed first.
TEST_F(ScreenAssitantTest, AssistantsLeaveTheirOwnScreenAfterTheScreensAreRenumbered)
{
    manager().addAssistant(1, 0, 0, 40, 40, 2, 0, 0, -1);
    manager().addAssistant(2, 0, 0, 40, 40, 2, 0, 0, -1);
    QPointer<DisplayScreenWidget> firstFrame = manager().frame(0);
    // The device is taken off the list but not deleted. Screen 2 moves to index 0, so finding it
    // by its old number would miss it.
    DisplayDevice* screen1 = host.devices.takeFirst();

    manager().removeAssistant(0);
    EXPECT_TRUE(firstFrame.isNull());
    // Index 0 is screen 2 now; one of its two assistants must be gone even though the numbering
    // changed.
    EXPECT_EQ(host.devices[0]->assistants().count(), 1);
    ScreenAssitant::destroyInstance();
    EXPECT_EQ(host.devices[0]->assistants().count(), 0);

    // Screen 1 returns to its place before the last frame is delivered, so the list is as it was
    // at the start.
    host.devices.prepend(screen1);
    deliverFrame(); // nothing draws into a frame that is gone
}

} // namespace

/*
 * Exercises three areas of the editor pane: saving acts as template files, previewing acts and
 * windows, and maximising, restoring and fitting windows. Each area has a fixture that builds a
 * small program and then drives the pane through its menus, slots and setters. The template tests
 * queue a file name, trigger a menu entry and read the file back into a second screen, so the
 * saved copy can be compared with the program still in the editor. The preview tests run the
 * engine's pending work before they look at status signals and material counters.
 */
#include "EditingFixture.h"
#include "TemporaryHome.h"

#include "CommonDlgAttrWidget.h"
#include "RecordingDialogs.h"
#include "TreeNodeTypes.h"
#include "playback/Material.h"
#include "project/TempletActFile.h"
#include "MaterialFactory.h"
#include "records/ImageData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using Shown = dialogs::RecordingDialogs::Kind;

// A picture-kind material that counts how often it was started and resumed.
class CountingMaterial : public Material {
public:
    explicit CountingMaterial(const std::string& uid)
    {
        record.itemtype = 11;
        record.uid = uid;
    }
    MaterialBase& data() override { return record; }
    int start() override
    {
        // Counting comes before the call to the base, which still does the real work, so the
        // material plays as usual while the test watches it.
        ++starts;
        return Material::start();
    }
    void resume() override
    {
        ++resumes;
        Material::resume();
    }

    ImageData record;
    int starts = 0;
    int resumes = 0;
};

class TempletTest : public EditingFixture {
protected:
    // Builds an ordinary act with a named and an unnamed window, and a top act. The material's
    // orbUid starts as "older", different from its uid "el1", so a test can tell whether a save
    // has overwritten it. The empty window name checks that an empty string is restored like other
    // names.
    TempletTest()
    {
        pane->setDialogs(dialogs);
        morning = addAct(*led, false, "m", "Morning");
        left = addWindow(*morning, "mw1", "Left", 7);
        unnamedWindow = addWindow(*morning, "mw2", "", 7);
        Material* picture = createMaterial(11);
        picture->data().uid = "el1";
        picture->data().orbUid = "older";
        left->addMaterial(picture);
        top = addAct(*led, true, "top", "Top");
        addWindow(*top, "tw1", "Banner", 8);
        choose();
    }

    // Saves through the act menu (or the top act menu) into this file name.
    QString save(const char* menuName, const QString& entry, const QString& path)
    {
        // The answer has to be queued before the menu entry runs, because the file dialog is
        // answered while trigger() is still executing. With nothing queued the choice counts as
        // cancelled.
        dialogs.fileAnswers.enqueue(path);
        trigger(menuName, entry);
        return path;
    }

    // The act the file holds, read into a screen of its own.
    Act* load(const QString& path)
    {
        // A separate screen receives the loaded act, so it does not mix with the acts on led that
        // the test compares it with.
        DisplayDevice* other = manager.createDisplayDevice(nullptr);
        file.setOwner(other);
        return file.load(path);
    }

    QString filePath(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Templates are the user's own files: they go under the user's data folder.
    TemporaryHome home;
    dialogs::RecordingDialogs dialogs;
    QTemporaryDir dir;
    TempletActFile file;
    Act* morning;
    ActContent* left;
    ActContent* unnamedWindow;
    Act* top;
};

TEST_F(TempletTest, TheFileHoldsATemplateCopyAndTheProgramComesBack)
{
    pane->setCurrentAct(morning);
    const QString path = save("actMenu", "SaveAsTempletAct", filePath("morning.kvtempl"));

    // The order matters: first the choice of file, then the notice of success. The size is
    // asserted first because the checks below index both entries.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, Shown::SaveFile);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Save The template"));
    EXPECT_EQ(dialogs.shown[0].text,
              QDir::toNativeSeparators(home.path(QStringLiteral("Documents/KVLEDDataV5/templets/templets"))));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Template file (*.kvtempl)"));
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Information);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Hint"));
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Templet act saved successful!"));

    Act* loaded = load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->data().name, "TempletAct");
    EXPECT_TRUE(loaded->data().bTemplet);
    // The new uid cannot be known in advance, so the test checks its length and that it differs
    // from the program's own.
    EXPECT_EQ(loaded->data().uid.size(), 36u);
    EXPECT_NE(loaded->data().uid, "m");
    const std::vector<ActContent*> windows = childrenOf(*loaded);
    ASSERT_EQ(windows.size(), 2u);
    // Expected values by position, in the order in which the constructor added the windows. The
    // template windows carry a generic name and a new uid, and keep the originals in orbName and
    // orbUid.
    const char* const oldNames[] = {"Left", ""};
    const char* const oldUids[] = {"mw1", "mw2"};
    for (size_t i = 0; i < 2; ++i) {
        const WindowData& data = windows[i]->data();
        EXPECT_EQ(data.name, "TempletActContent");
        EXPECT_TRUE(data.bTemplet);
        EXPECT_EQ(data.uid.size(), 36u);
        EXPECT_EQ(data.orbName, oldNames[i]);
        EXPECT_EQ(data.orbUid, oldUids[i]);
    }
    ASSERT_EQ(windows[0]->count(), 1);
    EXPECT_NE(windows[0]->first()->data().uid, "el1");
    // The copy points back to the material it was made from: "el1" has taken the place of the
    // "older" set in the constructor.
    EXPECT_EQ(windows[0]->first()->data().orbUid, "el1");

    // The program in the editor has its own names and uids again, the empty name included.
    EXPECT_EQ(morning->data().name, "Morning");
    EXPECT_EQ(morning->data().uid, "m");
    EXPECT_FALSE(morning->data().bTemplet);
    EXPECT_EQ(left->data().name, "Left");
    EXPECT_EQ(left->data().uid, "mw1");
    EXPECT_FALSE(left->data().bTemplet);
    EXPECT_EQ(unnamedWindow->data().name, "");
    EXPECT_EQ(unnamedWindow->data().uid, "mw2");
    EXPECT_EQ(left->first()->data().uid, "el1");
    // Unlike name, uid and bTemplet, the orb fields do not return to their first values. After the
    // save orbUid reads "el1" instead of "older".
    EXPECT_EQ(left->first()->data().orbUid, "el1");
    EXPECT_EQ(left->data().orbName, "Left");
}

TEST_F(TempletTest, ATemplateProgramIsWrittenAsItIsWithoutANotice)
{
    // An act already marked as a template needs no renaming, so the file keeps "Morning" and "m".
    // Only the file dialog is shown, without the notice of success.
    morning->data().bTemplet = true;
    pane->setCurrentAct(morning);
    const QString path = save("actMenu", "SaveAsTempletAct", filePath("again.kvtempl"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    Act* loaded = load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->data().name, "Morning");
    EXPECT_EQ(loaded->data().uid, "m");
}

TEST_F(TempletTest, TheTopProgramKeepsItsName)
{
    pane->setCurrentAct(top);
    const QString path = save("topActMenu", "SaveAsTopTempletAct", filePath("top.kvtempl"));
    // For the top act the suggested path ends in a default file name, where the ordinary act is
    // offered only the folder.
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("unnamed.kvtempl")));
    Act* loaded = load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->data().name, "Top");
    EXPECT_TRUE(loaded->data().bGlobal);
    EXPECT_EQ(top->data().uid, "top");
}

TEST_F(TempletTest, AFileThatCannotBeWrittenIsNamedInAWarning)
{
    // A plain file stands where the path needs a folder. Nothing can be created beneath it, even
    // by a user whose rights would override folder permissions.
    QFile blocker(filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    pane->setCurrentAct(morning);
    const QString path = QDir::toNativeSeparators(filePath("plain-file") + "/morning.kvtempl");
    save("actMenu", "SaveAsTempletAct", path);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Warning);
    EXPECT_TRUE(dialogs.shown[1].text.contains(path));
    // A failed write must also undo the temporary template names and marks, or the open program
    // would keep them.
    EXPECT_EQ(morning->data().name, "Morning");
    EXPECT_FALSE(morning->data().bTemplet);
    EXPECT_EQ(left->data().uid, "mw1");
}

TEST_F(TempletTest, ACancelledChoiceWritesNothing)
{
    pane->setCurrentAct(morning);
    // No answer is queued, so the single recorded dialog is the file choice itself; neither a
    // notice nor a warning follows.
    trigger("actMenu", "SaveAsTempletAct");
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(morning->data().name, "Morning");
}

TEST_F(TempletTest, TheFirstTemplateProgramsStart)
{
    // No act is marked as a template yet, so there is nothing to start and the current top act
    // stays unset.
    EXPECT_FALSE(pane->playFirstTempletAct());
    EXPECT_EQ(pane->currentTopAct(), nullptr);

    top->data().bTemplet = true;
    pane->setCurrentAct(morning);
    EXPECT_TRUE(pane->playFirstTempletAct());
    // The ordinary act was current before the call but is no template, so it gives way and only
    // the top act remains.
    EXPECT_EQ(pane->currentAct(), nullptr);
    EXPECT_EQ(pane->currentTopAct(), top);

    // All programs: the top act leads, the next one plays with it.
    EXPECT_TRUE(pane->playFirstAct());
    EXPECT_EQ(pane->currentTopAct(), top);
    EXPECT_EQ(pane->currentAct(), morning);
}

// One act with an empty and a filled window, plus a top act. The filled window holds a
// CountingMaterial, which shows whether a preview started it afresh or resumed it.
class PreviewTest : public EditingFixture {
protected:
    PreviewTest()
    {
        act = addAct(*led, false, "a", "A");
        empty = addWindow(*act, "w-empty", "Empty", 7);
        window = addWindow(*act, "w", "Full", 7);
        material = new CountingMaterial("el");
        window->addMaterial(material);
        top = addAct(*led, true, "top", "Top");
        // Windows play only on a screen that shows its pictures somewhere.
        view(0)->setScreenRect(QRect(0, 0, 1024, 512));
        led->attachWindow(view(0)->frameSink());
        engine.runPending();
        choose();
    }

    ~PreviewTest() override
    {
        // This body runs before the spy and the base fixture are destroyed, so whatever clearing
        // and the pending work set off still finds them alive.
        manager.clear();
        engine.runPending();
    }

    QList<int> statuses() const
    {
        // The statuses in order of emission, as plain integers, so that a whole sequence can be
        // compared with one list.
        QList<int> values;
        for (const QList<QVariant>& call : spy)
            values << call.at(0).toInt();
        return values;
    }

    void preview(const QString& uid)
    {
        select({uid});
        pane->slotStartPreview();
        // The counters and flags are read only after this, once the work queued by the slot has
        // been carried out.
        engine.runPending();
    }

    Act* act;
    ActContent* empty;
    ActContent* window;
    CountingMaterial* material;
    Act* top;
    // Registered before the spy is made, or the spy cannot record the signal.
    int playStatusType = qRegisterMetaType<PlayStatus>("PlayStatus");
    // Members are initialised in order of declaration and before the constructor body, so the spy
    // also listens while the fixture is being built.
    QSignalSpy spy{pane, &controlEditWidget::changePlayStatus};
};

TEST_F(PreviewTest, AWindowWithoutMaterialsIsNotPreviewed)
{
    preview("w-empty");
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_FALSE(mainWindow->isPreviewing());
}

TEST_F(PreviewTest, APausedPreviewContinuesWhereItStopped)
{
    pane->setCurrentMaterial(&material->data());
    preview("w");
    EXPECT_EQ(statuses(), QList<int>{StatusPreviewing});
    EXPECT_TRUE(mainWindow->isPreviewing());
    EXPECT_FALSE(mainWindow->isActPreview());
    ASSERT_EQ(window->currentMaterial(), material);
    EXPECT_EQ(material->starts, 1);

    // slotPausePreview takes no argument, so the pane's current window is set before the call.
    pane->setCurrentWindow(window);
    pane->slotPausePreview();
    EXPECT_TRUE(window->isPaused());
    preview("w");
    EXPECT_FALSE(window->isPaused());
    // The second preview of the paused window calls resume once and leaves starts at 1; a restart
    // would have made it 2.
    EXPECT_EQ(material->resumes, 1);
    EXPECT_EQ(material->starts, 1);
}

TEST_F(PreviewTest, ProgramsPreviewWholeAndTheTopActOnlyDropsThatMark)
{
    preview("a");
    EXPECT_EQ(statuses(), QList<int>{StatusPreviewing});
    EXPECT_TRUE(mainWindow->isPreviewing());
    EXPECT_TRUE(mainWindow->isActPreview());
    preview("top");
    // The count is still 1 from the preview of act "a": choosing the top act sends no new status
    // and leaves the preview running.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(mainWindow->isPreviewing());
    EXPECT_FALSE(mainWindow->isActPreview());
}

TEST_F(PreviewTest, StopWithoutANodeStillStopsTheCurrentMaterial)
{
    pane->setCurrentMaterial(&material->data());
    preview("w");
    ASSERT_EQ(window->currentMaterial(), material);
    // With no tree node selected, the stop has to rely on the material and window the pane already
    // holds as current.
    tree()->setCurrentItem(nullptr);
    pane->slotStopPreview();
    EXPECT_EQ(pane->currentMaterial(), nullptr);
    EXPECT_EQ(window->currentMaterial(), nullptr);
    EXPECT_EQ(statuses().last(), StatusStopped);
    EXPECT_FALSE(mainWindow->isPreviewing());
}

TEST_F(PreviewTest, StoppingAllScreensEndsTheEditorsPreviewUnlessThePlayerExits)
{
    pane->setCurrentMaterial(&material->data());
    preview("w");
    ASSERT_EQ(window->currentMaterial(), material);
    // With true the pane keeps its current material and no stopped status is sent. The default
    // argument below does the opposite.
    mainWindow->allScreenStop(true);
    EXPECT_EQ(pane->currentMaterial(), material) << "the exit path leaves the preview to the editor";
    EXPECT_EQ(statuses(), QList<int>{StatusPreviewing});

    // A preview is needed again before the second half, so that the plain stop has something to
    // end.
    preview("w");
    ASSERT_TRUE(mainWindow->isPreviewing());
    mainWindow->allScreenStop();
    EXPECT_EQ(window->currentMaterial(), nullptr);
    EXPECT_EQ(pane->currentMaterial(), nullptr) << "the editor ended its preview";
    EXPECT_EQ(statuses().last(), StatusStopped);
    EXPECT_FALSE(mainWindow->isPreviewing());
}

class WindowAreaTest : public EditingFixture {
protected:
    WindowAreaTest()
    {
        led->data().screenWidth = 400;
        led->data().screenHeight = 200;
        act = addAct(*led, false, "a", "A");
        window = addWindow(*act, "w", "W", 7);
        WindowData& data = window->data();
        // Both pairs of position fields start equal, so a later difference shows which one an
        // operation moved. LeftBorder and TopBorder are what area() reads; x and y act as the
        // remembered position.
        data.x = data.LeftBorder = 30;
        data.y = data.TopBorder = 40;
        data.width = data.orbWidth = 100;
        data.height = data.orbHeight = 50;
        choose();
        pane->setCurrentWindow(window);
    }

    QRect area() const
    {
        const WindowData& data = window->data();
        return {data.LeftBorder, data.TopBorder, data.width, data.height};
    }

    Act* act;
    ActContent* window;
};

TEST_F(WindowAreaTest, MaximisingKeepsThePositionThatRestoringBringsBack)
{
    pane->slotMaxWinArea(&window->data());
    // The area takes the screen's 400 by 200 at the corner, while x and y keep 30 and 40 for the
    // way back.
    EXPECT_EQ(area(), QRect(0, 0, 400, 200));
    EXPECT_EQ(QPoint(window->data().x, window->data().y), QPoint(30, 40));
    pane->slotRestoreWinArea(&window->data());
    EXPECT_EQ(area(), QRect(30, 40, 100, 50));
    EXPECT_EQ(view(0)->currentActContent(), window);
}

TEST_F(WindowAreaTest, ALockedWindowRestoresToTheCornerAtItsOwnSize)
{
    window->data().LockPosition = true;
    // The orb size differs from the current 100 by 50, so the final 120 by 60 can only come from
    // orbWidth and orbHeight.
    window->data().orbWidth = 120;
    window->data().orbHeight = 60;
    pane->slotMaxWinArea(&window->data());
    pane->slotRestoreWinArea(&window->data());
    EXPECT_EQ(QPoint(window->data().x, window->data().y), QPoint(0, 0));
    EXPECT_EQ(QSize(window->data().width, window->data().height), QSize(120, 60));
}

TEST_F(WindowAreaTest, AllWindowsOfAllScreensAreFittedToTheView)
{
    view(0)->resize(400, 200);
    window->data().LeftBorder = 350;
    window->data().TopBorder = 180;
    QList<DisplayDevice*> screens{led};
    pane->fitWindowsToScreen(&screens);
    // The left edge 350 plus the width 100 would pass 400, so it moves to 400 - 100 = 300; the top
    // 180 plus 50 would pass 200, so it moves to 150. These limits use the former size, while the
    // resulting size is the view's 400 by 200.
    EXPECT_EQ(area(), QRect(300, 150, 400, 200));
    // A null list must be accepted; the test only needs the call to return.
    pane->fitWindowsToScreen(nullptr);
}

} // namespace

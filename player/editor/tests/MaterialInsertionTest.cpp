// Inserting materials into the edited window: kind rules, defaults and finishing steps.
#include "InsertionFixture.h"

#include "CaptureDeviceList.h"
#include "KVPicture.h"
#include "WorkArea.h"
#include "records/ImageData.h"
#include "records/SingleLineTxtData.h"
#include "records/TimingData.h"
#include "records/WinPrintData.h"
#include "table/TablePicture.h"
#include "video/VideoVlc.h"

#include <QDateTime>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

// Refused leaves the act as it was and gives a warning. Moved puts the material into a new window
// of the act and tells so with an information message.
enum class Outcome { Inserted, Refused, Moved };

// One way to insert a material, run against each window kind. The insert step acts on the
// fixture's current window and leaves the judging to the loop.
struct Insertion {
    // More than a label for failures: expected() picks its rule by this text, so a renamed entry
    // needs the same change there or it falls through to Refused.
    const char* material;
    std::function<void()> insert;
    const char* refusal; // in every text window, unless the kind has its own rule
};

// Calls the pane's insertion slots directly and reads the window's materials, the pane's current
// material and the recorded dialogs afterwards.
class MaterialInsertionTest : public InsertionFixture {
protected:
    // Builds a material as another part of the editor would hand it to the pane. Callers cast the
    // result to TablePicture for kind 13 and to VideoVlc for other kinds, so a cast has to match
    // the kind asked for.
    Material* handedOver(int kind)
    {
        // The cast gives both branches the common type Material*, which the conditional operator
        // cannot find by itself for two unrelated pointer types.
        Material* material = kind == 13 ? static_cast<Material*>(new TablePicture) : new VideoVlc;
        material->data().itemtype = kind;
        return material;
    }
};

// What a window of each kind does with each material: 7 and 8 take everything.
Outcome expected(const Insertion& insertion, int windowType)
{
    // Copied into a string so that the comparisons below look at the characters and not at the
    // pointers.
    const std::string material = insertion.material;
    // Text windows come in two pairs: 34 and 36 take simple text, 35 and 37 coloured text.
    const bool simple = windowType == 34 || windowType == 36;
    const bool coloured = windowType == 35 || windowType == 37;
    if (!simple && !coloured)
        return Outcome::Inserted;
    // Clocks and timers are not lost in a text window: they end up in a new window of kind 7.
    if (material == "clock" || material == "timer")
        return Outcome::Moved;
    // The text must match the window: "simple text" goes into 34 or 36, while 35 or 37 refuses it.
    if ((material == "simple text" && simple) || (material == "coloured text" && coloured))
        return Outcome::Inserted;
    return Outcome::Refused;
}

// Tries twelve materials in six window kinds, 72 combinations, and compares each with expected().
// One window serves them all, so the loop has to bring it back to an empty state each time.
TEST_F(MaterialInsertionTest, EachWindowKindInsertsRefusesOrMovesEachMaterial)
{
    // The steps that choose a file queue the answer first, because the slot asks for the file
    // while it runs. The files are written anew at each call.
    const Insertion insertions[] = {
        {"picture",
         [this] {
             dialogs().filesAnswers.enqueue({picture("a.png")});
             pane->slotAddImageFile();
         },
         "SimpleText window and ColoredText Window can't insert image file!"},
        {"video",
         [this] {
             dialogs().filesAnswers.enqueue({file("a.avi")});
             pane->slotAddVideo();
         },
         "SimpleText window and ColoredText Window can't insert video file!"},
        {"gif",
         [this] {
             dialogs().filesAnswers.enqueue({file("a.gif")});
             pane->slotAddGif();
         },
         "SimpleText window and ColoredText Window can't insert gif file!"},
        {"flash",
         [this] {
             dialogs().filesAnswers.enqueue({file("a.swf")});
             pane->slotAddFlashFile();
         },
         "SimpleText window and ColoredText Window can't insert flash file!"},
        {"camera",
         [this] {
             pane->slotAddCamera(static_cast<VideoVlc*>(handedOver(40)));
         },
         "SimpleText window and ColoredText Window can't insert camera video!"},
        {"multi-line text",
         [this] {
             pane->slotAddMultipleLineText(
                 static_cast<TablePicture*>(handedOver(13)));
         },
         "SimpleText window and ColoredText Window can't insert multiple text!"},
        {"desktop capture", [this] { pane->slotAddDesktop(); },
         "SimpleText window and ColoredText Window can't be inserted the desktop screen shot item!"},
        {"web page", [this] { pane->slotInsertWeb(); },
         "SimpleText window and ColoredText Window can't be inserted the Web Page item!"},
        {"clock", [this] { pane->slotAddClock(); },
         "Clock element only must to be inserted into the common file window !"},
        {"timer", [this] { pane->slotAddTiming(); },
         "Timing element only must to be inserted into the common file window !"},
        {"simple text", [this] { pane->insertTypedText(12, "hello"); },
         "Colored Text window can't insert simple text!"},
        {"coloured text", [this] { pane->insertTypedText(33, "hello"); },
         "SimpleText window can't insert colored text!"},
    };
    for (const Insertion& insertion : insertions) {
        for (int type : {7, 8, 34, 36, 35, 37}) {
            SCOPED_TRACE(std::string(insertion.material) + " into window kind " + std::to_string(type));
            // The same window object changes its kind in place; it is made current again further
            // down, so the pane meets it with the new kind.
            window->data().type = type;
            dialogs().shown.clear();
            // A slot that refuses before asking leaves its queued file behind, and the next case
            // would take it as its own answer.
            dialogs().filesAnswers.clear();
            // The pane lets go of its current material before the materials are taken out of the
            // window.
            pane->clearAttributePanels();
            // materialsOf returns a vector of its own, so removing materials does not disturb the
            // loop.
            for (Material* material : materialsOf(window))
                window->removeMaterial(material);
            // Clearing the panels dropped the choice, so act and window are chosen again, in the
            // order the fixture uses.
            pane->setCurrentAct(act);
            pane->setCurrentWindow(window);
            const size_t before = materialsOf(window).size();
            const int windows = act->count();
            insertion.insert();
            switch (expected(insertion, type)) {
            case Outcome::Inserted:
                EXPECT_EQ(materialsOf(window).size(), before + 1);
                // New materials are appended, so the last one is the one just inserted, and it
                // must have become the current one.
                EXPECT_EQ(pane->currentMaterial(), materialsOf(window).back());
                EXPECT_EQ(warnings(QStringLiteral("warning")), 0);
                break;
            case Outcome::Refused:
                EXPECT_EQ(materialsOf(window).size(), before);
                // Exactly one message; the assertion also guards the access to the first entry
                // below.
                ASSERT_EQ(dialogs().shown.size(), 1);
                EXPECT_EQ(dialogs().shown[0].kind, Kind::Warning);
                EXPECT_EQ(dialogs().shown[0].title, QStringLiteral("warning"));
                EXPECT_EQ(dialogs().shown[0].text, QString::fromLatin1(insertion.refusal));
                break;
            case Outcome::Moved: {
                EXPECT_EQ(materialsOf(window).size(), before);
                ASSERT_EQ(act->count(), windows + 1);
                // Other messages may follow the hint, so just the first one is looked at.
                ASSERT_FALSE(dialogs().shown.isEmpty());
                EXPECT_EQ(dialogs().shown[0].kind, Kind::Information);
                EXPECT_EQ(dialogs().shown[0].title, QStringLiteral("Hint"));
                EXPECT_EQ(dialogs().shown[0].text, QString::fromLatin1(insertion.refusal));
                // The new window is appended to the act, so it is the last child.
                ActContent* moved = childrenOf(*act).back();
                EXPECT_EQ(moved->data().type, 7);
                ASSERT_EQ(materialsOf(moved).size(), 1u);
                EXPECT_EQ(pane->currentMaterial(), materialsOf(moved).front());
                EXPECT_EQ(moved->mode(), 1) << "the window plays the moved material";
                // Taken out again so that the act does not gather a window with each moved clock
                // or timer.
                act->removeActContent(moved);
                break;
            }
            }
        }
    }
}

TEST_F(MaterialInsertionTest, WithoutCurrentWindowANewWindowOfTheTextsKindIsMade)
{
    // Pairs of material kind and the window kind made for it: simple text 12 gives 34, coloured
    // text 33 gives 35, and a clock, 15, gives the common file window 7.
    const std::pair<int, int> cases[] = {{12, 34}, {33, 35}, {15, 7}};
    for (const auto& [kind, windowType] : cases) {
        // Clears the chosen window too; with just the act set again, the pane has to make a window
        // itself.
        pane->clearAttributePanels();
        pane->setCurrentAct(act);
        const int windows = act->count();
        // A clock has no text to type and comes in through its own slot.
        if (kind == 15)
            pane->slotAddClock();
        else
            pane->insertTypedText(kind, QStringLiteral("text"));
        ASSERT_EQ(act->count(), windows + 1) << kind;
        ActContent* made = childrenOf(*act).back();
        EXPECT_EQ(made->data().type, windowType) << kind;
        EXPECT_EQ(materialsOf(made).size(), 1u) << kind;
    }
}

// Checks the label and the vertical placing of a typed text. The texts pile up in one window, and
// the current material is the latest of them.
TEST_F(MaterialInsertionTest, TypedTextIsNamedAndSizedByItsWindow)
{
    struct Case {
        QString text;
        int windowHeight;
        std::string name;
        int fontSize;
        int y;
    };
    // The font is as high as the window but at most 48, and the text is centred: height 30 gives
    // font 30 at y 0, height 100 gives font 48 at (100 - 48) / 2 = 26. A name of exactly ten
    // characters stays whole; a longer one is cut to ten and gets three dots.
    const Case cases[] = {
        {QStringLiteral("abcdefghijkl"), 30, "abcdefghij...", 30, 0},
        {QStringLiteral("abcdefghij"), 100, "abcdefghij", 48, 26},
        {QStringLiteral("short"), 48, "short", 48, 0},
    };
    for (const Case& c : cases) {
        window->data().height = c.windowHeight;
        pane->insertTypedText(12, c.text);
        const auto& text = static_cast<SingleLineTxtData&>(pane->currentMaterial()->data());
        EXPECT_EQ(text.name, c.name);
        EXPECT_EQ(text.FilePath, c.name);
        EXPECT_EQ(text.simpletext, c.text.toStdString());
        EXPECT_EQ(text.FontSize, c.fontSize);
        EXPECT_EQ(text.y, c.y);
        EXPECT_FALSE(text.FromFile);
        EXPECT_EQ(text.itemtype, 12);
    }
    const size_t before = materialsOf(window).size();
    // The window already holds three texts here, so the count is compared with the one before and
    // not with zero.
    pane->insertTypedText(12, QString());
    EXPECT_EQ(materialsOf(window).size(), before) << "an empty text inserts nothing";
}

TEST_F(MaterialInsertionTest, TimerCountsDownToEightDaysLater)
{
    // The manual clock fixes the present at 1 March 2026, 10:00 local time; eight days on is 9
    // March at the same hour. With the system clock the expected text would change from day to
    // day.
    clock.setCalendarSeconds(QDateTime(QDate(2026, 3, 1), QTime(10, 0)).toSecsSinceEpoch());
    pane->slotAddTiming();
    const auto& timer = static_cast<TimingData&>(pane->currentMaterial()->data());
    EXPECT_EQ(timer.dest_time, "2026/03/09 10:00:00");
    EXPECT_EQ(timer.font, "Arial");
    EXPECT_EQ(timer.AnimationTime, 20);
}

TEST_F(MaterialInsertionTest, DesktopCaptureCoversTheFullScreenClientArea)
{
    // Replaces the size of the real screen, so that the result does not depend on where the test
    // runs.
    setFullScreenClientSize(QSize(1920, 1040));
    pane->slotAddDesktop();
    // The slot has read the size by now. The empty size ends the override before the checks, so a
    // failure does not carry it into other tests.
    setFullScreenClientSize(QSize());
    const auto& capture = static_cast<WinPrintData&>(pane->currentMaterial()->data());
    EXPECT_EQ(capture.width, 1920);
    EXPECT_EQ(capture.height, 1040);
    EXPECT_EQ(capture.speed, 1);
    EXPECT_EQ(capture.MidAnimationTime, 500);
    // Unlike a picture, which sets the mode to 1, a capture leaves the window's mode as it was.
    EXPECT_EQ(window->mode(), 0) << "captures play from where the window is";
}

// The play log files plays under the material's name: a web page is named as one.
TEST_F(MaterialInsertionTest, AWebPageIsNamedAsAWebPageNotAsADesktopCapture)
{
    pane->slotInsertWeb();
    pane->slotAddDesktop();
    // Both go into one window, in this order, so a web page and a capture that shared a name would
    // show side by side.
    const std::vector<Material*> made = materialsOf(window);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->data().itemtype, 29);
    EXPECT_EQ(made[0]->data().name, "Web Page");
    EXPECT_EQ(made[1]->data().name, "WinPrint");
}

TEST_F(MaterialInsertionTest, AMissingPictureIsToldAndSkipped)
{
    const QString first = picture("1.png");
    const QString third = picture("3.png");
    // The second path points into the media folder but was never written, so one missing file lies
    // between two good ones.
    dialogs().filesAnswers.enqueue({first, media.filePath("2.png"), third});
    pane->slotAddImageFile();
    EXPECT_EQ(warnings(QStringLiteral("Hint")), 1);
    EXPECT_EQ(dialogs().shown.back().text, QStringLiteral("The pix file not exist!"));
    const std::vector<Material*> inserted = materialsOf(window);
    ASSERT_EQ(inserted.size(), 2u);
    // The first chosen file is there, so it becomes current and the window plays it in spite of
    // the gap after it.
    EXPECT_EQ(pane->currentMaterial(), inserted[0]);
    EXPECT_EQ(window->mode(), 1);
    const auto& data = static_cast<ImageData&>(inserted[0]->data());
    EXPECT_EQ(data.name, "1.png");
    EXPECT_EQ(data.parentUid, "w1");
    EXPECT_EQ(data.MidAnimationTime, 5000);
}

// The counterpart of the test above: what becomes current hangs on the first chosen file, not on
// the first one inserted.
TEST_F(MaterialInsertionTest, AMissingFirstPictureLeavesNothingCurrentOrPlaying)
{
    dialogs().filesAnswers.enqueue({media.filePath("1.png"), picture("2.png"), picture("3.png")});
    pane->slotAddImageFile();
    EXPECT_EQ(materialsOf(window).size(), 2u);
    // The two other pictures are in the window, yet neither takes the place of the missing first
    // one.
    EXPECT_EQ(pane->currentMaterial(), nullptr);
    EXPECT_EQ(window->mode(), 0) << "nothing was asked to play";
}

TEST_F(MaterialInsertionTest, ChosenFilesWithAnotherSuffixInsertNothing)
{
    // The Flash chooser's filter lets "Swf" through; the suffix check does not.
    dialogs().filesAnswers.enqueue({file("movie.Swf")});
    pane->slotAddFlashFile();
    // One file with a wrong suffix turns down the whole choice: a.png is a good picture and is
    // still not inserted.
    dialogs().filesAnswers.enqueue({picture("a.png"), file("b.txt")});
    pane->slotAddImageFile();
    EXPECT_TRUE(materialsOf(window).empty());
    EXPECT_EQ(controlEditWidget::checkSuffixType(QStringLiteral("flv")), 20);
    // Upper case is accepted here, unlike the mixed "Swf" above; an empty suffix gives 0.
    EXPECT_EQ(controlEditWidget::checkSuffixType(QStringLiteral("MP4")), 21);
    EXPECT_EQ(controlEditWidget::checkSuffixType(QString()), 0);
}

TEST_F(MaterialInsertionTest, ASecondCameraInAWindowIsRefused)
{
    pane->slotAddCamera(static_cast<VideoVlc*>(handedOver(40)));
    ASSERT_TRUE(pane->hasCameraItem(window));
    // A second camera can come from the pane's own command or be handed over ready made. Both ways
    // end in a modal message that has to be closed, and the count stays at one.
    closingModal([this] { pane->slotAddCamera(); });
    EXPECT_EQ(modalTitle, QStringLiteral("Add Camera"));
    EXPECT_EQ(modalText, QStringLiteral("The camera can not be added repeatedly in the file window."));
    closingModal([this] { pane->slotAddCamera(static_cast<VideoVlc*>(handedOver(40))); });
    EXPECT_EQ(materialsOf(window).size(), 1u);
    // Asking about no window at all is allowed and means no camera.
    EXPECT_FALSE(pane->hasCameraItem(nullptr));
}

TEST_F(MaterialInsertionTest, NoCaptureDeviceIsTold)
{
    QTemporaryDir devices;
    VideoVlc::setCaptureDeviceList(CaptureDeviceList(devices.path(), devices.path()));
    pane->slotAddCamera();
    // Put back before the checks, because a failed assertion leaves the test at once and the
    // static list would keep the empty folders.
    VideoVlc::setCaptureDeviceList(CaptureDeviceList());
    ASSERT_EQ(dialogs().shown.size(), 1);
    EXPECT_EQ(dialogs().shown[0].title, QStringLiteral("hint"));
    EXPECT_EQ(dialogs().shown[0].text, QStringLiteral("Please check whether the video input device is normal."));
    EXPECT_TRUE(materialsOf(window).empty());
}

TEST_F(MaterialInsertionTest, MainWindowCommandsAndDropsReachTheTree)
{
    // The menu command asks for a file, so its answer is queued; the drop below brings its paths
    // along and asks nothing.
    dialogs().filesAnswers.enqueue({picture("menu.png")});
    mainWindow->insertImage();
    emit mainWindow->filesDropped({picture("dropped.png")});
    const std::vector<Material*> inserted = materialsOf(window);
    ASSERT_EQ(inserted.size(), 2u);
    // The order shows which way each picture came: the menu first, then the drop.
    EXPECT_EQ(inserted[0]->data().name, "menu.png");
    EXPECT_EQ(inserted[1]->data().name, "dropped.png");
}

TEST_F(MaterialInsertionTest, WeatherMaterialsOfEveryScreenAreCollected)
{
    // A second screen with an act and a window of its own, none of them current in the pane.
    ActContent* other = addWindow(*addAct(*addScreen("led-2", "LED2", 2), false, "a2", "Other"), "w2", "", 7);
    auto* weather = new VideoVlc; // any material carries the weather kind here
    weather->data().itemtype = 28;
    other->addMaterial(weather);
    // A material of another kind in the edited window, which must not be collected.
    window->addMaterial(static_cast<VideoVlc*>(handedOver(21)));
    pane->initSystem();
    const QList<Material*> found = pane->collectWeatherItems();
    // One hit from the screen that is not being edited: the search goes over the whole tree and
    // picks by kind.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], weather);
}

} // namespace

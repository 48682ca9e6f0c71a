/*
 * Drives CommonDlgAttrWidget's material table: a test puts materials into a window, loads that
 * window into the editor, picks a row, then calls a slot or sends mouse and key input. Results are
 * read from two sides, the rows of the table and the children of the window, so that the two can
 * be compared after a change. Dialog answers are queued before the slot that asks for them runs,
 * and the click timer is brought due by advancing the test clock and calling checkDue. Other
 * checks follow a change into the pane, the shared weather client and the files on disk.
 */
#include "ClockTimer.h"
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "MaterialFactory.h"
#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "RowMouse.h"
#include "WeatherSettingWidget.h"
#include "archive/DataFolder.h"
#include "archive/ProgramFolder.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/TableData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "runtime/ElementWalk.h"
#include "clock/CClock.h"
#include "live/DesktopShotcut.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"
#include "weather/tests/WeatherServiceFixture.h"
#include "text/TimingText.h"

#include <QDir>
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window of the editor's own, its home folder a temporary one so that the data folder stays inside it.
class MaterialListTest : public PaneFixture {
protected:
    MaterialListTest()
    {
        // HOME belongs to the whole process, so each test's fixture points it at its own temporary
        // folder before the test body runs.
        qputenv("HOME", home.path().toUtf8());
        act = addAct(*addScreen("s", "LED", 1), false, "a", "Act");
        window = addWindow(*act, "w", "W", 7);
        // From here on the editor's questions go to the recorder, which answers from a queue, and
        // its time comes from the test clock, so no test waits for a user or for real time.
        editor.setDialogs(dialogs);
        editor.setClock(clock);
        // The pane finds a current material on the current screen only.
        mainWindow->selectScreenByIndex(0);
    }

    Material* add(int kind) { return addMaterial(*window, kind); }
    // The weather client keeps no record of a material the test leaves behind.
    ~MaterialListTest() override { WeatherDataTransfer::instance()->detachItem(); }

    // Tests that need rows add their materials first and load afterwards, which gives the table
    // one row per material in the window's order.
    void load() { editor.setActContent(window); }
    QTableWidget* table() { return editor.findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    // Reads the materials back from the rows: column 1 carries the kind under Qt::UserRole and the
    // material pointer under the role after it. Each row must have an item in that column, as it
    // is used without a null check.
    std::vector<Material*> listed()
    {
        std::vector<Material*> materials;
        for (int row = 0; row < table()->rowCount(); ++row)
            materials.push_back(table()->item(row, 1)->data(Qt::UserRole + 1).value<Material*>());
        return materials;
    }
    // The order held by the window itself, independent of the table; comparing it with listed()
    // shows whether rows and children still agree.
    std::vector<Material*> inWindow()
    {
        std::vector<Material*> materials;
        for (Material* material : childrenOf<Material>(*window))
            materials.push_back(material);
        return materials;
    }
    // Must be called before the slot that asks, because the question is put and answered inside
    // that call.
    void answer(int button) { dialogs.choiceAnswers.enqueue(button); }
    // Looks a child up by type and object name. The result is null when nothing matches, which is
    // why tests assert on the timer before using it.
    template <typename T>
    T* findChild(const char* name)
    {
        return editor.findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* button(const char* name) { return findChild<QWidget>(name); }
    QTabWidget* tabs() { return findChild<QTabWidget>("tabWidget"); }
    ClockTimer* clickTimer() { return findChild<ClockTimer>("clickTimer"); }

    QTemporaryDir home;
    dialogs::RecordingDialogs dialogs;
    FakeRendererProbe probe;
    // Declared after the recorder and the probe: members are destroyed in reverse order, so both
    // are still alive while the editor goes.
    CommonDlgAttrWidget editor{nullptr, probe};
    Act* act = nullptr;
    ActContent* window = nullptr;
};

// Positions of the buttons in the question, counted from 0, as queued by answer().
constexpr int kOk = 0;
constexpr int kCancel = 1;

TEST_F(MaterialListTest, DeletingTheLastRowMakesTheNewLastRowCurrent)
{
    Material* a = add(11);
    Material* b = add(11);
    add(21);
    load();
    // With three rows, row 2 is the last one; deleting it leaves no row at that index, so the
    // selection has to move up to row 1.
    table()->setCurrentCell(2, 1);

    // First the refusal: the same slot asks, and all three materials stay.
    answer(kCancel);
    editor.slotDeleteMediaItem();
    EXPECT_EQ(inWindow().size(), 3u);
    EXPECT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Delete Item"));

    answer(kOk);
    editor.slotDeleteMediaItem();
    EXPECT_EQ(inWindow(), (std::vector<Material*>{a, b}));
    EXPECT_EQ(listed(), (std::vector<Material*>{a, b}));
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(editor.currentMaterial(), &b->data());

    // Rows a and b remain. Deleting row 0 moves b up into row 0, so the next deletion picks row 0
    // again and empties the table.
    table()->setCurrentCell(0, 1);
    answer(kOk);
    editor.slotDeleteMediaItem();
    table()->setCurrentCell(0, 1);
    answer(kOk);
    editor.slotDeleteMediaItem();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(inWindow().empty());
    // With no rows left there is nothing to delete or clear, and the attribute tab gives way to
    // the background tab.
    EXPECT_FALSE(button("pBtn_clearItem")->isEnabled());
    EXPECT_FALSE(button("pBtn_deleteItem")->isEnabled());
    EXPECT_EQ(tabs()->currentWidget()->objectName(), QStringLiteral("tab_backGround"));
}

TEST_F(MaterialListTest, CancelRemovesNothingButEndsThePreview)
{
    add(11);
    load();
    table()->setCurrentCell(0, 1);
    // Starts a preview beforehand, so that the final check sees it end rather than never having
    // run.
    mainWindow->setEditorPlayState(true, false, false);
    answer(kCancel);
    editor.slotDeleteMediaItem();
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_FALSE(mainWindow->isPreviewing());
}

TEST_F(MaterialListTest, ASelectedRowEnablesItsButtonsAndShowsTheAttributeTab)
{
    add(11);
    load();
    // Loading selects no row. Clear acts on the whole list and needs only a row to exist, while
    // Delete needs a current one.
    EXPECT_FALSE(button("pBtn_deleteItem")->isEnabled());
    EXPECT_TRUE(button("pBtn_clearItem")->isEnabled());
    EXPECT_NE(tabs()->currentWidget()->objectName(), QStringLiteral("tab_Attributes"));

    table()->setCurrentCell(0, 1);
    for (const char* name : {"pBtn_deleteItem", "pBtn_editItem", "pBtn_refresh", "pBtn_clearItem"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_EQ(tabs()->currentWidget()->objectName(), QStringLiteral("tab_Attributes"));
}

TEST_F(MaterialListTest, OneClickPlaysItsRowAfterTheTimerADoubleClickOnlyShowsIt)
{
    Material* picture = add(11);
    Material* video = add(21);
    load();
    ClockTimer* timer = clickTimer();
    ASSERT_NE(timer, nullptr);

    table()->setCurrentCell(1, 1);
    // setCurrentCell emits no itemClicked, so the click is emitted by hand; it starts the timer
    // instead of playing at once.
    emit table()->itemClicked(table()->item(1, 1));
    EXPECT_TRUE(timer->isActive());
    // The delay is 300 on the test clock: at 299 checkDue does nothing, and one more step makes
    // the play due.
    clock.advance(299);
    timer->checkDue();
    EXPECT_FALSE(mainWindow->isPreviewing());
    EXPECT_NE(pane->currentMaterial(), video);
    clock.advance(1);
    timer->checkDue();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(pane->currentMaterial(), video);
    EXPECT_EQ(editor.currentMaterial(), &video->data());
    // A clicked row plays on its own, repeated, rather than as part of the window's sequence.
    EXPECT_EQ(window->mode(), ActContent::RepeatCurrent);
    EXPECT_TRUE(mainWindow->isPreviewing());
    // The remain settings are disabled while the row plays, and come back below when the double
    // click only shows a row.
    EXPECT_FALSE(findChild<QWidget>("mediaRemain_widget")->isEnabled());

    // A double click shows the row without playing it, however long one waits.
    mainWindow->setEditorPlayState(false, false, false);
    RowMouse mouse(*table(), 0);
    mouse.doubleClick();
    EXPECT_FALSE(timer->isActive());
    // Goes the full 300 past the double click, so a timer left running would come due here.
    clock.advance(300);
    timer->checkDue();
    EXPECT_EQ(editor.currentMaterial(), &picture->data());
    EXPECT_TRUE(findChild<QWidget>("mediaRemain_widget")->isEnabled());
    EXPECT_FALSE(mainWindow->isPreviewing());

    // The next click plays again.
    mouse.click();
    EXPECT_TRUE(timer->isActive());
    clock.advance(300);
    timer->checkDue();
    EXPECT_EQ(pane->currentMaterial(), picture);
    EXPECT_TRUE(mainWindow->isPreviewing());
    mainWindow->setEditorPlayState(false, false, false);
}

// A row clicked, then the arrow keys: the page follows the highlighted row, and
// what is changed on it is that row's material, no other; nothing else plays.
TEST_F(MaterialListTest, ThePageFollowsTheKeyboardAndEditsTheHighlightedRow)
{
    Material* text = add(12);
    Material* video = add(21);
    Material* picture = add(11);
    load();
    ClockTimer* timer = clickTimer();
    ASSERT_NE(timer, nullptr);
    // Plays the text row first, giving the pane a current material that the key presses below must
    // not replace.
    RowMouse(*table(), 0).click();
    clock.advance(300);
    timer->checkDue();
    ASSERT_EQ(editor.currentMaterial(), &text->data());
    ASSERT_EQ(pane->currentMaterial(), text);

    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(editor.currentMaterial(), &video->data());
    QTest::keyClick(table(), Qt::Key_Down);
    ASSERT_EQ(table()->currentRow(), 2);
    EXPECT_EQ(editor.currentMaterial(), &picture->data());
    EXPECT_FALSE(findChild<QWidget>("widget_efficacy")->isHidden()) << "the picture's page is not shown";
    EXPECT_TRUE(findChild<QWidget>("mediaRemain_widget")->isEnabled());
    // Shown, not played: the clicked row's material is still the pane's.
    EXPECT_EQ(pane->currentMaterial(), text);

    // Both values are kept from before the edit, to show that the two other records do not change
    // with the picture's.
    const int textApproach = text->data().EnterAnimationType;
    const int videoApproach = video->data().EnterAnimationType;
    auto* approach = findChild<QComboBox>("comboBox_approach");
    ASSERT_GT(approach->count(), 1);
    EXPECT_EQ(approach->currentData().toInt(), picture->data().EnterAnimationType);
    // Picks an index that differs from the current one: 0 becomes 1, and anything else becomes 0.
    // The check for more than one entry above makes both valid.
    const int other = approach->currentIndex() == 0 ? 1 : 0;
    approach->setCurrentIndex(other);
    // QComboBox emits activated for a user's choice only, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit approach->activated(other);
    EXPECT_EQ(picture->data().EnterAnimationType, approach->itemData(other).toInt());
    // Without this the check on the text's record would prove little: had the new value equalled
    // the text's old one, a write to the wrong record would go unnoticed.
    EXPECT_NE(picture->data().EnterAnimationType, textApproach);
    EXPECT_EQ(text->data().EnterAnimationType, textApproach);
    EXPECT_EQ(video->data().EnterAnimationType, videoApproach);
    mainWindow->setEditorPlayState(false, false, false);
}

// The keyboard onto a weather row takes it as a click does, drawn at its window's
// size; onto a kind with no page of its own it leaves the page editing nothing.
TEST_F(MaterialListTest, TheKeyboardTakesAWeatherRowAndLeavesAPagelessRowUnedited)
{
    Material* picture = add(11);
    Material* weather = add(28);
    Material* sheet = add(17);
    ASSERT_NE(sheet, nullptr);
    load();
    // The size changes after loading, so a draw size of 320 by 96 can only have been taken when
    // the key reached the row.
    window->data().width = 320;
    window->data().height = 96;
    table()->setCurrentCell(0, 1);
    ASSERT_EQ(editor.currentMaterial(), &picture->data());

    QTest::keyClick(table(), Qt::Key_Down);
    const auto& record = static_cast<const WeatherData&>(weather->data());
    EXPECT_EQ(editor.currentMaterial(), &record);
    EXPECT_EQ(record.drawWidth, 320);
    EXPECT_EQ(record.drawHeight, 96);

    QTest::keyClick(table(), Qt::Key_Down);
    ASSERT_EQ(table()->currentRow(), 2);
    // The previous row's material must not linger as the current one, or edits made now would land
    // in a row that is no longer highlighted.
    EXPECT_EQ(editor.currentMaterial(), nullptr);
    const int pictureApproach = picture->data().EnterAnimationType;
    // Calls the slot with no current material: it has to return without touching the weather or
    // the picture shown before.
    editor.slotApporachEffectChanged(0);
    EXPECT_EQ(picture->data().EnterAnimationType, pictureApproach);
}

TEST_F(MaterialListTest, AddButtonsWorkInFileWindowsOnly)
{
    using Slot = void (CommonDlgAttrWidget::*)();
    // These four ask for a file first; the other slots in pressAll act without a dialog.
    const Slot choosers[] = {&CommonDlgAttrWidget::slotNewImageItem, &CommonDlgAttrWidget::slotNewVideoItem,
                             &CommonDlgAttrWidget::slotNewFlashItem, &CommonDlgAttrWidget::slotNewGIFItem};
    QSignalSpy word(&editor, &CommonDlgAttrWidget::signalAddWord);
    QSignalSpy slides(&editor, &CommonDlgAttrWidget::signalAddPPt);
    QSignalSpy sheet(&editor, &CommonDlgAttrWidget::signalAddTable);
    // No program tree takes the new materials here: the test ends them.
    std::vector<Material*> handedOver;
    const auto keep = [&handedOver](Material* material) { handedOver.push_back(material); };
    QObject scope; // the editor outlives the test: the connections end with it
    QObject::connect(&editor, &CommonDlgAttrWidget::signalAddClock, &scope, keep);
    QObject::connect(&editor, &CommonDlgAttrWidget::signalAddTiming, &scope, keep);
    QObject::connect(&editor, &CommonDlgAttrWidget::signalAddDesktop, &scope, keep);
    // Nothing holds a fresh material yet: one reference taken and dropped ends it.
    const auto releaseAll = [&handedOver] {
        for (Material* material : handedOver) {
            // The count goes up to one and back to zero, and reaching zero is what ends the
            // material.
            material->addRef();
            material->release();
        }
    };
    const auto pressAll = [&] {
        for (Slot chooser : choosers)
            (editor.*chooser)();
        editor.slotNewWordItem();
        editor.slotNewPPtItem();
        editor.slotNewTableItem();
        editor.slotNewClockItem();
        editor.slotNewTimingItem();
        editor.slotNewWinPrintItem();
    };

    // A window of kind 34 takes no files, unlike the fixture's window of kind 7, so every button
    // must stay without effect: no dialog, no signal, no row.
    editor.setActContent(addWindow(*act, "t", "T", 34));
    pressAll();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(word.count() + slides.count() + sheet.count(), 0);
    EXPECT_EQ(table()->rowCount(), 0);

    load();
    pressAll();
    // The choosers open and are cancelled here.
    ASSERT_EQ(dialogs.shown.size(), 4);
    for (const auto& shown : dialogs.shown)
        EXPECT_EQ(shown.title, QStringLiteral("Select File"));
    // One signal each from the word, slides and table slots; the cancelled choosers add neither a
    // signal nor a row.
    EXPECT_EQ(word.count() + slides.count() + sheet.count(), 3);
    std::vector<int> kinds;
    // The rows follow the order of the calls in pressAll: clock 15, timing 26, then the screen
    // capture 30.
    for (int row = 0; row < table()->rowCount(); ++row)
        kinds.push_back(table()->item(row, 1)->data(Qt::UserRole).toInt());
    EXPECT_EQ(kinds, (std::vector<int>{15, 26, 30}));
    // The editor and the rows still point at the new materials, so both let go before releaseAll
    // ends them.
    editor.setCurrentMaterial(nullptr);
    table()->setRowCount(0);
    releaseAll();
}

TEST_F(MaterialListTest, SelectingARowWithoutPlayingLeavesThePaneAlone)
{
    add(11);
    Material* video = add(21);
    load();
    // Taken after loading, so the comparison covers the row selection alone.
    Material* before = pane->currentMaterial();
    editor.selectMaterialRow(1);
    EXPECT_EQ(editor.currentMaterial(), &video->data());
    EXPECT_EQ(pane->currentMaterial(), before);
    EXPECT_FALSE(mainWindow->isPreviewing());
    // There are only rows 0 and 1, so row 5 is out of range and the selection stays on the video.
    editor.selectMaterialRow(5);
    EXPECT_EQ(editor.currentMaterial(), &video->data());
}

TEST_F(MaterialListTest, MovesSwapNeighboursAndStopAtTheEnds)
{
    Material* a = add(11);
    Material* b = add(21);
    Material* c = add(14);
    load();

    // The first row cannot go up nor the last one down; both calls must leave a, b, c as they are.
    table()->setCurrentCell(0, 1);
    editor.slotUpMoveMediaItem();
    table()->setCurrentCell(2, 1);
    editor.slotDownMoveMediaItem();
    EXPECT_EQ(inWindow(), (std::vector<Material*>{a, b, c}));

    // Row 2 is still current, so c trades places with b, giving a, c, b. The selection goes with
    // the moved material to row 1.
    editor.slotUpMoveMediaItem();
    EXPECT_EQ(inWindow(), (std::vector<Material*>{a, c, b}));
    EXPECT_EQ(listed(), inWindow());
    EXPECT_EQ(table()->currentRow(), 1);
    // Now a goes down past c, giving c, a, b, and the current row becomes 1 again.
    table()->setCurrentCell(0, 1);
    editor.slotDownMoveMediaItem();
    EXPECT_EQ(inWindow(), (std::vector<Material*>{c, a, b}));
    EXPECT_EQ(listed(), inWindow());
    EXPECT_EQ(table()->currentRow(), 1);
}

TEST_F(MaterialListTest, ApplyToSameItemHandsAVideosSettingsToTheOtherVideosOnly)
{
    Material* source = add(21);
    Material* other = add(21);
    Material* picture = add(11);
    load();
    auto& from = static_cast<MediaData&>(source->data());
    // Every value set here differs from what a new video has, so finding it in the other video
    // shows that it was copied.
    from.name = "clip";
    from.Volume = 20;
    from.NeedsExcerpt = true;
    from.mfstart = 0.25;
    from.NeedsAeraCrop = true;
    from.mcutleft = 12;
    from.EnterAnimationTime = 700;
    // A copy, not a reference: it has to keep the picture's values from before the slot runs.
    const ImageData pictureBefore = static_cast<ImageData&>(picture->data());
    // The uid identifies one material, so it must stay the other video's own while the settings
    // around it are replaced.
    const std::string otherUid = other->data().uid;
    table()->setCurrentCell(0, 1);

    // After Cancel the other video still has the volume of 100 it started with, not the source's
    // 20.
    answer(kCancel);
    editor.slotRefreshMediaItem();
    EXPECT_EQ(static_cast<MediaData&>(other->data()).Volume, 100);

    answer(kOk);
    editor.slotRefreshMediaItem();
    const auto& to = static_cast<const MediaData&>(other->data());
    EXPECT_EQ(to.name, "clip");
    EXPECT_EQ(to.Volume, 20);
    EXPECT_TRUE(to.NeedsExcerpt);
    EXPECT_DOUBLE_EQ(to.mfstart, 0.25);
    EXPECT_TRUE(to.NeedsAeraCrop);
    EXPECT_EQ(to.mcutleft, 12);
    EXPECT_EQ(to.EnterAnimationTime, 700);
    EXPECT_EQ(to.uid, otherUid);
    const auto& pictureAfter = static_cast<const ImageData&>(picture->data());
    EXPECT_EQ(pictureAfter.EnterAnimationTime, pictureBefore.EnterAnimationTime);
    EXPECT_EQ(pictureAfter.name, pictureBefore.name);
}

TEST_F(MaterialListTest, ClearingRemovesAMultiLineTextsOwnFilesAndNoOthers)
{
    const QDir own(getMultiLineTextDirPath());
    // A text's files are a pair: the .rtf file and a folder beside it with the same name less the
    // ending. Clearing removes both.
    ASSERT_TRUE(own.mkpath(QStringLiteral("20260101_000000000")));
    QFile(own.filePath(QStringLiteral("20260101_000000000.rtf"))).open(QIODevice::WriteOnly);
    QTemporaryDir elsewhere;
    // Builds the same pair outside the text folder, so that a removal going by the record's path
    // alone would be noticed.
    ASSERT_TRUE(QDir(elsewhere.path()).mkpath(QStringLiteral("notes")));
    const QString foreign = elsewhere.filePath(QStringLiteral("notes.rtf"));
    QFile(foreign).open(QIODevice::WriteOnly);
    // A link inside the folder that leads out of it is no file of the editor's either.
    ASSERT_TRUE(QFile::link(foreign, own.filePath(QStringLiteral("linked.rtf"))));

    const QString paths[] = {own.filePath(QStringLiteral("20260101_000000000.rtf")), foreign,
                             own.filePath(QStringLiteral("linked.rtf"))};
    // One text material for each path, so a single Clear meets the own file, the foreign file and
    // the link.
    for (const QString& path : paths)
        static_cast<TableData&>(add(13)->data()).RTFpath = path.toStdString();
    load();

    answer(kOk);
    editor.slotClearMediaItem();
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Clear Item"));
    EXPECT_TRUE(inWindow().empty());
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(paths[0]));
    EXPECT_FALSE(own.exists(QStringLiteral("20260101_000000000")));
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_TRUE(QDir(elsewhere.filePath(QStringLiteral("notes"))).exists());
    // Looks at the link itself, as QFile::exists would follow it and answer for its target.
    EXPECT_TRUE(QFileInfo(paths[2]).isSymLink());
}

// The weather client writes its answers into the material it holds: Clear must take
// the material from it before the material goes (AddressSanitizer sees any write).
TEST_F(MaterialListTest, ClearingAWeatherMaterialLeavesTheWeatherClientNothingToWriteInto)
{
    WeatherServiceFixture service;
    service.answerPlaces();
    service.answerWeather("101010200");
    WeatherDataTransfer* store = WeatherDataTransfer::instance();
    // The weather client is a single shared instance, so its service is kept here and put back at
    // the end; the local one is gone once this test returns.
    const WeatherService before = store->webClient().service();
    store->webClient().setService(service.service());
    const int context = 0;
    ASSERT_TRUE(store->loadCityList(&context));
    add(11);
    // Attached directly, without choosing the row, so the client holds the material when Clear
    // runs.
    store->attachItem(static_cast<WeatherItem*>(add(28)));
    load();

    answer(kOk);
    editor.slotClearMediaItem();
    EXPECT_TRUE(inWindow().empty());
    // Counts the requests made so far. Both calls below would normally ask for weather, so an
    // unchanged count shows that the client no longer holds an item.
    const int asked = service.server.targets().size();
    store->requestWeather("101010200");
    store->selectDistrict(1);
    EXPECT_EQ(service.server.targets().size(), asked) << "no weather is fetched for a material that is gone";
    store->webClient().setService(before);
}

TEST_F(MaterialListTest, WebAddsAWebPageWithItsRow)
{
    Material* picture = add(11);
    mainWindow->selectScreenByIndex(0);
    // The pane is given the act and window explicitly before the new page is added.
    pane->setCurrentAct(act);
    pane->setCurrentWindow(window);
    load();
    editor.slotNewWebItem();
    const std::vector<Material*> materials = inWindow();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], picture);
    // Unlike the clock, timing and capture slots, which hand their material over by a signal, this
    // one has put the page into the window by the time it returns.
    EXPECT_EQ(materials[1]->data().itemtype, 29);
    EXPECT_EQ(listed(), materials);
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(editor.currentMaterial(), &materials[1]->data());
    EXPECT_FALSE(editor.findChild<QWidget*>(QStringLiteral("widget_winPrint"))->isHidden());
    EXPECT_FALSE(editor.findChild<QWidget*>(QStringLiteral("lineEdit_webUrl"))->isHidden());
}

// A web page's row, chosen after another material's, shows the page's own address
// in its field; an address typed there is the page's, in its record and its row.
TEST_F(MaterialListTest, AWebPagesRowShowsItsAddressForEditing)
{
    add(11); // chosen first
    Material* web = add(29);
    auto& page = static_cast<WebData&>(web->data());
    // Addresses no page is loaded for: the test reaches no network.
    page.url = "ftp://first.example";
    load();
    ClockTimer* timer = clickTimer();
    ASSERT_NE(timer, nullptr);
    auto* address = findChild<QLineEdit>("lineEdit_webUrl");
    // Plays row 0 and then row 1, each brought due by its own step of 300, so the address field
    // has to change over from the picture to the page.
    for (int row : {0, 1}) {
        table()->setCurrentCell(row, 1);
        emit table()->itemClicked(table()->item(row, 1));
        clock.advance(300);
        timer->checkDue();
    }
    EXPECT_EQ(editor.currentMaterial(), &web->data());
    EXPECT_FALSE(findChild<QWidget>("widget_winPrint")->isHidden());
    EXPECT_FALSE(address->isHidden());
    EXPECT_EQ(address->text(), "ftp://first.example");

    // The blanks at both ends are deliberate: the record and the row must hold the address without
    // them.
    address->setText(QStringLiteral(" ftp://second.example/news "));
    // setText does not emit editingFinished, which is what a user leaving the field would cause.
    emit address->editingFinished();
    EXPECT_EQ(page.url, "ftp://second.example/news");
    EXPECT_EQ(table()->item(1, 1)->text(), "ftp://second.example/news");
    // The window starts what it was asked to play.
    ASSERT_EQ(window->run(false), 0);
    EXPECT_EQ(window->currentMaterial(), web);

    // Go shows the page again; the address stays.
    window->stopPlay();
    findChild<QAbstractButton>("pBtn_goWeb")->click();
    ASSERT_EQ(window->run(false), 0);
    EXPECT_EQ(page.url, "ftp://second.example/news");
    EXPECT_EQ(window->currentMaterial(), web);
    mainWindow->setEditorPlayState(false, false, false);
}

TEST_F(MaterialListTest, NewPagesReplaceTheCurrentTextsPagesWithThoseThatExist)
{
    Material* text = add(13);
    auto& record = static_cast<TableData&>(text->data());
    record.imgList = {"/old/1.png"};
    record.stripImgList = {"/old/strip.png"};
    load();
    const QString page = home.filePath(QStringLiteral("1.png"));
    QFile(page).open(QIODevice::WriteOnly);
    const QString missing = home.filePath(QStringLiteral("2.png"));

    // Makes the record current in the editor while the table has no current row; new pages are
    // then refused and the old one stays.
    editor.setCurrentMaterial(&record);
    editor.setMultiLineTextPages({page}, {page});
    EXPECT_EQ(record.imgList.size(), 1u) << "no row is current yet";

    QSignalSpy changed(&editor, SIGNAL(changeSaveFlag()));
    table()->setCurrentCell(0, 1);
    // Puts the window into RepeatCurrent, so that the Normal mode checked at the end is a real
    // change.
    window->playMaterial(text, ActContent::RepeatCurrent);
    // Of the three paths one is a file, one does not exist and one is a folder: only the file is
    // kept. The strip pages name nothing that exists, so that list ends up empty instead of
    // keeping its old entry.
    editor.setMultiLineTextPages({page, missing, home.path()}, {missing});
    EXPECT_EQ(record.imgList, std::vector<std::string>{page.toStdString()});
    EXPECT_TRUE(record.stripImgList.empty());
    // The refused call came before the spy, so the one signal belongs to the accepted pages: one
    // per call, not one per list.
    EXPECT_EQ(changed.count(), 1);
    // New pages play through once, not over and over.
    EXPECT_EQ(window->mode(), ActContent::Normal);
}

TEST_F(MaterialListTest, ARemovedRowsMaterialIsNoLongerThePanesCurrentOne)
{
    using Removal = void (CommonDlgAttrWidget::*)();
    // Each way of removing empties the window, so the second round starts with its own video in
    // row 0 again.
    for (Removal remove : {&CommonDlgAttrWidget::slotDeleteMediaItem, &CommonDlgAttrWidget::slotClearMediaItem}) {
        Material* video = add(21);
        load();
        table()->setCurrentCell(0, 1);
        // Calling the slot directly makes the video the pane's current material at once, without
        // the click timer.
        editor.slotMediaItemClicked(table()->item(0, 1));
        ASSERT_EQ(pane->currentMaterial(), video);

        answer(kOk);
        (editor.*remove)();
        EXPECT_TRUE(inWindow().empty());
        EXPECT_EQ(pane->currentMaterial(), nullptr);
        // Stopping the preview reaches the window of the pane's current material.
        pane->slotStopPreview();
    }
}

TEST_F(MaterialListTest, AChosenWeatherIsDrawnAtItsWindowsPresentSize)
{
    Material* weather = add(28);
    load();
    // Set after loading: the weather must take the size the window has when it is chosen, not the
    // one it had when the table was filled.
    window->data().width = 320;
    window->data().height = 96;
    table()->setCurrentCell(0, 1);
    editor.slotMediaItemClicked(table()->item(0, 1));
    const auto& record = static_cast<const WeatherData&>(weather->data());
    EXPECT_EQ(record.drawWidth, 320);
    EXPECT_EQ(record.drawHeight, 96);
    EXPECT_EQ(editor.currentMaterial(), &record);
    // Attached for the page, it is ready to play too: the next play leaves it as it is.
    auto* item = static_cast<WeatherItem*>(weather);
    // Choosing the row has already connected the forecast sink and set the icon folder, both of
    // which playing relies on.
    EXPECT_NE(item->sinks().forecast, nullptr);
    EXPECT_EQ(item->iconFolder(), getAppDirPath().toStdString());
}

// The weather page edits its record in place and redraws from it on a language change:
// once the material is deleted or cleared, the page holds no record (AddressSanitizer
// sees a read of the freed one).
TEST_F(MaterialListTest, TheWeatherPageLetsGoOfARemovedWeatherMaterial)
{
    using Remove = void (CommonDlgAttrWidget::*)();
    for (Remove remove : {&CommonDlgAttrWidget::slotDeleteMediaItem, &CommonDlgAttrWidget::slotClearMediaItem}) {
        // The picture takes row 0 and the weather row 1, so Delete leaves a row behind while Clear
        // leaves none; the page must drop the record in both cases.
        add(11);
        Material* weather = add(28);
        load();
        table()->setCurrentCell(1, 1);
        editor.slotMediaItemClicked(table()->item(1, 1));
        WeatherSettingWidget* page = editor.weatherSettingWidget();
        ASSERT_NE(page, nullptr);
        // Shows that the page really edits this record before the removal, which gives the null
        // check below its meaning.
        ASSERT_EQ(page->weatherData(), &weather->data());

        answer(kOk);
        (editor.*remove)();
        EXPECT_EQ(page->weatherData(), nullptr);
        // sendEvent delivers at once, so the redraw happens here, after the material has gone.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &languageChange);

        // After Delete the picture is still in the window; clearing it lets the next round find
        // its weather in row 1.
        answer(kOk);
        editor.slotClearMediaItem();
    }
}

TEST_F(MaterialListTest, ARecordNamingTheTextFolderOrOneAboveItRemovesNothing)
{
    const QDir own(getMultiLineTextDirPath());
    // The folder has to exist for the paths that step into it and back out to resolve on disk.
    ASSERT_TRUE(own.mkpath(QStringLiteral("pages")));
    const QString keptText = own.filePath(QStringLiteral("kept.rtf"));
    const QString keptData = QDir(getDataDirPath()).filePath(QStringLiteral("kept.txt"));
    for (const QString& path : {keptText, keptData})
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)) << path.toStdString();

    // Two of these paths resolve to the text folder itself ("/." and "/pages/..") and two to its
    // parent ("/.." and "/pages/../.."). All start with the text folder's path, so comparing the
    // beginning of the text alone would take them for files inside it.
    for (const char* named : {"/..", "/.", "/pages/../..", "/pages/.."})
        static_cast<TableData&>(add(13)->data()).RTFpath = (own.path() + QLatin1String(named)).toStdString();
    load();
    answer(kOk);
    editor.slotClearMediaItem();
    EXPECT_TRUE(inWindow().empty());
    // The materials go, but the files in both folders stay, as does the subfolder the paths passed
    // through.
    EXPECT_TRUE(QFile::exists(keptText));
    EXPECT_TRUE(QFile::exists(keptData));
    EXPECT_TRUE(own.exists(QStringLiteral("pages")));
}

} // namespace

/*
 * Drives the sending-card page through its widgets and compares what it shows, sends and writes
 * back with the card records held by the manager. A test changes a record before the page is
 * built, or before refreshResolution() on a page already open, because those are the points where
 * the record is read into the widgets. Edits travel the other way: a click on a button turns
 * widget values into frames, a signal or new record fields. Delayed steps run on a manual timer,
 * so a test decides when they happen. The player-box tests start their own hub, since the working
 * mode decides which controls are shown.
 */
#include "SendingBoardFixture.h"

#include "ConnectionMapFixture.h"
#include "MediaCrate.h"
#include "SocketLink.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

using namespace SendingBoard;

namespace {

using SendingBoardSettingTest = PageFixture;

// A resolution found in the list selects its entry; one the list lacks, such as 1920 x 1152,
// switches to the custom width and height boxes and disables the list.
TEST_F(SendingBoardSettingTest, ShowingACardFillsTheResolutionRefreshAndRotationFromItsRecord)
{
    struct Case {
        quint16 pcWidth;
        quint16 pcHeight;
        // 120, 60 and 50 appear as they are, while 75 is expected to show as "30", so a rate
        // without its own entry still leaves a definite choice.
        uchar workFreq;
        // The codes don't follow the angle: 4 is 0 degrees, 5 is 90, 3 is 180 and 6 is 270.
        uchar rotation;
        bool custom;
        QString resolution; // the list's text, or the custom boxes' "w x h"
        QString refresh;
        const char* rotationButton;
    };
    // One page goes through the rows in order, so custom mode is switched on, off, kept off and
    // switched on again. State left by the row before would show up as a failure.
    const Case cases[] = {
        {1920, 1152, 75, 5, true, "1920 x 1152", "30", "radioButton_d90"},
        {1920, 1080, 120, 4, false, "1920 x 1080 px", "120", "radioButton_d0"},
        {640, 480, 60, 6, false, "640 x 480 px", "60", "radioButton_d270"},
        {2048, 2000, 50, 3, true, "2048 x 2000", "50", "radioButton_d180"},
    };
    makePage();
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.resolution.toStdString());
        card(0).pc_screen_width = shown.pcWidth;
        card(0).pc_screen_height = shown.pcHeight;
        card(0).work_freq = shown.workFreq;
        card(0).screen_rotation = shown.rotation;
        page->refreshResolution();

        EXPECT_EQ(ui().checkCustom->isChecked(), shown.custom);
        EXPECT_EQ(ui().comboxResolution->isEnabled(), !shown.custom);
        EXPECT_EQ(ui().spinBoxWidth->isEnabled(), shown.custom);
        if (shown.custom)
            EXPECT_EQ(QString("%1 x %2").arg(ui().spinBoxWidth->value()).arg(ui().spinBoxHeight->value()),
                      shown.resolution);
        else
            EXPECT_EQ(ui().comboxResolution->currentText(), shown.resolution);
        EXPECT_EQ(ui().comboxRefreshRate->currentText(), shown.refresh);
        EXPECT_TRUE(page->findChild<QRadioButton*>(shown.rotationButton)->isChecked());
        EXPECT_EQ(ui().labelResolutionOut->text(), QString("%1x%2").arg(shown.pcWidth).arg(shown.pcHeight));
    }
    // The index is pinned as well as the text, so adding or moving an entry above this one fails
    // here.
    EXPECT_EQ(ui().comboxResolution->findText("1920 x 1080 px"), 14);
}

TEST_F(SendingBoardSettingTest, TheTableListsTheCardsAndAnUnselectedOrUnlistedRowShowsTheFirst)
{
    // This feeds the table's fifth column; the refresh rate box of the test above follows
    // work_freq, a separate field.
    card(1).pc_work_freq = 60;
    makePage();
    ASSERT_EQ(ui().tableWidget->rowCount(), 2);
    QStringList second;
    for (int column = 0; column < 6; ++column)
        second << ui().tableWidget->item(1, column)->text();
    EXPECT_EQ(second, QStringList({"3", "4", "1024", "768", "60", "3:0:0"}));
    EXPECT_EQ(ui().tableWidget->item(1, 0)->textAlignment(), int(Qt::AlignCenter));
    // Row 0 holds the card with address 0, which stands in while no row is selected.
    EXPECT_EQ(ui().spinBoxSendCardAddr->value(), 0) << "nothing selected";

    selectRow(1);
    EXPECT_EQ(ui().spinBoxSendCardAddr->value(), 3);

    // A row the manager's list no longer has.
    ui().tableWidget->setRowCount(3);
    // The table takes ownership of the item. Its "9" must not reach the address box, because the
    // page reads the manager's record and not the cell text; index 2 is past the two records, so
    // the first is shown and the table is rebuilt.
    ui().tableWidget->setItem(2, 0, new QTableWidgetItem("9"));
    selectRow(2);
    EXPECT_EQ(ui().spinBoxSendCardAddr->value(), 0);
    EXPECT_EQ(ui().tableWidget->rowCount(), 2);
}

TEST_F(SendingBoardSettingTest, ARecordShowsItsZoomPictureSwitchesScheduleAndOutputAreas)
{
    SendCardInfo& shown = card(0);
    shown.screen_width = 800;
    shown.screen_height = 400;
    shown.Zoom_Enable = 1;
    // The display size is screen size times ratio: 800 * 0.5 = 400 and 400 * 0.25 = 100. Both
    // ratios are exact in binary, so the labels show them without rounding digits.
    shown.Width_Ratio = 0.5f;
    shown.Height_Ratio = 0.25f;
    shown.screen_die_mode = 1;
    shown.Image_Path = "/pictures/none.png";
    // Off while the other switches are on, so a box wired to the wrong field would be noticed.
    shown.screen_recv_sync_enable_flag = 0;
    shown.audio_working_status = 1;
    shown.frame_ratio = 1;
    shown.AutoBrightness_Enable = 1;
    shown.AutoBrightness = 1;
    // The two arrays are read in parallel: entry 0 of each becomes the point {300, 40}.
    shown.autoBrightness_env[0] = 300;
    shown.autoBrightness_screen[0] = 40;
    shown.sub_xpos1 = 64;
    shown.sub_width1 = 640;
    shown.sub_height1 = 480;
    makePage();

    EXPECT_TRUE(ui().zoom_checkbox->isChecked());
    EXPECT_EQ(ui().scr_width_spinBox->value(), 400);
    EXPECT_EQ(ui().scr_height_spinBox->value(), 100);
    EXPECT_EQ(ui().label_scr_width_ratio->text(), "0.5");
    EXPECT_EQ(ui().label_scr_height_ratio->text(), "0.25");
    EXPECT_TRUE(ui().radioBtnImage->isChecked());
    EXPECT_TRUE(ui().btnSend->isEnabled());
    EXPECT_EQ(ui().editImageFile->text(), "/pictures/none.png");
    EXPECT_FALSE(ui().send_card_sync_enable->isChecked());
    EXPECT_TRUE(ui().checkBox_audioEnable->isChecked());
    EXPECT_TRUE(ui().send_card_intraval_frame_out->isChecked());
    EXPECT_EQ(page->autoBrightness().enable, 1);
    EXPECT_EQ(page->autoBrightness().sensorLocation, 1);
    // Stops the test here if the list has another length, as first() on an empty list is not
    // allowed.
    ASSERT_EQ(page->autoBrightness().points.size(), 16);
    EXPECT_EQ(page->autoBrightness().points.first(), (AutoBrightnessPoint{300, 40}));
    EXPECT_EQ(ui().spinBox_Net2_start_x->value(), 64);
    EXPECT_EQ(ui().spinBox_Net2_Width->value(), 640);
    EXPECT_EQ(ui().spinBox_Net2_Height->value(), 480);

    // Choosing black leaves no picture to pick or send, so both buttons must go off although the
    // record came with a picture path.
    ui().radioBtnBlack->click();
    EXPECT_FALSE(ui().btnSend->isEnabled());
    EXPECT_FALSE(ui().btnBrowse->isEnabled());
}

// The limit is the resolution sent by the PC, 1280 x 1024, and not the card's own 800 x 400
// screen.
TEST_F(SendingBoardSettingTest, AZoomRatioBeyondAnyDisplaySizeIsHeldAtTheSendingResolution)
{
    SendCardInfo& shown = card(0);
    shown.pc_screen_width = 1280;
    shown.pc_screen_height = 1024;
    shown.screen_width = 800;
    shown.screen_height = 400;
    shown.Zoom_Enable = 1;
    // 800 * 1e30 doesn't fit an int, and converting such a float is undefined in C++, so the value
    // has to be limited before the conversion. The height's 400 * 3 = 1200 fits an int and tests
    // the plain limit of 1024.
    shown.Width_Ratio = 1e30f;
    shown.Height_Ratio = 3.0f;
    makePage();

    EXPECT_EQ(ui().scr_width_spinBox->value(), 1280);
    EXPECT_EQ(ui().scr_height_spinBox->value(), 1024);
}

TEST_F(SendingBoardSettingTest, ClickingADegreePictureChecksItsButton)
{
    makePage();
    QTest::mouseClick(ui().label_d270, Qt::LeftButton);
    EXPECT_TRUE(ui().radioButton_d270->isChecked());
    QTest::mouseClick(ui().label_d180, Qt::LeftButton);
    EXPECT_TRUE(ui().radioButton_d180->isChecked());
    EXPECT_FALSE(ui().label_d180->pixmap(Qt::ReturnByValue).isNull()) << "the picture is there";
}

TEST_F(SendingBoardSettingTest, TheDisplaySizeStaysWithinTheSendingResolution)
{
    makePage();
    ui().checkCustom->setChecked(true);
    EXPECT_EQ(ui().spinBoxWidth->value(), 1024) << "taken from the list";
    // Lowers the upper limit for the display width used in the next steps from 1024 to 1000.
    ui().spinBoxWidth->setValue(1000);
    ui().zoom_checkbox->setChecked(true);
    EXPECT_EQ(ui().label_scr_width_ratio->text(), "0");
    EXPECT_TRUE(ui().scr_width_spinBox->isEnabled());

    // 1200 is over the limit, so the box settles at 1000 and the label is written from the value
    // held, not from the one entered.
    ui().scr_width_spinBox->setValue(1200);
    EXPECT_EQ(ui().scr_width_spinBox->value(), 1000);
    EXPECT_EQ(ui().label_scr_width_ratio->text(), "1000");

    // A smaller resolution from the list lowers the display size, the label keeps its text.
    ui().checkCustom->setChecked(false);
    ui().comboxResolution->setCurrentText("640 x 480 px");
    EXPECT_EQ(ui().scr_width_spinBox->value(), 640);
    EXPECT_EQ(ui().label_scr_width_ratio->text(), "1000");

    ui().zoom_checkbox->setChecked(false);
    EXPECT_FALSE(ui().scr_width_spinBox->isEnabled());
}

TEST_F(SendingBoardSettingTest, TheBrightnessMapIsTakenOnlyWhenConfirmed)
{
    card(0).AutoBrightness = 1;
    makePage();
    ASSERT_EQ(page->autoBrightness().enable, 0);
    // The map dialog is modal, so the click on btn_map doesn't return until it closes. The answer
    // is therefore queued first and runs inside the dialog's own event loop.
    const auto answerMap = [this](const char* button) {
        QTimer::singleShot(0, page.get(), [this, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // A click toggles the box, so the result depends on the state the dialog opened with.
            dialog->findChild<QCheckBox*>("checkBox_enable")->click();
            dialog->findChild<QPushButton*>(button)->click();
        });
        ui().btn_map->click();
    };

    answerMap("pushButton_cancel");
    EXPECT_EQ(page->autoBrightness().enable, 0);
    ASSERT_EQ(page->autoBrightness().points.size(), 16);
    EXPECT_EQ(page->autoBrightness().points.first(), (AutoBrightnessPoint{0, 0}));

    // The dialog must open unchecked again for this click to give 1; had the cancelled tick been
    // kept, it would switch the setting off.
    answerMap("pushButton_ok");
    EXPECT_EQ(page->autoBrightness().enable, 1);
    EXPECT_EQ(page->autoBrightness().sensorLocation, 1);
    EXPECT_EQ(page->autoBrightness().points.size(), 16);
}

// The page holds the change back until a new card search is read, then emits old and new address
// so that the connection map can rename its card from 3 to 5.
TEST_F(SendingBoardSettingTest, AnAddressChangeReachesTheMapOnceAfterTheSearch)
{
    using namespace ConnectionMap;
    RecordingHost host;
    MutilConnectCSetting map;
    map.setHost(&host);
    readXml("<MutilConnection>" + connection(1, complexCards(3, 0, 2)) + "</MutilConnection>",
            [&](QXmlStreamReader* reader) { map.loadFromXml(reader); });
    makePage();
    QObject::connect(page.get(), &SendingBoardSetting::signalChangeSendCardAddr, &map,
                     &MutilConnectCSetting::updateScreenConnectInfo);
    QSignalSpy changes(page.get(), &SendingBoardSetting::signalChangeSendCardAddr);

    selectRow(1);
    // Drops the frames sent so far, so that first() below picks the one caused by this click.
    frames.clear();
    ui().spinBoxSendCardAddr->setValue(5);
    ui().btnSetCardAddr->click();
    waitForFrames(0xA2, 1);
    const QByteArray alter = framesOf(0xA2).first();
    // The address byte still ends in the old 3; the new address 5 travels in the payload.
    EXPECT_EQ(uchar(alter.at(kAddressAt)), 0xF3);
    EXPECT_EQ(alter.mid(kPayloadAt, 1), QByteArray(1, 5));
    waitForFrames(0x80, 1);
    EXPECT_TRUE(WiteProgress::instance()->dialog()->isVisible());
    EXPECT_TRUE(changes.isEmpty()) << "not before the search is read back";

    ASSERT_TRUE(QTest::qWaitFor([&] { return deck->getSendCardList()->size() == 2; }, StandardGrid::kDeadlineMs));
    // The list is full again, but the page's own delayed step waits on the manual timer. Advancing
    // it closes the progress dialog and releases the signal.
    timer.advance(1000);
    EXPECT_FALSE(WiteProgress::instance()->dialog()->isVisible());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), QVariantList({3, 5}));
    const QString saved = xmlOf([&](QXmlStreamWriter* writer) { map.saveToXml(writer); });
    EXPECT_TRUE(saved.contains("<sendNum>5</sendNum>")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("<sendNum>3</sendNum>"));

    // A pending change is used up once reported; a later refresh must not rename the card in the
    // map a second time.
    page->refreshResolution();
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SendingBoardSettingTest, WithoutCardsNoAddressChangesAndTheRefreshWarns)
{
    makePage();
    QSignalSpy changes(page.get(), &SendingBoardSetting::signalChangeSendCardAddr);
    QList<SendCardInfo*>& listed = *deck->getSendCardList();
    // The list still holds dangling pointers after this, so it is cleared before the page gets a
    // chance to read it.
    qDeleteAll(listed); // as a search that found nothing leaves the list
    listed.clear();
    ui().spinBoxSendCardAddr->setValue(5);
    ui().btnSetCardAddr->click();
    // Without a card, the click must not even schedule a delayed step; the warning belongs to the
    // refresh below.
    EXPECT_EQ(timer.pending(), 0) << "no card: no address change, no search";

    page->refreshResolution();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.last().title, "Warning");
    EXPECT_EQ(dialogs.shown.last().text, "Send card list is empty, please search again!");
    EXPECT_TRUE(changes.isEmpty());
}

// The player-box modes have no card search, address, audio or picture here.
class PlayerBoxPage : public StandardGrid::GridFixture {
protected:
    void TearDown() override
    {
        // The page goes before the base class cleans up, the same order as in the mode loop below,
        // where it is destroyed ahead of the hub.
        page.reset();
        GridFixture::TearDown();
    }

    std::unique_ptr<SendingBoardSetting> page;
};

TEST_F(PlayerBoxPage, ThePlayerBoxModesHideTheCardControls)
{
    // WorkingSendingCard is the counter-example: the same checks run with the opposite
    // expectation, so hiding the controls in every mode would fail.
    for (WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1, WorkingSendingCard}) {
        SCOPED_TRACE(int(mode));
        startHub(mode, mode == WorkingSendingCard ? CommSerialDirect : CommNetwork);
        ManualSingleShotTimer timer;
        page = std::make_unique<SendingBoardSetting>(nullptr, &timer);
        const SendingBoardSettingForm& ui = page->form();
        const bool hidden = mode != WorkingSendingCard;
        for (QWidget* control : std::initializer_list<QWidget*>{ui.btnRefresh, ui.radioBtnBlack, ui.radioBtnImage,
                                                                ui.editImageFile, ui.btnBrowse, ui.btnSend})
            EXPECT_EQ(control->isHidden(), hidden) << control->objectName().toStdString();
        EXPECT_TRUE(ui.changeAddr_groupBox->isHidden()) << "Advanced is off";
        EXPECT_TRUE(ui.groupBox_audio->isHidden());
        ui.checkAdvanced->setChecked(true);
        // Advanced reveals the address group for a sending card, but a player box keeps it hidden
        // even then.
        EXPECT_EQ(ui.changeAddr_groupBox->isHidden(), hidden);

        ui.editImageFile->setText("/pictures/none.png");
        // In Qt, click() works on a hidden button as long as it is enabled, so the handler itself
        // has to cope with having no card.
        ui.btnSend->click();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing to send to";
        // Each round needs a fresh hub for its mode. The page is released first, while the hub and
        // the timer it was given still exist.
        page.reset();
        CentralHub::destroyInstance();
    }
}

// A player box reports its screen in the record's screen fields and takes them
// back as its screen: the page shows the box's own and "Set" sends the row's.
TEST_F(PlayerBoxPage, APlayerBoxsScreenIsShownAndSetInTheFirstRow)
{
    startHub(WorkingPlayerBox, CommNetwork);
    // What the page sends stays on this machine.
    CentralHub::instance()->getSocketLink()->setCurrectIpAddr(QStringLiteral("127.0.0.1"));
    MediaCrate* boxes = CentralHub::instance()->getMediaCrateManager();
    // The pointer is kept to read the record after "Set", which is expected to write into this
    // same object.
    auto* box = new SendCardInfo;
    box->screen_xpos = 16;
    box->screen_ypos = 8;
    box->screen_width = 320;
    box->screen_height = 160;
    boxes->setSendCardList(new QList<SendCardInfo*>{box});
    ManualSingleShotTimer timer;
    page = std::make_unique<SendingBoardSetting>(nullptr, &timer);
    const SendingBoardSettingForm& ui = page->form();
    ui.checkBox_screenSize->setChecked(true);
    const auto row = [&ui] {
        return QList<int>{ui.spinBox_Net1_start_x->value(), ui.spinBox_Net1_start_y->value(),
                          ui.spinBox_Net1_Width->value(), ui.spinBox_Net1_Height->value()};
    };
    EXPECT_EQ(row(), (QList<int>{16, 8, 320, 160})) << "the box's screen, not the defaults";
    EXPECT_TRUE(ui.widget_net2->isHidden()) << "a box drives one screen";

    // The y start is left alone, so the 8 expected below shows that "Set" takes over the whole
    // row, including values nobody edited.
    ui.spinBox_Net1_start_x->setValue(0);
    ui.spinBox_Net1_Width->setValue(640);
    ui.spinBox_Net1_Height->setValue(256);
    ui.btnSet->click();
    EXPECT_EQ((QList<int>{box->screen_xpos, box->screen_ypos, box->screen_width, box->screen_height}),
              (QList<int>{0, 8, 640, 256}));
}

} // namespace

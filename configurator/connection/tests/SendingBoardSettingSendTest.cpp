/*
 * Operates the sending-card page through its widgets and checks the card records, the dialogs
 * shown and the frames that reach the simulated cards. There are three ways out: the Set button
 * sends the selected card's block, sendParameterToCards checks the output areas and then serves
 * the listed cards, and the Send button transfers a picture. Records and dialogs can be read right
 * after the call, but frames travel over the pty pair and have to be waited for. Tests clear the
 * recorded frames just before the action so that earlier traffic isn't counted.
 */
#include "SendingBoardFixture.h"

#include "ConnectionMapFixture.h"

#include <QImage>
#include <QStandardPaths>

using namespace SendingBoard;

namespace {

using SendingBoardSendTest = PageFixture;

// These texts are compared letter for letter with the dialogs, trailing space included. A height
// of exactly 512 falls under the first one, as the 2049 x 512 case shows.
const QString kTooWideLow =
    "The width can't wider than 2048 when height less than 512,do you continue to send data? ";
const QString kTooWideHigh =
    "The width can't wider than 1024 when height greater than 512,do you continue to send data? ";
const QString kTooMuchLoad =
    "The current load is greater than 650,000 points, please check Interval Frame Output in send card interface.";

TEST_F(SendingBoardSendTest, SetSendsTheSelectedCardsBlockWithThePagesSettings)
{
    // Set on the record only and never through the page, to show that Set carries these values
    // along with the page's own. 65000 doesn't fit a signed 16-bit number, so it also shows that
    // the field is read as unsigned.
    card(1).AutoBrightness_Enable = 1;
    card(1).AutoBrightness = 1;
    card(1).autoBrightness_env[0] = 300;
    card(1).autoBrightness_screen[0] = 40;
    card(1).autoBrightness_env[15] = 65000;
    makePage();
    selectRow(1);
    // Cleared after the selection, so the one 0x82 frame expected below belongs to the Set click.
    frames.clear();
    ui().checkCustom->setChecked(true);
    ui().spinBoxWidth->setValue(1920);
    ui().spinBoxHeight->setValue(1152);
    ui().comboxRefreshRate->setCurrentText("120");
    ui().radioButton_d90->setChecked(true);
    ui().zoom_checkbox->setChecked(true);
    ui().scr_width_spinBox->setValue(960);
    // One below the least height that counts: 63 is sent as a ratio of 0, while the width of 960
    // goes out unchanged.
    ui().scr_height_spinBox->setValue(63);
    ui().send_card_sync_enable->setChecked(true);
    ui().send_card_intraval_frame_out->setChecked(true);
    ui().spinBox_Net2_start_x->setValue(1024);
    ui().spinBox_Net2_Width->setValue(896);
    ui().btnSet->click();

    waitForFrames(0x82, 1);
    ASSERT_EQ(framesOf(0x82).size(), 1);
    const QByteArray frame = framesOf(0x82).first();
    EXPECT_EQ(frame.size(), 116);
    // The address byte is 0xF0 plus the card's address, so card 3 gives 0xF3.
    EXPECT_EQ(uchar(frame.at(kAddressAt)), 0xF3);
    const SendCardParameterBlock block = blockOf(frame);
    EXPECT_EQ(block.pc_screen_width, 1920);
    EXPECT_EQ(block.pc_screen_height, 1152);
    EXPECT_EQ(block.pc_work_freq, 120);
    EXPECT_EQ(block.work_freq, 120);
    EXPECT_EQ(block.screen_width, 0);
    EXPECT_EQ(block.screen_rotation, 5);
    EXPECT_EQ(block.Zoom_Enable, 1);
    EXPECT_EQ(block.Width_Ratio, 960.0f);
    EXPECT_EQ(block.Height_Ratio, 0.0f) << "below 64";
    EXPECT_EQ(block.screen_recv_sync_enable_flag, 0) << "off under interval-frame output";
    EXPECT_EQ(block.frame_ratio, 1);
    EXPECT_EQ(block.sub_xpos1, 1024);
    EXPECT_EQ(block.sub_width1, 896);
    EXPECT_EQ(block.sub_width0, 32) << "the record's 0 at the box's least";
    EXPECT_EQ(block.AutoBrightness_Enable, 1);
    EXPECT_EQ(block.AutoBrightness, 1);
    EXPECT_EQ(block.autoBrightness_env[0], 300);
    EXPECT_EQ(block.autoBrightness_screen[0], 40);
    EXPECT_EQ(block.autoBrightness_env[15], 65000);
    EXPECT_EQ(card(0).pc_screen_width, 1024) << "the other card is untouched";
}

TEST_F(SendingBoardSendTest, ZoomOffSendsRatiosOfOne)
{
    makePage();
    ui().zoom_checkbox->setChecked(true);
    // 63 makes the ratio 0 first, so the 1 expected after switching zoom off can't be a leftover.
    ui().scr_width_spinBox->setValue(63);
    ui().btnSet->click();
    EXPECT_EQ(card(0).Width_Ratio, 0.0f);

    ui().zoom_checkbox->setChecked(false);
    ui().btnSet->click();
    EXPECT_EQ(card(0).Zoom_Enable, 0);
    EXPECT_EQ(card(0).Width_Ratio, 1.0f);
    EXPECT_EQ(card(0).Height_Ratio, 1.0f);
}

TEST_F(SendingBoardSendTest, AfterAnAppliedMapEveryCardGetsTheSharedSettings)
{
    using namespace ConnectionMap;
    // The panel's part of an apply: the receiving cards reach the active manager.
    class DeckHost : public RecordingHost {
    public:
        // Without this override the loaded map's receiving cards would not reach the deck, and
        // sendParameterToCards refuses to send without positions.
        void updateUnitBoxList(QList<RecvCardPosInoListInSend> list) override
        {
            CentralHub::instance()->getTransmitterDeck()->addUnitBoxInfoList(list);
        }
    } host;
    // Declared after the host, so the map is destroyed first and its host pointer stays valid
    // throughout.
    MutilConnectCSetting map;
    map.setHost(&host);
    readXml("<MutilConnection>" + connection(1, complexCards(0, 0, 2)) + "</MutilConnection>",
            [&](QXmlStreamReader* reader) { map.loadFromXml(reader); });
    ASSERT_FALSE(deck->getSendCardPortMapShipList().isEmpty());

    makePage();
    frames.clear();
    ui().radioButton_d270->setChecked(true);
    ui().send_card_sync_enable->setChecked(true);
    ui().send_card_intraval_frame_out->setChecked(true);
    EXPECT_TRUE(page->sendParameterToCards());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    waitForFrames(0x82, 2);
    QList<int> addresses;
    for (const QByteArray& frame : framesOf(0x82)) {
        addresses << uchar(frame.at(kAddressAt));
        const SendCardParameterBlock block = blockOf(frame);
        // Here both flags go out as 1, whereas the Set button turns sync off when interval-frame
        // output is on.
        EXPECT_EQ(block.screen_recv_sync_enable_flag, 1);
        EXPECT_EQ(block.frame_ratio, 1);
        // The 270-degree choice made above is not among the shared settings, so the rotation stays
        // at 0.
        EXPECT_EQ(block.screen_rotation, 0);
        EXPECT_EQ(block.pc_screen_width, 1024) << "the cards' own, as shown";
    }
    // Both cards are served, in list order: address 0 as 0xF0 and address 3 as 0xF3.
    EXPECT_EQ(addresses, QList<int>({0xF0, 0xF3}));
}

TEST_F(SendingBoardSendTest, WithoutPositionsOrCardsNothingIsSent)
{
    makePage();
    EXPECT_FALSE(page->sendParameterToCards()) << "no receiving-card positions";
    mapPorts({});
    QList<SendCardInfo*>& listed = *deck->getSendCardList();
    // The list holds plain pointers, so the cards are deleted and the list emptied together;
    // otherwise the page would meet dangling entries.
    qDeleteAll(listed);
    listed.clear();
    EXPECT_FALSE(page->sendParameterToCards()) << "no cards";
    // With no card selected the click has to pass quietly, without a dialog.
    ui().btnSet->click();
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SendingBoardSendTest, TheOutputAreasAreCheckedOnTheFirstCard)
{
    struct Case {
        const char* name;
        QList<SendCardPortShip> ports;
        QSize area0;
        QSize area1;
        bool intervalFrame;
        QList<int> answers; // to the width question: 0 "Yes", 1 "No", -1 closed
        bool sent;
        QStringList texts; // of the boxes shown, in order
    };
    // Port 1 starts at x 1024. That value in sub_xpos1 later proves that the map was written into
    // the card's record.
    const QList<SendCardPortShip> bothPorts = {port(0, 0, {0, 0}), port(0, 1, {1024, 0})};
    // The load is the largest width times the largest height: 800 x 600 with 1000 x 400 counts as
    // 1000 x 600 = 600,000 and passes, although the areas add up to 880,000. 2049 x 512 is
    // 1,049,088, too much unless interval-frame output is on. The width is judged for each area,
    // and when both limits are passed only the low-height question appears. A "Yes" there doesn't
    // skip the load check, so the second case still isn't sent.
    const QList<Case> cases = {
        {"two 1024 x 512 areas", bothPorts, {1024, 512}, {1024, 512}, false, {}, true, {}},
        {"2049 wide, no interval frame", bothPorts, {2049, 512}, {100, 100}, false, {0}, false,
         {kTooWideLow, kTooMuchLoad}},
        {"2049 wide, interval frame", bothPorts, {2049, 512}, {100, 100}, true, {0}, true, {kTooWideLow}},
        {"both limits passed", bothPorts, {1025, 513}, {2049, 100}, true, {0}, true, {kTooWideLow}},
        {"1025 x 513 alone", bothPorts, {1025, 513}, {100, 100}, true, {0}, true, {kTooWideHigh}},
        {"largest width by largest height", bothPorts, {800, 600}, {1000, 400}, false, {}, true, {}},
        {"answered no", bothPorts, {2049, 512}, {100, 100}, true, {1}, false, {kTooWideLow}},
        {"question closed", bothPorts, {2049, 512}, {100, 100}, true, {-1}, false, {kTooWideLow}},
        {"no entry for the first card", {port(3, 0, {0, 0})}, {4000, 4000}, {4000, 4000}, false, {}, true, {}},
    };
    makePage();
    for (const Case& checked : cases) {
        SCOPED_TRACE(checked.name);
        mapPorts(checked.ports);
        card(0).sub_width0 = quint16(checked.area0.width());
        card(0).sub_height0 = quint16(checked.area0.height());
        card(0).sub_width1 = quint16(checked.area1.width());
        card(0).sub_height1 = quint16(checked.area1.height());
        // Reset for each case, so that a 1024 found at the end was written by this case and not by
        // an earlier one.
        card(0).sub_xpos1 = 0;
        ui().send_card_intraval_frame_out->setChecked(checked.intervalFrame);
        dialogs.shown.clear();
        // A fresh queue keeps an answer that one case left unused from reaching the next.
        dialogs.choiceAnswers = QQueue<int>();
        for (int answer : checked.answers)
            dialogs.choiceAnswers.enqueue(answer);

        EXPECT_EQ(page->sendParameterToCards(), checked.sent);
        QStringList texts;
        for (const dialogs::RecordingDialogs::Shown& box : dialogs.shown)
            texts << box.text;
        EXPECT_EQ(texts, checked.texts);
        if (!checked.answers.isEmpty()) {
            EXPECT_EQ(dialogs.shown.first().title, "WARAING");
            EXPECT_EQ(dialogs.shown.first().buttons, QStringList({"Yes", "No"}));
        }
        if (checked.texts.contains(kTooMuchLoad)) {
            EXPECT_EQ(dialogs.shown.last().title, "Warning");
        }
        // The positions are stored even if the operator then refuses. With an entry for card 3
        // only, the first card keeps its 0 and its 4000 x 4000 areas go unchecked.
        EXPECT_EQ(card(0).sub_xpos1, checked.ports.first().sendNum == 0 ? 1024 : 0) << "written before asking";
    }
}

TEST_F(SendingBoardSendTest, OnePortMappedGivesBothAreasItsPlace)
{
    makePage();
    // Of two entries for the same port the last one counts.
    mapPorts({port(0, 1, {7, 7}, {64, 64}), port(0, 1, {300, 40}, {500, 200})});
    // Differs from the map's 500 x 200, so the checks can tell the record's size from the map's.
    card(0).sub_width1 = 600;
    card(0).sub_height1 = 100;
    EXPECT_TRUE(page->sendParameterToCards());
    EXPECT_EQ(QPoint(card(0).sub_xpos0, card(0).sub_ypos0), QPoint(300, 40));
    EXPECT_EQ(QPoint(card(0).sub_xpos1, card(0).sub_ypos1), QPoint(300, 40));
    EXPECT_EQ(QSize(card(0).sub_width0, card(0).sub_height0), QSize(500, 200)) << "port 1's size from the map";

    // Both rows now show port 1's place and its size from the record. Row one therefore reads 600
    // wide, not the 500 just written to the first area.
    ui().checkBox_screenSize->setChecked(true);
    EXPECT_EQ(ui().spinBox_Net1_start_x->value(), 300);
    EXPECT_EQ(ui().spinBox_Net1_Width->value(), 600) << "the record's port-1 size";
    EXPECT_EQ(ui().spinBox_Net2_start_y->value(), 40);
    EXPECT_EQ(ui().spinBox_Net2_Height->value(), 100);
}

TEST_F(SendingBoardSendTest, TheScreenAreaRowsFollowThePortMap)
{
    makePage();
    const auto rows = [this] {
        QList<int> values;
        for (QSpinBox* box : {ui().spinBox_Net1_start_x, ui().spinBox_Net1_start_y, ui().spinBox_Net1_Width,
                              ui().spinBox_Net1_Height, ui().spinBox_Net2_start_x, ui().spinBox_Net2_start_y,
                              ui().spinBox_Net2_Width, ui().spinBox_Net2_Height})
            values << box->value();
        return values;
    };
    // 77 is a marker that the refresh has to overwrite with the defaults.
    for (QSpinBox* box : {ui().spinBox_Net1_start_x, ui().spinBox_Net2_start_y, ui().spinBox_Net2_Width})
        box->setValue(77);
    page->refreshScreenArea();
    EXPECT_EQ(rows(), QList<int>({0, 0, 1024, 512, 0, 0, 1024, 512})) << "no positions";

    // The port map below gives only the places; the sizes expected in the rows come from these
    // record fields.
    card(1).sub_width0 = 640;
    card(1).sub_height0 = 480;
    card(1).sub_width1 = 320;
    card(1).sub_height1 = 240;
    mapPorts({port(3, 0, {10, 20}), port(3, 1, {650, 20})});
    selectRow(1);
    EXPECT_EQ(rows(), QList<int>({10, 20, 640, 480, 650, 20, 320, 240}));

    selectRow(0);
    EXPECT_EQ(rows(), QList<int>({0, 0, 1024, 512, 0, 0, 1024, 512})) << "no entry for card 0";
}

TEST_F(SendingBoardSendTest, SendSendsTheChosenPictureAsHeaderThenBlocks)
{
    makePage();
    // click() does nothing on a disabled button, so it is enabled first to reach the check for a
    // missing file.
    ui().btnSend->setEnabled(true);
    ui().btnSend->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().title, "WARAING");
    EXPECT_EQ(dialogs.shown.first().text, "Image File is null!");
    EXPECT_EQ(dialogs.shown.first().buttons, QStringList({"Ok"}));

    const QString picture = documents.filePath("none.png");
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    // click() and not setChecked(), because only a click emits clicked().
    ui().radioBtnImage->click();
    // Queued before the click, since the file dialog is answered while the click is still being
    // handled.
    dialogs.fileAnswers.enqueue(picture);
    ui().btnBrowse->click();
    EXPECT_EQ(dialogs.shown.last().title, "Select Image");
    EXPECT_EQ(dialogs.shown.last().filter, "Image Files (*.jpeg *.jpg *.bmp *.png)");
    EXPECT_EQ(dialogs.shown.last().text, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(ui().editImageFile->text(), picture);

    // The card's size decides the amount sent, not the picture's: 20 x 10 x 3 bytes would fit into
    // a single block.
    card(0).screen_width = 64;
    card(0).screen_height = 32; // 64 x 32 x 3 bytes: six full 1024-byte blocks and an empty last one
    frames.clear();
    ui().btnSend->click();
    waitForFrames(0x8A, 7);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(uchar(frames.first().at(kCommandAt)), 0x89);
    QList<int> blocks;
    // The block number takes the first two payload bytes, low byte first, so block 6 arrives as 6,
    // 0.
    for (const QByteArray& block : framesOf(0x8A))
        blocks << (uchar(block.at(kPayloadAt)) | uchar(block.at(kPayloadAt + 1)) << 8);
    EXPECT_EQ(blocks, QList<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(framesOf(0x89).size(), 1);
}

} // namespace

#include "AcceptorSettingPanel.h"
#include "HubOnVethFixture.h"
#include "NetnsScope.h"
#include "RefreshChoice.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "WaitUntil.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

const int kFlowDeadlineMs = hangDeadlineMs();

// The panel on the hub in working mode 2, the hub's transport in one network
// namespace and a player box in another.
class PanelSendOnTheWire : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(startHub(WorkingPlayerBox));

        SimulatedPlayerBox::Identity identity;
        identity.address = bed->peerAddress();
        {
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            box = std::make_unique<SimulatedPlayerBox>(identity);
        }
        ASSERT_TRUE(box->isListening());
        CentralHub::instance()->getSocketLink()->setCurrectIpAddr(identity.address.toString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasConnection(); }, kFlowDeadlineMs));
    }

    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        HubOnVethFixture::TearDown();
    }

    QList<int> commandsHeard() const
    {
        QList<int> commands;
        for (const QByteArray& frame : box->tcpFrames)
            commands << uchar(frame[8]);
        return commands;
    }

    std::unique_ptr<SimulatedPlayerBox> box;
};

TEST_F(PanelSendOnTheWire, SendToHwBringsTheBoxTheParameterSequence)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    // Choosing the settings may talk to the box too: the send's frames come last.
    ASSERT_TRUE(chooseRefresh(panel, false));

    panel.sendParameter();

    // Colour temperature, RGB places, the parameter block, sizes and places, apply.
    const QList<int> expected{0x88, 0x87, 0x8C, 0x8D, 0x8E};
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandsHeard().endsWith(expected.last()); }, kFlowDeadlineMs))
        << "frames heard: " << commandsHeard().size();
    const QList<int> heard = commandsHeard();
    EXPECT_EQ(heard.mid(heard.size() - expected.size()), expected);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(panel.lastSendKind(), 1);
}

// With the sending-board page built the slider reports on release: the box hears
// the brightness then, addressed by screen.
TEST_F(PanelSendOnTheWire, ReleasingTheBrightnessSliderBringsTheBoxTheBrightnessByScreen)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    panel.initSendingBoardSetting();
    QScrollBar* slider = panel.form().pScrollBar_Luminance;
    slider->setSliderDown(true);
    slider->setSliderPosition(120);
    slider->setSliderDown(false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return commandsHeard().contains(0x91); }, kFlowDeadlineMs));
    const QByteArray& frame = box->tcpFrames.at(commandsHeard().indexOf(0x91));
    EXPECT_EQ(frame.mid(9, frame.size() - 11), QByteArray::fromHex("0078")) << "screen 0, brightness 120";
}

} // namespace

/*
 * Checks, byte by byte, the settings frames that MediaCrate builds for a player box and the route
 * they take. SettingsBench ties a crate to a recording link, so a test makes one call and then
 * reads back the frames, selectors, start positions and unicasts. The frames share a layout: nine
 * header bytes, a payload that opens with the setting's code, and a two-byte checksum. A link must
 * be set before the call, or nothing goes out.
 */
#include "MediaCrate.h"

#include "BoxReplies.h"
#include "ByteList.h"
#include "Crc16.h"
#include "IClock.h"
#include "RecordingLink.h"
#include "SystemClock.h"
#include "WorkingMode.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <ctime>

namespace {

struct SettingsBench {
    explicit SettingsBench(IClock& clock = SystemClock::instance())
        : crate(clock)
    {
        crate.setupCommunicationInterface(&link);
    }

    const QByteArray& onlyFrame() const
    {
        // gtest's ASSERT macros return without a value and do not fit here, so a wrong count is
        // only recorded and at(0) needs at least one frame. The reference holds as long as the
        // bench lives and no further frame is recorded.
        EXPECT_EQ(link.frames.size(), 1);
        return link.frames.at(0);
    }

    MediaCrate crate;
    RecordingLink link;
    QSignalSpy starts{&crate, &MediaCrate::signalSendPagea};
};

// Header and checksum of a settings frame of the given length.
void expectSettingsFrame(const QByteArray& frame, int length)
{
    ASSERT_EQ(frame.size(), length);
    EXPECT_EQ(frame.left(9), bytes({0xAA, 0x88, length, 0, 0xFF, 0xFF, 0, 0, 0xF1}));
    const auto* data = reinterpret_cast<const uint8_t*>(frame.constData());
    // The checksum covers everything before itself and is stored low byte first: in a frame of 121
    // bytes it spans bytes 0 to 118 and sits in 119 and 120.
    EXPECT_EQ(data[length - 2] | data[length - 1] << 8, Crc16::GetCRC(data, size_t(length - 2)));
}

} // namespace

TEST(MediaCrateBoxSettings, AddressSetsGoByUdpAtOnceAndTheOthersAsTheirOwnBatch)
{
    // Address sets expect selector 1 with no start position and no signal; the rest expect
    // selector 0, a batch from position 0 and one signal. The last row casts a bare 9 to the enum,
    // which takes the batch route too.
    const struct {
        PlayerBoxClusterSetting setting;
        uchar selector;
        QList<int> startPositions;
        int starts;
    } cases[] = {
        {ClusterAddresses, 1, {}, 0},       {ClusterAddresses2, 1, {}, 0}, {ClusterNames, 0, {0}, 1},
        {ClusterScreenName, 0, {0}, 1},     {ClusterPassword, 0, {0}, 1},  {ClusterNoData, 0, {0}, 1},
        {ClusterFtpState, 0, {0}, 1},       {PlayerBoxClusterSetting(9), 0, {0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.setting));
        SettingsBench bench;
        PlayerBoxInfo info;
        info.Pmac_addr = QStringLiteral("BOX-7");

        bench.crate.setPlayerBoxCluster(c.setting, info);

        const QByteArray& frame = bench.onlyFrame();
        expectSettingsFrame(frame, 121);
        EXPECT_EQ(uchar(frame[9]), uchar(c.setting));
        EXPECT_EQ(bench.link.selectors.at(0), c.selector);
        EXPECT_EQ(bench.link.startPositions, c.startPositions);
        EXPECT_EQ(bench.starts.count(), c.starts);
    }
}

TEST(MediaCrateBoxSettings, FieldsSitWhereTheBoxReadsThemAndUnsetBytesStayZero)
{
    PlayerBoxInfo info;
    info.PplayerName = QStringLiteral("abc");
    // Five characters more than the 20-byte field holds, so the expected bytes show the cut; a
    // text that fills its field gets no closing zero.
    info.PscreenName = QString(25, QLatin1Char('s'));
    info.Ppassword = QStringLiteral("secret");
    info.Pmac_addr = QStringLiteral("ID");
    const uint8_t ip[4] = {192, 168, 1, 20};
    std::copy(ip, ip + 4, info.Pip_addr);
    info.Pnet_mask[0] = 255;
    info.ipAddr2[3] = 9;
    // Field widths fix the offsets: in the names frame abc and 17 zeros fill 20 bytes before the
    // screen name starts. In both address frames the identifier follows 12 bytes of addresses.
    const struct {
        PlayerBoxClusterSetting setting;
        QByteArray fields; // payload bytes from 1 on; the rest must be zero
    } cases[] = {
        {ClusterNames, bytes({'a', 'b', 'c', 0}) + QByteArray(16, 0) + QByteArray(20, 's')},
        {ClusterScreenName, QByteArray(20, 's')},
        {ClusterPassword, QByteArray("secret") + bytes({0})},
        {ClusterAddresses, bytes({192, 168, 1, 20, 0, 0, 0, 0, 255, 0, 0, 0, 'I', 'D', 0})},
        {ClusterAddresses2, bytes({0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 'I', 'D', 0})},
        {ClusterFtpState, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.setting));
        SettingsBench bench;

        bench.crate.setPlayerBoxCluster(c.setting, info);

        const QByteArray payload = bench.onlyFrame().mid(10, 109);
        EXPECT_EQ(payload.left(c.fields.size()), c.fields);
        EXPECT_EQ(payload.mid(c.fields.size()), QByteArray(109 - c.fields.size(), 0));
    }
}

// Widths count encoded bytes, not characters. Three characters become six bytes, so 14 zeros fill
// up the name field; eleven two-byte characters make 22 bytes and lose the last one to fit 20.
TEST(MediaCrateBoxSettings, TextsGoInTheDevicesCodePageCutAtTheFieldsWidthInBytes)
{
    SettingsBench bench;
    PlayerBoxInfo info;
    info.PplayerName = QStringLiteral("显示屏");
    info.PscreenName = QString(11, QChar(0x5C4F)); // 22 bytes in the code page

    bench.crate.setPlayerBoxCluster(ClusterNames, info);

    QByteArray screen;
    for (int i = 0; i < 10; ++i)
        screen += bytes({0xC6, 0xC1});
    EXPECT_EQ(bench.onlyFrame().mid(10, 40),
              bytes({0xCF, 0xD4, 0xCA, 0xBE, 0xC6, 0xC1, 0}) + QByteArray(13, 0) + screen);
}

// The destination comes from the found box whose identifier equals the one in the settings: its
// ipType picks the answered address at 0 and the second address at 1. That address must be a
// single other machine on the local networks, otherwise the call returns false, reports a message
// and sends nothing.
TEST(MediaCrateBoxSettings, WirelessSettingsGoToTheBoxAloneOrNowhere)
{
    // The frame carries the second address the dialog sets; the box is reached where it answered.
    PlayerBoxInfo info;
    info.netText0 = QString(22, QLatin1Char('a'));
    info.netText1 = QString(18, QLatin1Char('b'));
    info.netText2 = QStringLiteral("c");
    info.netText3 = QString(15, QLatin1Char('d'));
    info.netFlag0 = 0x101;
    info.netFlag1 = 2;
    info.netFlag4 = 4;
    info.netFlag5 = 5;
    info.Pmac_addr = QStringLiteral("ID");
    // Set to 1 in every case, yet the first case goes to the answered address: the found box's own
    // ipType chooses the destination, not this one.
    info.ipType = 1;
    const uint8_t newSecond[4] = {172, 16, 0, 9};
    std::copy(newSecond, newSecond + 4, info.ipAddr2);
    // Text fields of 20, 15, 20 and 15 bytes cut the 22 a's and 18 b's, and netFlag0 of 0x101
    // keeps only its low byte, 1. The parts add up to the whole payload: 1 + 20 + 15 + 20 + 15 + 4
    // + 4 + 8 + 23 = 110.
    const QByteArray expected = bytes({7}) + QByteArray(20, 'a') + QByteArray(15, 'b') + bytes({'c', 0})
                                + QByteArray(18, 0) + QByteArray(15, 'd') + bytes({1, 2, 4, 5}) + bytes({172, 16, 0, 9})
                                + QByteArray(8, 0) + bytes({'I', 'D', 0}) + QByteArray(20, 0);
    const std::array<uint8_t, 4> local{192, 168, 1, 30};
    const std::array<uint8_t, 4> other{10, 0, 0, 7};
    const std::array<uint8_t, 4> remote{172, 16, 0, 9};
    const QString kCurrentBox = QStringLiteral("current box");
    const struct {
        const char* name;
        QString foundId;
        int foundIpType;
        std::array<uint8_t, 4> answered, second;
        int unicastResult;
        QString sentTo; // a host alone, kCurrentBox through the transport (W1 mode), empty: nowhere
        int workingMode = 0;
    } cases[] = {
        {"answered address", "ID", 0, local, remote, 0, "192.168.1.30"},
        {"its second address", "ID", 1, remote, other, 0, "10.0.0.7"},
        {"box not on our networks", "ID", 0, remote, local, 0, {}},
        {"box answering from loopback", "ID", 0, {127, 0, 0, 1}, local, 0, {}},
        {"box answering from our own address", "ID", 0, {192, 168, 1, 1}, local, 0, {}},
        {"box naming the network's broadcast address", "ID", 0, {192, 168, 1, 255}, local, 0, {}},
        {"box naming the network's own address", "ID", 0, {192, 168, 1, 0}, local, 0, {}},
        {"box whose second address is a broadcast address", "ID", 1, remote, {10, 255, 255, 255}, 0, {}},
        {"box naming a multicast address", "ID", 0, {224, 0, 0, 1}, local, 0, {}},
        {"box not found", "OTHER", 0, local, local, 0, {}},
        {"unicast fails", "ID", 0, local, local, -1, {}},
        {"W1 mode: the transport's current box", "ID", 0, local, remote, 0, kCurrentBox, WorkingPlayerBoxW1},
        {"W1 mode, box not found", "OTHER", 0, local, local, 0, {}, WorkingPlayerBoxW1},
        {"W1 mode, box answering from loopback", "ID", 0, {127, 0, 0, 1}, local, 0, {}, WorkingPlayerBoxW1},
        {"W1 mode, box answering from our own address", "ID", 0, {192, 168, 1, 1}, local, 0, {},
         WorkingPlayerBoxW1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsBench bench;
        bench.crate.setCurrWorkingMode(c.workingMode);
        bench.crate.setLocalNetworks(testNetworks());
        auto* found = new SendCardInfo;
        found->playerBox.Pmac_addr = c.foundId;
        found->playerBox.ipType = c.foundIpType;
        std::copy(c.answered.begin(), c.answered.end(), found->netBytes);
        std::copy(c.second.begin(), c.second.end(), found->playerBox.ipAddr2);
        bench.crate.setSendCardList(new QList<SendCardInfo*>{found});
        bench.link.unicastResult = c.unicastResult;

        QSignalSpy information(&bench.crate, &MediaCrate::signalInformation);
        const bool sent = bench.crate.setPlayerBoxCluster(ClusterWireless, info);

        EXPECT_EQ(bench.starts.count(), 0);
        EXPECT_TRUE(bench.link.startPositions.isEmpty());
        QByteArray frame;
        if (c.sentTo.isEmpty()) {
            EXPECT_FALSE(sent);
            EXPECT_EQ(bench.link.unicasts.size(), c.unicastResult < 0 ? 1 : 0) << "tried alone";
            EXPECT_TRUE(bench.link.frames.isEmpty()) << "never broadcast";
            ASSERT_EQ(information.size(), 1);
            EXPECT_EQ(information.at(0).at(1).toString(),
                      QStringLiteral("The WiFi settings could not be sent to the player box, nothing was sent!"));
            continue;
        }
        EXPECT_TRUE(sent);
        EXPECT_TRUE(information.isEmpty());
        if (c.sentTo == kCurrentBox) {
            // In W1 mode the frame takes the transport with selector 1 instead of a unicast,
            // though the box must still be found and its address accepted.
            EXPECT_TRUE(bench.link.unicasts.isEmpty());
            ASSERT_EQ(bench.link.frames.size(), 1);
            EXPECT_EQ(bench.link.selectors.at(0), 1);
            frame = bench.link.frames.at(0);
        } else {
            EXPECT_TRUE(bench.link.frames.isEmpty());
            ASSERT_EQ(bench.link.unicasts.size(), 1);
            EXPECT_EQ(bench.link.unicasts.at(0).first, c.sentTo);
            frame = bench.link.unicasts.at(0).second;
        }
        expectSettingsFrame(frame, 121);
        EXPECT_EQ(frame.mid(9, 110), expected);
    }
}

TEST(MediaCrateBoxSettings, TheTransferStateCarriesTheLocalTimeReadOnce)
{
    // Eight hours ahead of UTC, so local time and UTC differ in the frame.
    const QByteArray savedZone = qgetenv("TZ");
    // POSIX counts the offset as what is added to local time to reach UTC, so -8 means eight hours
    // ahead.
    qputenv("TZ", "CST-8");
    tzset();
    struct CountingClock : IClock {
        int64_t tickMs() const override { return 0; }
        int64_t calendarSeconds() const override
        {
            ++reads;
            return QDateTime(QDate(2030, 2, 1), QTime(0, 5, 9), Qt::UTC).toSecsSinceEpoch();
        }
        mutable int reads = 0;
    } clock;
    SettingsBench bench(clock);

    bench.crate.setPlayerBoxFtpState(0x102);

    // Restored before any check runs, so that no outcome leaves the zone changed for later tests.
    // A null value means TZ was unset, which differs from set but empty.
    if (savedZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedZone);
    tzset();
    const QByteArray& frame = bench.onlyFrame();
    expectSettingsFrame(frame, 31);
    // 0x102 keeps its low byte 2. 00:05:09 UTC becomes 8:05:09 local, and the year 2030 is 0x07EE,
    // low byte first. Nine bytes plus 11 zeros fill the 20 between header and checksum.
    EXPECT_EQ(frame.mid(9, 20), bytes({5, 2, 0xEE, 0x07, 2, 1, 8, 5, 9}) + QByteArray(11, 0));
    // A second read could fall into the next second and mix two times in one frame.
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(bench.link.startPositions, QList<int>{0});
    EXPECT_EQ(bench.starts.count(), 1);
}

TEST(MediaCrateBoxSettings, NothingIsSentWithoutATransport)
{
    MediaCrate crate;
    QSignalSpy starts(&crate, &MediaCrate::signalSendPagea);

    crate.setPlayerBoxCluster(ClusterNames, PlayerBoxInfo{});
    crate.setPlayerBoxFtpState(1);

    EXPECT_EQ(starts.count(), 0);
}

/*
 * Checks how AdapterDirectory joins two lists, the interface table and the capture devices, into
 * the valid adapters and their lookups. Both fakes share one FakeSystem, so a test changes that
 * object and then calls the directory again to see the effect. The fixture does not enumerate, so
 * a test that needs valid adapters calls enumerate() first.
 */
#include "AdapterDirectory.h"
#include "FakeAdapters.h"

#include <gtest/gtest.h>

namespace {

// Bits per second: veth0 at this speed is valid, slow0 at a tenth of it is not.
constexpr qint64 kFast = 100000000;

class AdapterDirectoryTest : public ::testing::Test {
protected:
    AdapterDirectoryTest()
        : system(std::make_shared<FakeSystem>())
        , directory(std::make_unique<FakeInterfaceTable>(system), std::make_unique<FakeCaptureDeviceList>(system))
    {
        NetIfRecord loopback;
        loopback.name = "lo";
        loopback.type = NetIfRecord::TypeLoopback;
        loopback.addressLength = 6;
        loopback.operStatus = NetIfRecord::OperOperational;
        // The table lists eth0 before veth0 and the capture devices list them the other way round,
        // which shows whose order the valid adapters follow. "any" has no interface at all.
        system->interfaces = {loopback,
                              ethernet("eth0", 1, kGigabit),
                              ethernet("veth0", 2, kFast),
                              ethernet("slow0", 3, 10000000),
                              ethernet("down0", 4, kGigabit, NetIfRecord::OperNonOperational)};
        system->devices = {{"any", "Pseudo-device"}, {"lo", ""},        {"veth0", "veth"},
                           {"eth0", "wired"},        {"slow0", "slow"}, {"down0", "down"}};
    }

    // Declared before directory, because members are initialised in this order and the directory's
    // fakes are built from it.
    std::shared_ptr<FakeSystem> system;
    AdapterDirectory directory;
};

TEST_F(AdapterDirectoryTest, ValidAdaptersAreFastUpEthernetInterfacesInCaptureOrder)
{
    ASSERT_EQ(directory.enumerate(), 0);
    EXPECT_EQ(directory.deviceCount(), 6);
    EXPECT_EQ(directory.interfaceCount(), 5);
    ASSERT_EQ(directory.validCount(), 2);
    EXPECT_EQ(directory.captureIndex(0), 2);
    EXPECT_EQ(directory.captureIndex(1), 3);
    EXPECT_EQ(directory.deviceText(2), QStringLiteral("2. veth0 (veth)\n"));
    EXPECT_EQ(directory.deviceText(1), QStringLiteral("1. lo ()\n"));
    EXPECT_EQ(directory.deviceName(3), QStringLiteral("eth0"));
    // This 0 is not eth0's valid position, which is 1.
    EXPECT_EQ(directory.matchMac("02:00:00:00:00:01"), 0);
    EXPECT_EQ(directory.matchMac("02:00:00:00:00:03"), -1);
}

TEST_F(AdapterDirectoryTest, NoCaptureDeviceGivesMinusTwo)
{
    system->devices.clear();
    EXPECT_EQ(directory.enumerate(), -2);
    EXPECT_EQ(directory.deviceCount(), 0);
    // An unreadable list and an empty one both make enumerate() return -2; only deviceCount()
    // tells them apart, with -1 against 0.
    system->devicesReadable = false;
    EXPECT_EQ(directory.enumerate(), -2);
    EXPECT_EQ(directory.deviceCount(), -1);
    EXPECT_EQ(directory.validCount(), 0);
    EXPECT_TRUE(directory.deviceName(0).isEmpty());
}

TEST_F(AdapterDirectoryTest, CaptureIndexOfValidPosition)
{
    struct Case {
        int position;
        int expected;
    };
    // Without valid adapters no capture device stands in for one.
    for (const Case& c : {Case{0, -1}, Case{5, -1}, Case{-1, -1}})
        EXPECT_EQ(directory.captureIndex(c.position), c.expected) << c.position;
    ASSERT_EQ(directory.enumerate(), 0);
    // Positions out of range are clamped once there are valid adapters: 5 gives the last one's
    // capture index, 3, and -1 the first one's, 2.
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{5, 3}, Case{-1, 2}})
        EXPECT_EQ(directory.captureIndex(c.position), c.expected) << c.position;
    EXPECT_EQ(directory.positionOf(3), 1);
    // Capture device 4 is slow0, which is not valid, so 0 comes back just as it would for the
    // first valid adapter.
    EXPECT_EQ(directory.positionOf(4), 0);
}

TEST_F(AdapterDirectoryTest, LinkBySpeedOfTheAdaptersInterface)
{
    ASSERT_EQ(directory.enumerate(), 0);
    EXPECT_EQ(directory.linkOf(0), 2);
    EXPECT_EQ(directory.linkOf(1), 1);
    // Removes eth0, the adapter at position 1. The result changes without another enumerate(), so
    // linkOf() looks at the current table.
    system->interfaces.remove(1);
    EXPECT_EQ(directory.linkOf(1), 0) << "interface gone";
    system->tableReadable = false;
    EXPECT_EQ(directory.linkOf(0), 2) << "unreadable table";
}

TEST_F(AdapterDirectoryTest, FastAddressesAreRememberedAcrossEnumerations)
{
    ASSERT_EQ(directory.enumerate(), 0);
    // Entry 1 is eth0. Its speed of 0 would fail the speed test by itself, yet it stays valid
    // because its address was fast in the first enumeration.
    system->interfaces[1].speed = 0; // link went down
    ASSERT_EQ(directory.enumerate(), 0);
    EXPECT_EQ(directory.matchMac("02:00:00:00:00:01"), 0);
    EXPECT_EQ(directory.validCount(), 2);
}

TEST_F(AdapterDirectoryTest, AddressesByInterfaceNameAndDeviceText)
{
    ASSERT_EQ(directory.enumerate(), 0);
    EXPECT_EQ(directory.macOfInterface("veth0"), QStringLiteral("02:00:00:00:00:02"));
    EXPECT_TRUE(directory.macOfInterface("nothere").isEmpty());
    EXPECT_EQ(directory.macOfDeviceText("3. eth0 (wired)\n"), QStringLiteral("02:00:00:00:00:01"));
    // Each text breaks the "number. name (description)" form: no number, no space after the dot,
    // or no description in brackets.
    for (const char* text : {"eth0", "3.eth0 (wired)", "3. eth0", ". eth0 (x)", ""})
        EXPECT_TRUE(directory.macOfDeviceText(text).isEmpty()) << text;
    EXPECT_TRUE(directory.interfaceUp("eth0"));
    EXPECT_FALSE(directory.interfaceUp("nothere"));
}

TEST_F(AdapterDirectoryTest, ConfiguredAdapterIsFoundByItsWholeName)
{
    ASSERT_EQ(directory.enumerate(), 0);
    // "eth0" is also part of "veth0", which comes first in capture order, so a substring search
    // would give 2 here.
    EXPECT_EQ(directory.findValid("eth0"), 3);
    EXPECT_EQ(directory.findValid("veth0"), 2);
    EXPECT_EQ(directory.findValid("th0"), -1);
    EXPECT_EQ(directory.findValid(""), -1);
}

} // namespace

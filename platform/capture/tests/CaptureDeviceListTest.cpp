/*
 * Checks CaptureDeviceList against temporary folders filled by FakeVideoDevices, so no camera is
 * needed: one test for filtering, order and lookup by name, one for a missing class folder.
 */
#include "CaptureDeviceList.h"
#include "FakeVideoDevices.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(CaptureDeviceList, ListsTheFirstNodeOfEachDeviceWithItsCardNameInNodeOrder)
{
    QTemporaryDir dir;
    FakeVideoDevices fake(dir.path());
    // Added first though its number is the highest, so the expected order must come from sorting.
    fake.add("video10", "Late Camera");
    fake.add("video0", "USB Camera: HD Webcam");
    fake.add("video1", "USB Camera: HD Webcam", "1"); // its metadata node
    fake.add("video2", "Capture Card (PCIe)");
    fake.add("video3", "Unplugged", "0", false);
    // The name file holds just a newline, which trims to an empty name.
    fake.add("video4", "");
    const CaptureDeviceList list(fake.deviceFolder(), fake.classFolder());
    const auto devices = list.devices();
    // Of the six nodes, video1, video3 and video4 drop out.
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].name, "USB Camera: HD Webcam");
    EXPECT_EQ(devices[0].path, fake.deviceFolder() + "/video0");
    EXPECT_EQ(devices[1].name, "Capture Card (PCIe)");
    EXPECT_EQ(devices[2].name, "Late Camera");
    EXPECT_EQ(list.find("Capture Card (PCIe)").path, fake.deviceFolder() + "/video2");
    EXPECT_TRUE(list.find("Unplugged").path.isEmpty());
    EXPECT_TRUE(list.find("capture card (pcie)").path.isEmpty()) << "names match exactly";
}

TEST(CaptureDeviceList, NoClassFolderMeansNoDevices)
{
    QTemporaryDir dir;
    EXPECT_TRUE(CaptureDeviceList(dir.path(), dir.filePath("missing")).devices().empty());
}

} // namespace

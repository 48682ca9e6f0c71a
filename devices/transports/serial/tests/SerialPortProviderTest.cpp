/*
 * Checks which numbered ports a SerialPortProvider reports, once from a map handed over directly
 * and once from an ini file in a temporary folder.
 */
#include "SerialPortProvider.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SerialPortProvider, ConfiguredPathsKeepTheirNumbers)
{
    const SerialPortProvider provider({{3, "/dev/ttyUSB0"}, {12, "/dev/ttyACM1"}}, false);
    const QMap<int, QString> expected{{3, "/dev/ttyUSB0"}, {12, "/dev/ttyACM1"}};
    EXPECT_EQ(provider.ports(), expected);
}

TEST(SerialPortProvider, SettingsNameComPortsAndIgnoreOtherKeys)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("ports.ini"), QSettings::IniFormat);
    settings.setValue("SerialPorts/Com2", "/dev/ttyUSB3");
    settings.setValue("SerialPorts/COM10", "/dev/ttyS1");
    settings.setValue("SerialPorts/Com0", "/dev/null");
    settings.setValue("SerialPorts/Printer", "/dev/lp0");
    settings.setValue("SerialPorts/Com4", "");
    const QMap<int, QString> ports = SerialPortProvider::fromSettings(settings).ports();
    EXPECT_EQ(ports.value(2), "/dev/ttyUSB3");
    EXPECT_EQ(ports.value(10), "/dev/ttyS1");
    // Looked up by path, not by number, so the test fails whichever number the path of a rejected
    // key turns up under.
    EXPECT_FALSE(ports.values().contains("/dev/null"));
    EXPECT_FALSE(ports.values().contains("/dev/lp0"));
    // No entry for 4 passes, and so does one with a real path; only an empty path fails.
    EXPECT_FALSE(ports.contains(4) && ports.value(4).isEmpty());
}

} // namespace

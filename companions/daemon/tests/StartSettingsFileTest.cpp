/*
 * Checks which values of a start settings file reach StartSettings, and what remains there when
 * the file is of another kind or missing. The helpers write a small document into a temporary
 * folder; the tests read it over a StartSettings and compare the fields.
 */
#include "StartSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file closes when it goes out of scope, so the content is written out before the caller reads
// the returned path. The name is fixed, so a second call in the same folder replaces the first
// document.
QString writeFile(const QTemporaryDir& folder, const QByteArray& content)
{
    const QString path = folder.filePath(QStringLiteral("startcfg.kvsetting"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

// Root and version are parameters so that a test can change one of them and keep the rest
// well-formed. The keys go in as ready-made elements, without escaping.
QByteArray document(const QByteArray& root, const QByteArray& version, const QByteArray& keys)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<" + root + " version=\"" + version + "\">\n"
        + "<StartSetting>\n" + keys + "</StartSetting>\n</" + root + ">\n";
}

} // namespace

TEST(StartSettingsFile, ReadsTheKeysTheDaemonUsesAndSkipsTheRest)
{
    QTemporaryDir folder;
    const QString path = writeFile(folder,
        document("StartSettingPanel", "1.0",
            "<AutoStart>1</AutoStart><AutoPlay>1</AutoPlay><USBPlay>1</USBPlay>"
            "<unknown><nested>1</nested></unknown>"
            "<OnTimeReStart>1</OnTimeReStart><OnTimeStart>true</OnTimeStart><OnTimeExit>2</OnTimeExit>"
            "<RestartTime>03:30:00</RestartTime><StartTime>07:15</StartTime><ExitTime>7 o'clock</ExitTime>"
            "<CrashAutoStart>1</CrashAutoStart>"));
    StartSettings settings;
    StartSettingsFile::read(path, settings);
    EXPECT_TRUE(settings.AutoStart);
    EXPECT_TRUE(settings.USBPlay);
    EXPECT_TRUE(settings.OnTimeReStart);
    EXPECT_FALSE(settings.OnTimeStart) << "only the number 1 is on";
    EXPECT_FALSE(settings.OnTimeExit);
    EXPECT_EQ(settings.RestartTime, QTime(3, 30));
    EXPECT_FALSE(settings.StartTime.isValid()) << "the file's times have seconds; a record's need not";
    EXPECT_FALSE(settings.ExitTime.isValid());
    EXPECT_TRUE(settings.CrashAutoStart) << "keys after an unknown element are still read";
}

TEST(StartSettingsFile, AnythingButTheKnownDocumentLeavesTheDefaultsAndAutoStart)
{
    QTemporaryDir folder;
    const QByteArray keys = "<USBPlay>1</USBPlay><StartTime>05:00:00</StartTime><AutoStart>1</AutoStart>";
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"another version", document("StartSettingPanel", "1.1", keys)},
        {"another root", document("StartSettings", "1.0", keys)},
        {"no XML", "USBPlay=1"},
    };
    for (const auto& c : cases) {
        StartSettings settings;
        // The fields start away from their defaults, so a read that left them untouched would fail
        // here: StartTime has to go from 05:00 back to 02:00, though the refused document also
        // says 05:00.
        settings.AutoStart = true;
        settings.USBPlay = true;
        settings.StartTime = QTime(5, 0);
        StartSettingsFile::read(writeFile(folder, c.content), settings);
        EXPECT_TRUE(settings.AutoStart) << c.name << ": kept, the defaults have none";
        EXPECT_FALSE(settings.USBPlay) << c.name;
        EXPECT_EQ(settings.StartTime, QTime(2, 0)) << c.name;
    }
    StartSettings settings;
    settings.CrashAutoStart = true;
    StartSettingsFile::read(folder.filePath(QStringLiteral("missing.kvsetting")), settings);
    EXPECT_FALSE(settings.CrashAutoStart) << "a missing file leaves the defaults";
}

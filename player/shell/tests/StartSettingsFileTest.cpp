/*
 * Checks the XML file that keeps the start settings: what a save writes, what a load accepts and
 * when both refuse. Each test works on a file in its own temporary folder, written either by save
 * or by hand to get contents that save would not produce. Loading changes a record the caller
 * passes in, so the tests look for members that kept their defaults as much as for those that
 * changed. The last test covers files and links owned by another user.
 */
#include "StartSettingsFile.h"
#include "records/LEDGlobalData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StartSettingsFileFixture : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(StartSettingsFile::kFileName); }

    // Wraps the given elements in the two outer elements that load expects. The file is closed,
    // and so fully written, when the helper returns. A failed ASSERT leaves only the helper, not
    // the calling test.
    void writeFile(const QByteArray& settingsXml, const QByteArray& version = "1.0")
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<StartSettingPanel version=\"" + version + "\"><StartSetting>"
                   + settingsXml + "</StartSetting></StartSettingPanel>\n");
    }

    // Returns name and text of each setting in file order. The first two reads step into the root
    // and into StartSetting.
    QList<QPair<QString, QString>> elements() const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QList<QPair<QString, QString>> list;
        xml.readNextStartElement();
        xml.readNextStartElement();
        // Braces evaluate from left to right, so the name is taken before readElementText moves on
        // to the end tag. From there the next read finds the following sibling, and the loop ends
        // with StartSetting.
        while (xml.readNextStartElement())
            list.append({xml.name().toString(), xml.readElementText()});
        return list;
    }

    QTemporaryDir dir;
};

TEST_F(StartSettingsFileFixture, DefaultsAreWrittenInOrderWithoutBackupAndReadBackUnchanged)
{
    const LEDGlobalData defaults;
    ASSERT_TRUE(StartSettingsFile::save(path(), defaults));

    // The lists are compared in order, so a moved, added or missing element fails the test. There
    // is no "backup" entry although the record has that member, and the times are written as the
    // text they hold.
    const QList<QPair<QString, QString>> expected = {
        {"AutoStart", "0"}, {"AutoPlay", "1"}, {"AutoMin", "1"}, {"NeedToSavePro", "1"}, {"USBPlay", "0"},
        {"copyAct", "0"}, {"copyPath", ""}, {"SaveLog", "0"}, {"logPath", defaults.mplayerlogpath},
        {"topMost", "0"}, {"hideScreen", "0"}, {"beyondScreen", "1"}, {"AllowDrag", "1"}, {"SavePosition", "1"},
        {"changeSize", "0"}, {"backupInterval", "1"}, {"OnTimeReStart", "0"}, {"OnTimeStart", "0"},
        {"OnTimeExit", "0"}, {"RestartTime", "0, 0, 0, 0"}, {"StartTime", "2, 0, 0, 0"},
        {"ExitTime", "0, 0, 0, 0"}, {"CrashAutoStart", "0"}, {"hideMouse", "0"}, {"normalMinimize", "1"},
    };
    EXPECT_EQ(elements(), expected);
    EXPECT_TRUE(defaults.mplayerlogpath.endsWith("/zuvudovod"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_TRUE(QFile::permissions(path()) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::permissions(path()) & others) << "for its owner only";

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("<!DOCTYPE configuration>"));

    // The first file's bytes are already in memory when the second save replaces it. Equal bytes
    // mean that loading lost or changed nothing that save writes.
    LEDGlobalData reread;
    StartSettingsFile::load(path(), reread);
    ASSERT_TRUE(StartSettingsFile::save(path(), reread));
    QFile again(path());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), written);
}

TEST_F(StartSettingsFileFixture, FlagsAreOnOnlyForOneAndUnknownElementsAreSkipped)
{
    writeFile("<AutoStart>true</AutoStart><AutoPlay>2</AutoPlay><USBPlay>1</USBPlay>"
              "<Unknown><AutoMin>0</AutoMin></Unknown>"
              "<backup>1</backup><backupInterval>x</backupInterval><copyPath>/media/usb</copyPath>"
              "<CrashAutoStart>1</CrashAutoStart>");
    LEDGlobalData settings;
    // Switched on beforehand, so that ending up off shows the element was read as off and not
    // passed over.
    settings.AutoStart = true;
    StartSettingsFile::load(path(), settings);

    EXPECT_FALSE(settings.AutoStart) << "\"true\" is no number";
    EXPECT_FALSE(settings.AutoPlay) << "only 1 is on";
    EXPECT_TRUE(settings.USBPlay);
    EXPECT_TRUE(settings.AutoMin) << "inside an unknown element, not read";
    EXPECT_TRUE(settings.backup) << "read although the player never writes it";
    // Text that is no number gives 0, not the default of 1.
    EXPECT_EQ(settings.backupInterval, 0);
    EXPECT_EQ(settings.copyPath, "/media/usb");
    EXPECT_TRUE(settings.CrashAutoStart) << "keys after unknown elements are still read";
    EXPECT_TRUE(settings.NeedToSavePro) << "members without an element keep their values";
}

// Each content asks for AutoStart, which is off by default, so a setting taken over from a refused
// file would show at once. In the one cut short the AutoStart element is complete: the break
// behind it must still keep it from being applied.
TEST_F(StartSettingsFileFixture, AnotherVersionRootOrNoFileChangesNothing)
{
    const struct {
        const char* name;
        QByteArray contents;
    } cases[] = {
        {"version 1.1",
         "<StartSettingPanel version=\"1.1\"><StartSetting><AutoStart>1</AutoStart></StartSetting>"
         "</StartSettingPanel>"},
        {"other root", "<Other version=\"1.0\"><StartSetting><AutoStart>1</AutoStart></StartSetting></Other>"},
        {"not XML", "AutoStart=1"},
        {"cut short", "<StartSettingPanel version=\"1.0\"><StartSetting><AutoStart>1</AutoStart><AutoPl"},
    };
    for (const auto& c : cases) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        // Closing writes out the buffered text before load opens the same path.
        file.close();
        LEDGlobalData settings;
        StartSettingsFile::load(path(), settings);
        EXPECT_FALSE(settings.AutoStart) << c.name;
    }
    LEDGlobalData settings;
    StartSettingsFile::load(dir.filePath("missing"), settings);
    EXPECT_FALSE(settings.AutoStart);
}

TEST_F(StartSettingsFileFixture, SavingReplacesAReadOnlyLongerFileAndReportsAFolderItCannotWrite)
{
    // The padding makes the old file longer than the new one. A size below 4096 afterwards shows
    // that no old bytes remain behind the new text.
    writeFile(QByteArray(4096, ' '));
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    LEDGlobalData settings;
    settings.topMost = true;
    ASSERT_TRUE(StartSettingsFile::save(path(), settings));
    LEDGlobalData reread;
    StartSettingsFile::load(path(), reread);
    EXPECT_TRUE(reread.topMost);
    EXPECT_LT(QFile(path()).size(), 4096);

    // The parent folder does not exist; save reports that with false and does not create it.
    EXPECT_FALSE(StartSettingsFile::save(dir.filePath("no/such/folder/startcfg.kvsetting"), settings));
}

// In a folder others write into, another user's settings file, or their link to
// this user's own, is not read as the user's settings: the reason names the file
// and its owner, the defaults stay. A save refused there changes no mode through
// the link.
TEST_F(StartSettingsFileFixture, AnotherUsersFileOrLinkInASharedFolderIsNotTheUsers)
{
    // Giving a file to another user takes root, so the test is skipped for everyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    constexpr uid_t kOtherUser = 65534;
    writeFile("<AutoStart>1</AutoStart>");
    // Others may read the user's own file. Save makes its files private to the owner, so this bit
    // would be lost if the refused save below reached the file through the link.
    ASSERT_EQ(::chmod(QFile::encodeName(path()), 0644), 0);
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    // Everybody may create files here, as in a shared temporary folder. The mode is set with chmod
    // because the one given by mkdir depends on the process's umask.
    ASSERT_EQ(::chmod(QFile::encodeName(shared), 01777), 0);
    const QString planted = shared + "/" + StartSettingsFile::kFileName;
    const struct {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"another user's file", [&] { return QFile::copy(path(), planted); }},
        {"another user's link to the user's own", [&] { return QFile::link(path(), planted); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.plant());
        // lchown changes the owner of the link itself; chown would follow it and give away the
        // user's own file.
        ASSERT_EQ(::lchown(QFile::encodeName(planted), kOtherUser, kOtherUser), 0);
        LEDGlobalData settings;
        const QString error = StartSettingsFile::load(planted, settings);
        EXPECT_FALSE(settings.AutoStart);
        EXPECT_TRUE(error.contains(planted) && error.contains(QString::number(kOtherUser))) << error.toStdString();
        EXPECT_FALSE(StartSettingsFile::save(planted, settings));
        EXPECT_EQ(QFileInfo(path()).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther)
            << "the mode of the link's target is as it was";
        // Neither copy nor link replaces an existing file, so the path must be free for the next
        // case. Removing a link leaves its target alone.
        ASSERT_TRUE(QFile::remove(planted));
    }
}

} // namespace

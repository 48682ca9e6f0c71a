#include "records/tests/RecordFiles.h"

#include "records/LedSysConfig.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class LedSysConfigTest : public ArchiveFileTest {};

TEST_F(LedSysConfigTest, DefaultsPutWindowsPathsUnderTheDataFolder)
{
    const LedSysConfig config;
    const std::string data = dataFolderPath().toStdString();
    EXPECT_EQ(dataFolderPath(), path("Documents/KVLEDDataV5"));
    EXPECT_EQ(config.mFrequency, 30);
    EXPECT_FALSE(config.mEnblelayerlog);
    EXPECT_EQ(config.recordInfo.outputPath, data + "/KV_P7.bp");
    EXPECT_EQ(config.mplayerlogpath.toStdString(), data + "/zuvudovod");
    EXPECT_EQ(config.StartTime, "2, 0, 0, 0");
}

TEST_F(LedSysConfigTest, SettingsSurviveSaveAndLoad)
{
    LedSysConfig config;
    config.mFrequency = 60;
    config.mEnblelayerlog = true;
    config.recordInfo.recordType = 2;
    ASSERT_TRUE(config.save(path("Orvexa.cfg")));

    LedSysConfig loaded;
    ASSERT_TRUE(loaded.load(path("Orvexa.cfg")));
    EXPECT_EQ(loaded.mFrequency, 60);
    EXPECT_TRUE(loaded.mEnblelayerlog);
    EXPECT_EQ(loaded.recordInfo.recordType, 2);
}

TEST_F(LedSysConfigTest, UnreadableFileKeepsTheSettings)
{
    LedSysConfig config;
    config.mFrequency = 10;
    EXPECT_FALSE(config.load(path("absent.cfg")));
    writeFile(path("broken.cfg"), "<LedFile><LedSysConfig><LEDGlobalData><mFrequency>50</mFre");
    EXPECT_FALSE(config.load(path("broken.cfg")));
    writeFile(path("other.cfg"), "<LedFile><Something><mFrequency>50</mFrequency></Something></LedFile>");
    EXPECT_FALSE(config.load(path("other.cfg")));
    EXPECT_EQ(config.mFrequency, 10);
    EXPECT_FALSE(config.save(path("no/such/folder/x.cfg")));
}

// One installation, several users: each keeps the configuration in the
// configuration folder of the program in the user's own home; the file beside
// the program is only the defaults.
TEST_F(LedSysConfigTest, TheFileIsTheUsersOwnAndTheOneBesideTheProgramOnlyGivesDefaults)
{
    int argc = 1;
    char name[] = "model_input_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(LedSysConfig::filePath(), path(".config/model_input_tests/model_input_tests.cfg"));
    EXPECT_EQ(LedSysConfig::defaultsFilePath(), QCoreApplication::applicationFilePath() + ".cfg");
    qputenv("XDG_CONFIG_HOME", configHome);
}

// A first start takes the settings of the file beside the program, but none of the
// folders and files in it: they lead into the home of whoever wrote it. Once the
// user has a file of their own, it alone counts.
TEST_F(LedSysConfigTest, AFirstStartTakesTheDefaultsFileWithoutItsFoldersAndFiles)
{
    LedSysConfig writer;
    writer.mFrequency = 45;
    writer.LoadPath = "/home/someone/load";
    writer.ScreenIDPlayPath = "/home/someone/play";
    writer.copyPath = "/home/someone/copy";
    writer.mplayerlogpath = QStringLiteral("/home/someone/logs");
    writer.recordInfo.outputPath = "/home/someone/record.bp";
    ASSERT_TRUE(writer.save(path("defaults.cfg")));
    LedSysConfig own;
    own.mFrequency = 50;
    ASSERT_TRUE(own.save(path("own.cfg")));

    const LedSysConfig builtIn;
    const struct {
        const char* what;
        const char* userFile;
        bool read;
        int frequency;
    } cases[] = {
        {"the user's own file", "own.cfg", true, 50},
        {"a first start", "absent.cfg", true, 45},
        {"neither file", "absent.cfg", false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LedSysConfig config;
        const QString defaults = c.read ? path("defaults.cfg") : path("absent-defaults.cfg");
        EXPECT_EQ(config.loadOrDefaults(path(c.userFile), defaults), c.read);
        EXPECT_EQ(config.mFrequency, c.frequency);
        EXPECT_EQ(config.LoadPath, builtIn.LoadPath);
        EXPECT_EQ(config.ScreenIDPlayPath, builtIn.ScreenIDPlayPath);
        EXPECT_EQ(config.copyPath, builtIn.copyPath);
        EXPECT_EQ(config.mplayerlogpath, builtIn.mplayerlogpath);
        EXPECT_EQ(config.recordInfo.outputPath, builtIn.recordInfo.outputPath);
    }
}

// The configuration holds the folders and files the player writes into: another
// user's file, or link, in a folder others can write into is not read as the
// user's own. The settings stay as they were and the reason names it and its owner.
TEST_F(LedSysConfigTest, AnotherUsersFileOrLinkInASharedFolderIsNotReadAsTheUsersOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file or link of another user";
    constexpr uid_t kOtherUser = 65534;
    LedSysConfig planter;
    planter.mFrequency = 45;
    planter.copyPath = "/home/someone/copy";
    ASSERT_TRUE(planter.save(path("planted.cfg")));
    ASSERT_TRUE(QDir(path("")).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("shared")), 01777), 0);
    const QString planted = path("shared/Orvexa.cfg");
    const struct {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"another user's file", [&] { return QFile::copy(path("planted.cfg"), planted); }},
        {"another user's link", [&] { return QFile::link(path("planted.cfg"), planted); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.plant());
        ASSERT_EQ(::lchown(QFile::encodeName(planted), kOtherUser, kOtherUser), 0) << std::strerror(errno);
        LedSysConfig config;
        QString error;
        EXPECT_FALSE(config.load(planted, &error));
        EXPECT_EQ(config.mFrequency, LedSysConfig().mFrequency);
        EXPECT_EQ(config.copyPath, LedSysConfig().copyPath);
        EXPECT_TRUE(error.contains(planted) && error.contains(QString::number(kOtherUser))) << error.toStdString();
        ASSERT_TRUE(QFile::remove(planted));
    }
    // The user's own file there is the user's.
    ASSERT_TRUE(QFile::copy(path("planted.cfg"), planted));
    LedSysConfig own;
    EXPECT_TRUE(own.load(planted));
    EXPECT_EQ(own.mFrequency, 45);
}

} // namespace

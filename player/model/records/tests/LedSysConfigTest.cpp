#include "records/tests/RecordFiles.h"

#include "records/LedSysConfig.h"

#include <QCoreApplication>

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

TEST_F(LedSysConfigTest, FileSitsNextToTheExecutable)
{
    int argc = 1;
    char name[] = "model_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(LedSysConfig::filePath(), QCoreApplication::applicationFilePath() + ".cfg");
    EXPECT_TRUE(LedSysConfig::filePath().endsWith("model_tests.cfg"));
}

} // namespace

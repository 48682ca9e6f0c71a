#include "ClusterRelevance.h"
#include "NetExternaldisk.h"
#include "NetworkConfigFile.h"

#include "CentralHub.h"
#include "FolderDrives.h"
#include "MediaCrate.h"
#include "MessageLog.h"
#include "ModalAnswer.h"
#include "RecordingDialogs.h"
#include "TestFiles.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The file the dialog writes without a selected box, byte for byte.
const QByteArray kStartValues = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<!DOCTYPE led>\r\n"
                                "<led version=\"1.0\">\r\n"
                                "    <NetWorkConfig>\r\n"
                                "        <WiredState>0</WiredState>\r\n"
                                "        <LocalIp>192.168.1.4</LocalIp>\r\n"
                                "        <LocalBroad>255.255.255.0</LocalBroad>\r\n"
                                "        <LocalMask>0.0.0.0</LocalMask>\r\n"
                                "        <WiredlessState>1</WiredlessState>\r\n"
                                "        <WifiState>1</WifiState>\r\n"
                                "        <RouteConnect>0</RouteConnect>\r\n"
                                "        <PlayerboxSSID>KV-WX0</PlayerboxSSID>\r\n"
                                "        <playerboxPWD></playerboxPWD>\r\n"
                                "        <RouteSSID></RouteSSID>\r\n"
                                "        <RoutePWD></RoutePWD>\r\n"
                                "        <RouteKeyType>0</RouteKeyType>\r\n"
                                "        <AutoGetIp>0</AutoGetIp>\r\n"
                                "        <RouteIp>192.168.1.100</RouteIp>\r\n"
                                "        <RouteBroad>255.255.255.0</RouteBroad>\r\n"
                                "        <RouteMask>192.168.1.1</RouteMask>\r\n"
                                "    </NetWorkConfig>\r\n"
                                "</led>\r\n";

// Keeps files written by this process below a size while it lives; writing past it fails (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

} // namespace

// The dialog on the hub with no box answering: what does not need one.
class ClusterRelevanceWithoutBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        ASSERT_TRUE(stick.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        relevance = std::make_unique<ClusterRelevance>();
        relevance->setDialogs(dialogs);
        relevance->setDriveList(drives);
        drives.insert(stick.path());
    }
    void TearDown() override
    {
        relevance.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    // "U Disk Change Network" and "Ok" in its dialog.
    void writeToStick()
    {
        answerNextModal<NetExternaldisk>([](NetExternaldisk* disk) { disk->slotBtnOkClicked(); });
        relevance->slotUSBChangeNet();
    }
    QString configPath() const { return stick.path() + QStringLiteral("/KVNetwork.config"); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& shown : dialogs.shown)
            out << shown.text;
        return out;
    }

    QTemporaryDir documents;
    QTemporaryDir stick;
    FolderDrives drives;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<ClusterRelevance> relevance;
};

TEST_F(ClusterRelevanceWithoutBoxes, TheNetworkFileHoldsTheStartValuesAndReplacesAnOldOneOwnerOnly)
{
    ASSERT_TRUE(writeFileBytes(configPath(), "an older file, longer than the new one would ever be......."));
    writeToStick();

    EXPECT_EQ(fileBytes(configPath()), kStartValues);
    struct stat info {};
    ASSERT_EQ(stat(configPath().toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("NetWorkConfig has saved to the U disk!")});
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), QStringList{QStringLiteral("KVNetwork.config")});
}

TEST_F(ClusterRelevanceWithoutBoxes, AFailedWriteKeepsTheOldFileAndClaimsNothing)
{
    const QByteArray old = "the file the box read last time";
    ASSERT_TRUE(writeFileBytes(configPath(), old));
    MessageLog log;
    {
        FileSizeLimit limit(64);
        writeToStick();
    }

    EXPECT_EQ(fileBytes(configPath()), old);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(log.mentions(QStringLiteral("KVNetwork.config")));
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), QStringList{QStringLiteral("KVNetwork.config")});
}

TEST_F(ClusterRelevanceWithoutBoxes, NoDriveAsksForOneAndWritesNothing)
{
    drives.remove(stick.path());
    answerNextModal<NetExternaldisk>([](NetExternaldisk* disk) {
        disk->slotBtnOkClicked();
        EXPECT_TRUE(disk->isVisible()) << "the dialog stays";
        disk->slotBtnCancelClicked();
    });
    relevance->slotUSBChangeNet();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Please insert the usb flash drive!")});
    EXPECT_FALSE(QFile::exists(configPath()));
}

TEST_F(ClusterRelevanceWithoutBoxes, ChangingThePasswordOfNoBoxSaysTheListIsEmpty)
{
    relevance->slotBtnPwdClicked();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("The list is empty!")});
    EXPECT_EQ(relevance->passwordWindow(), nullptr);
}

TEST_F(ClusterRelevanceWithoutBoxes, AReloadThatFindsNoBoxLeavesNoPasswordToChange)
{
    MediaCrate* manager = CentralHub::instance()->getMediaCrateManager();
    manager->setSendCardList(new QList<SendCardInfo*>{new SendCardInfo});
    relevance->slotLoadSendCard();
    ASSERT_EQ(relevance->table()->rowCount(), 1);

    // The box answers no more.
    relevance->slotBtnLoadClicked();
    relevance->slotLoadSendCard();
    bool windowOpened = false;
    answerNextModal<QDialog>(
        [&windowOpened](QDialog* window) {
            windowOpened = true;
            window->reject();
        },
        500);
    relevance->slotBtnPwdClicked();

    EXPECT_EQ(relevance->table()->rowCount(), 0);
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("The list is empty!")});
}

TEST_F(ClusterRelevanceWithoutBoxes, TheScreenListFillsTheSelector)
{
    relevance->setScreenList({{"Front", 1, 0, 0}, {"Side", 2, 64, 32}});
    relevance->setScreenList({{"Hall", 1, 0, 0}});
    auto* screens = relevance->findChild<QComboBox*>(QStringLiteral("comboxScreen"));
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->count(), 1);
    EXPECT_EQ(screens->itemText(0), QStringLiteral("Hall"));
}

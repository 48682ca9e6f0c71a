/*
 * Checks what CentralHub takes from ledconfig.kvprj, what it writes there and how it sums up the
 * result. The constructor reads the file under root(), so a test either writes it before the first
 * hub() call or makes the hub first and then calls loadConfig or reloadConfig. Round trips save,
 * destroy the instance and let a new hub read the file, so that nothing left in memory can stand
 * in for it. Messages to the operator are collected in dialogs.shown, which has to stay empty
 * where saving should succeed.
 */
#include "HubFixture.h"

#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "PatternStage.h"
#include "ScanPointFile.h"
#include "SendCardInfo.h"
#include "TestWidget.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"

#include <QApplication>
#include <QSignalSpy>

#include <cstring>

namespace {

using CentralHubConfig = HubFixture;

// Walks the application's top-level widgets and leaves hidden ones out, so a window that was taken
// down but not yet deleted does not count.
QList<TestWidget*> testWindows()
{
    QList<TestWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TestWidget*>(widget); window && window->isVisible())
            found << window;
    }
    return found;
}

// Wraps the elements in the declaration, document type and root element the hub expects. The
// version is a parameter because the constructor refuses a file with another one than 1.0.
QByteArray config(const QByteArray& children, const QByteArray& version = "1.0")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE configuration>\n<config version=\"" + version
        + "\">" + children + "</config>\n";
}

TEST_F(CentralHubConfig, WorkingModeThatIsNoNumberReadsAsRawEthernet)
{
    // Written before hub(), as the constructor reads it. The text abc ends up as mode 0, which is
    // raw Ethernet, so the hub does not keep its default of sending cards.
    writeConfig(config("<WorkingMode>abc</WorkingMode>"));
    CentralHub* h = hub();
    EXPECT_EQ(h->getWorkingMode(), WorkingRawEthernet);
    EXPECT_EQ(h->getLedScreenBase(), static_cast<LedScreenBase*>(h->getLedScreenManager()));
    EXPECT_NE(h->getRawEtherLink(), nullptr);
    EXPECT_EQ(h->getSerialLink(), nullptr);
}

TEST_F(CentralHubConfig, FilesTheConstructorCannotUseLeaveTheSendingCards)
{
    // Each file fails in its own way: a version other than 1.0, a wrong root element, a mode
    // number the hub does not know, and text that is no XML. Had one of the first two been
    // accepted, mode 2 would show as a player box with a socket link.
    const QByteArray files[] = {
        config("<WorkingMode>2</WorkingMode>", "1.1"),
        "<RectConfig><WorkingMode>2</WorkingMode></RectConfig>",
        config("<WorkingMode>8</WorkingMode><FullScreenType>3</FullScreenType>"),
        "not xml at all",
    };
    for (const QByteArray& file : files) {
        writeConfig(file);
        CentralHub* h = hub();
        EXPECT_EQ(h->getWorkingMode(), WorkingSendingCard) << file.toStdString();
        EXPECT_EQ(h->getSocketLink(), nullptr) << file.toStdString();
        // A fresh deck supplies the expected default: the screen type 3 that follows the unknown
        // mode 8 must not have been applied.
        EXPECT_EQ(h->getTransmitterDeck()->getScreenType(), TransmitterDeck().getScreenType()) << file.toStdString();
        CentralHub::destroyInstance();
    }
}

TEST_F(CentralHubConfig, ElementsGoToTheManagerActiveWhenTheyAreMet)
{
    CentralHub* h = hub();
    // The order of the elements matters. The shutdown state stands before the mode, so it goes to
    // the sending cards' manager, active from the start, and 7 counts as true. The screen type
    // follows mode 0 and goes to the raw Ethernet manager. The mode inside the unknown element is
    // skipped with it, so 2 has no effect.
    writeConfig(config("<shurtDownState>7</shurtDownState><WorkingMode>0</WorkingMode>"
                       "<FullScreenType>3</FullScreenType><Unknown><WorkingMode>2</WorkingMode></Unknown>"));
    h->loadConfig(root() + "ledconfig.kvprj");
    EXPECT_TRUE(h->getTransmitterDeck()->getShurtDownState());
    EXPECT_FALSE(h->getLedScreenManager()->getShurtDownState());
    EXPECT_EQ(h->getLedScreenManager()->getScreenType(), 3);
    EXPECT_EQ(h->getWorkingMode(), WorkingRawEthernet);

    h->loadConfig(root() + "missing.kvprj");
    EXPECT_EQ(h->getWorkingMode(), WorkingRawEthernet);
}

TEST_F(CentralHubConfig, SendingCardConfigurationRoundTrips)
{
    CentralHub* h = hub();
    h->getTransmitterDeck()->setScreenType(2);
    h->getTransmitterDeck()->setShurtDownState(true);
    h->saveConfig(root() + "ledconfig.kvprj");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    CentralHub::destroyInstance();

    h = hub();
    EXPECT_EQ(h->getWorkingMode(), WorkingSendingCard);
    EXPECT_EQ(h->getTransmitterDeck()->getScreenType(), 2);
    EXPECT_TRUE(h->getTransmitterDeck()->getShurtDownState());
}

TEST_F(CentralHubConfig, PlayerBoxConfigurationRoundTripsInAFileOnlyItsOwnerReads)
{
    CentralHub* h = hub();
    h->setWorkingMode(WorkingPlayerBox, CommNetwork);
    auto* boxes = new QList<SendCardInfo*>;
    auto* box = new SendCardInfo;
    box->playerBox.Pip_addr[0] = 10;
    box->playerBox.Pip_addr[3] = 9;
    box->main_version = 4;
    box->playerBox.Ppassword = QStringLiteral("s3cret");
    box->playerBox.PlocalPwd = QStringLiteral("s3cret");
    boxes->append(box);
    h->getMediaCrateManager()->setSendCardList(boxes);
    const QString path = root() + "ledconfig.kvprj";
    // A file left read-only is made writable for its owner before it is written.
    QFile(path).open(QIODevice::WriteOnly);
    // The file starts as 0444, readable by all and writable by nobody. Saving has to end at 0600,
    // so that group and others cannot read the stored password.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    h->saveConfig(path);

    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & everyone, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Formatting starts after the document type line.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE configuration><config version=\"1.0\">\n"
                                "    <WorkingMode>2</WorkingMode>\n"))
        << text.toStdString();
    CentralHub::destroyInstance();

    h = hub();
    EXPECT_EQ(h->getWorkingMode(), WorkingPlayerBox);
    QList<SendCardInfo*>* read = h->getMediaCrateManager()->getSendCardList();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ(read->first()->playerBox.Pip_addr[0], 10);
    EXPECT_EQ(read->first()->playerBox.Pip_addr[3], 9);
    EXPECT_EQ(read->first()->main_version, 4);
    EXPECT_EQ(read->first()->playerBox.Ppassword, QStringLiteral("s3cret"));
}

// Two saves with a load between them must give the same bytes, so a value that is dropped, rounded
// or escaped differently on the way shows up without a check for each field.
TEST_F(CentralHubConfig, PlayerBoxConfigurationSavedAgainAfterLoadingIsTheSameFile)
{
    CentralHub* h = hub();
    h->setWorkingMode(WorkingPlayerBox, CommNetwork);
    auto* box = new SendCardInfo;
    const uint8_t address[4] = {10, 1, 2, 30};
    std::memcpy(box->playerBox.Pip_addr, address, 4);
    box->main_version = 2;
    box->Width_Ratio = 0.25f;
    box->playerBox.Pmac_addr = QStringLiteral("00:1a:2b");
    // These characters have a meaning in XML: they must be escaped on writing and restored on
    // reading, or the second file would differ.
    box->playerBox.PplayerName = QStringLiteral("hall <east> & \"west\"");
    box->playerBox.Ppassword = QStringLiteral("pw");
    box->playerBox.PlocalPwd = QStringLiteral("pw");
    // The second box keeps its defaults, so unset fields and a list longer than one make the round
    // trip too.
    h->getMediaCrateManager()->setSendCardList(new QList<SendCardInfo*>{box, new SendCardInfo});
    const QString path = root() + "ledconfig.kvprj";
    h->saveConfig(path);
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray saved = first.readAll();
    CentralHub::destroyInstance();

    h = hub();
    ASSERT_EQ(h->getMediaCrateManager()->getSendCardList()->size(), 2);
    h->saveConfig(path);
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), saved);
    // Owner, group and others; Qt's "user" bits only repeat what the test process may do.
    const QFileDevice::Permissions modeBits(0x7077);
    EXPECT_EQ(QFile::permissions(path) & modeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CentralHubConfig, UnwritableFileIsToldAndNothingIsWritten)
{
    CentralHub* h = hub();
    const QString path = root() + "no such folder/ledconfig.kvprj";
    h->saveConfig(path);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown.first().title, QStringLiteral("hint"));
    // Only the beginning with the path and the closing full stop are checked; the wording between
    // them is left open.
    EXPECT_TRUE(dialogs.shown.first().text.startsWith(QStringLiteral("Cannot write file %1:\n").arg(path)))
        << dialogs.shown.first().text.toStdString();
    EXPECT_TRUE(dialogs.shown.first().text.endsWith(QLatin1Char('.')));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CentralHubConfig, ReloadingReadsOnlyTheManagersPart)
{
    CentralHub* h = hub();
    TransmitterDeck* deck = h->getTransmitterDeck();
    auto* cards = new QList<SendCardInfo*>{new SendCardInfo};
    cards->first()->card_addr = 5;
    deck->setSendCardList(cards);
    deck->setShurtDownState(false);
    h->saveConfig(root() + "ledconfig.kvprj");
    QFile file(root() + "ledconfig.kvprj");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Both texts must be there, or the replacements below would change nothing and the test would
    // prove nothing.
    ASSERT_TRUE(text.contains("<WorkingMode>1</WorkingMode>") && text.contains("<shurtDownState>0</shurtDownState>"));
    // The file now disagrees with the hub: mode 0 against 1, shutdown state 1 against 0. With the
    // list emptied as well, the reload must bring back the card with address 5 but neither of the
    // other two values.
    text.replace("<WorkingMode>1</WorkingMode>", "<WorkingMode>0</WorkingMode>");
    writeConfig(text.replace("<shurtDownState>0</shurtDownState>", "<shurtDownState>1</shurtDownState>"));
    deck->clearSendCardList();

    h->reloadConfig();

    EXPECT_EQ(h->getWorkingMode(), WorkingSendingCard);
    EXPECT_FALSE(deck->getShurtDownState());
    ASSERT_EQ(deck->getSendCardList()->size(), 1);
    EXPECT_EQ(deck->getSendCardList()->first()->card_addr, 5);

    h->loadConfig(root() + "ledconfig.kvprj");
    EXPECT_EQ(h->getWorkingMode(), WorkingRawEthernet) << "loading reads the whole file";
}

// Whichever manager the file makes active reads the custom scan table.
TEST_F(CentralHubConfig, CustomScanTableIsReadFromTheDataRoot)
{
    CentralHub* h = hub();
    scanPoint_para record = defaultScanPointPara();
    record.blockHeight = 5;
    ASSERT_TRUE(ScanPointFile::write(root() + "LED.kvparas", record));
    LedScreenBase* managers[] = {h->getLedScreenManager(), h->getTransmitterDeck(), h->getMediaCrateManager()};
    const struct {
        WorkingMode mode;
        LedScreenBase* manager;
    } cases[] = {
        {WorkingPlayerBox, managers[2]}, {WorkingRawEthernet, managers[0]}, {WorkingSendingCard, managers[1]}};
    // Starting from sending cards, the cases run player box, raw Ethernet, sending cards, so each
    // load really switches the active manager.
    for (const auto& c : cases) {
        // All three tables go back to the defaults before each load, so a match afterwards comes
        // from this load and not from an earlier round.
        for (LedScreenBase* manager : managers) {
            manager->getCurrentUnitboxPara()->boxPhonyType = 0xFE;
            *manager->getUnitBoxPapr() = defaultScanPointPara();
        }
        writeConfig(config("<WorkingMode>" + QByteArray::number(c.mode) + "</WorkingMode>"));

        h->loadConfig(root() + "ledconfig.kvprj");

        EXPECT_EQ(h->getWorkingMode(), c.mode);
        EXPECT_EQ(std::memcmp(c.manager->getUnitBoxPapr(), &record, sizeof record), 0) << "mode " << c.mode;
    }
}

// After a load the test window covers what the active manager's receiving cards
// cover, the template record first among them, whichever manager it is.
TEST_F(CentralHubConfig, ALoadedConfigurationPlacesTheTestWindowOverTheCards)
{
    CentralHub* h = hub();
    for (const WorkingMode mode : {WorkingRawEthernet, WorkingSendingCard}) {
        h->setWorkingMode(mode, mode == WorkingRawEthernet ? CommRawEthernet : CommSerialDirect);
        UnitBoxPara* record = h->getLedScreenBase()->getCurrentUnitboxPara();
        record->boxStartX = 32;
        record->boxStartY = 16;
        record->boxWidth = 192;
        record->boxHeight = 96;
        h->saveConfig(root() + "ledconfig.kvprj");
        // Clears the geometry, so the rectangle found after the load can only come from the load:
        // start 32, 16 and size 192 by 96, as in the template record.
        h->getPatternStage()->setTestWindowGeometry(QRect());

        h->loadConfig(root() + "ledconfig.kvprj");

        h->getPatternStage()->slotAddTestWindow(TestSolidColor);
        const QList<TestWidget*> shown = testWindows();
        ASSERT_EQ(shown.size(), 1) << "mode " << mode;
        EXPECT_EQ(shown.first()->geometry(), QRect(32, 16, 192, 96)) << "mode " << mode;
        // Otherwise the window would still be up in the next round and the count of one would
        // fail.
        h->getPatternStage()->removeTestWindow();
    }
}

// The lines of every summary the hub hands on.
class Summaries {
public:
    explicit Summaries(CentralHub* hub)
    {
        // The lambda holds this, and no context object ends the connection with it: the hub must
        // not emit the summary once this object is gone. The lines come by reference and are
        // copied into the list.
        QObject::connect(hub, &CentralHub::signalLoadConfigToInterface,
                         [this](QList<QString>& lines) { received.append(lines); });
    }
    QList<QList<QString>> received;
};

SendCardInfo* sendCard(uchar main, uchar hardware, uchar firmware)
{
    auto* card = new SendCardInfo;
    card->comPort = 3;
    card->main_version = main;
    card->hardware_version = hardware;
    card->firmware_version = firmware;
    return card;
}

TEST_F(CentralHubConfig, SummaryCountsTheSendingCardsByVersion)
{
    CentralHub* h = hub();
    // Two cards share version 1.2.3 and one has 1.10.0, giving the counts 2 and 1. The line for
    // 1.10.0 comes first, as text sorts, though 1.2.3 leads the list. Only the first line names
    // the port and the kind; the second leaves those columns blank.
    auto* cards = new QList<SendCardInfo*>{sendCard(1, 2, 3), sendCard(1, 10, 0), sendCard(1, 2, 3)};
    h->getTransmitterDeck()->getUniboxList();
    h->getTransmitterDeck()->setSendCardList(cards);
    Summaries summaries(h);

    h->showLoadConfig();

    ASSERT_EQ(summaries.received.size(), 1);
    const QList<QString> lines = summaries.received.first();
    ASSERT_EQ(lines.size(), 3) << QStringList(lines).join('|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Com3,SendCard,1,1.10.0"));
    EXPECT_EQ(lines[1], QStringLiteral(" , ,2,1.2.3"));
    // The receiving-card list holds the current record, version 0.0.0.
    EXPECT_EQ(lines.mid(2), QList<QString>{QStringLiteral(" ,ReceiveCard,1,0.0.0")});

    h->setWorkingMode(WorkingAuxCard, CommSerialDirect);
    h->showLoadConfig();
    EXPECT_EQ(summaries.received.size(), 1) << "nothing is collected for multi-function cards";
}

TEST_F(CentralHubConfig, PlayerBoxSummaryLooksUnderTheDataRoot)
{
    CentralHub* h = hub();
    h->setWorkingMode(WorkingPlayerBoxW1, CommNetwork);
    auto* box = new SendCardInfo;
    box->playerBox.Pip_addr[0] = 10;
    box->playerBox.Pip_addr[1] = 1;
    box->playerBox.Pip_addr[2] = 2;
    box->playerBox.Pip_addr[3] = 30;
    box->main_version = 2;
    box->firmware_version = 5;
    h->getMediaCrateManager()->setSendCardList(new QList<SendCardInfo*>{box});
    Summaries summaries(h);

    h->showLoadConfig();

    EXPECT_EQ(h->getMediaCrateManager()->defaultPath(), h->getRootPath());
    ASSERT_EQ(summaries.received.size(), 1);
    EXPECT_EQ(summaries.received.first(), QList<QString>{QStringLiteral("10.1.2.30,W1,1,2.0.5")});
}

} // namespace

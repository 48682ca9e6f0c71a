#include "SearchMultiFuncCard.h"

#include "CardLineFixture.h"
#include "FakeAdapters.h"
#include "FindUpdateDialog.h"
#include "MessageLog.h"
#include "MultiFuncCardDiaLog.h"
#include "RawEtherLinkOnVeth.h"
#include "RecordingDialogs.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

constexpr qint64 kFastEthernet = 100000000;
// No link watch within a test.
constexpr int kQuietLinkWatchMs = 600000;

// The card windows over raw Ethernet on adapters the test describes.
class NetworkAdapterTest : public CardLineFixture {
protected:
    NetworkAdapterTest()
    {
        rawEtherMaker = [this] {
            return std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(system),
                                                  std::make_unique<FakeCaptureDeviceList>(system), kQuietLinkWatchMs);
        };
    }

    void TearDown() override
    {
        search.reset();
        CardLineFixture::TearDown();
    }

    // Up Ethernet adapters enp1s0, enp2s0, ... at the given speeds, captured in that order.
    void giveAdapters(const QList<qint64>& speeds)
    {
        for (int i = 0; i < speeds.size(); ++i) {
            const QString name = QStringLiteral("enp%1s0").arg(i + 1);
            system->interfaces << ethernet(name, uchar(i + 1), speeds[i]);
            system->devices << CaptureDevice{name, QStringLiteral("wired")};
        }
    }

    void openSearch(const QString& keptName)
    {
        board->setNetDevName(keptName);
        CentralHub::instance()->setWorkingMode(WorkingAuxCard, CommRawEthernet);
        search = std::make_unique<SearchMultiFuncCard>();
        search->setDialogs(recorded);
    }

    // The hub makes its raw-Ethernet transport for the mode that uses it.
    RawEtherLink* rawLink()
    {
        CentralHub::instance()->setWorkingMode(WorkingAuxCard, CommRawEthernet);
        return CentralHub::instance()->getRawEtherLink();
    }

    QComboBox* adapterList() const { return search->findChild<QComboBox*>("comboBox_SelectNet"); }
    QString linkState() const { return search->findChild<QLabel*>("label_state")->text(); }

    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    dialogs::RecordingDialogs recorded;
    std::unique_ptr<SearchMultiFuncCard> search;
};

struct AdapterCase {
    const char* what;
    QList<qint64> speeds;
    QString inUse; // the adapter chosen before the window opens; empty: none ever was
    QString keptName; // the card manager's own
    int shown; // the adapter preselected; -1: none
    QString state;
};

void PrintTo(const AdapterCase& c, std::ostream* out)
{
    *out << c.what;
}

class AdapterChoiceTest : public NetworkAdapterTest, public ::testing::WithParamInterface<AdapterCase> {};

// The rows of the screen share the adapter: opening a card window shows the one
// in use and moves them nowhere.
TEST_P(AdapterChoiceTest, TheSearchShowsTheAdapterInUseAndMovesNothing)
{
    const AdapterCase& c = GetParam();
    giveAdapters(c.speeds);
    RawEtherLink* link = rawLink();
    if (!c.inUse.isEmpty()) {
        ASSERT_TRUE(link->chooseAdapter(c.inUse));
    } else {
        link->refreshNetDevice(); // the link watch's look, seconds after the start
    }
    const QString shownName = c.shown >= 0 ? QStringLiteral("enp%1s0").arg(c.shown + 1) : QString();

    openSearch(c.keptName);
    ASSERT_EQ(adapterList()->count(), c.speeds.size());
    EXPECT_EQ(adapterList()->itemText(0), "0. enp1s0 (wired)") << "shown without the line break";
    EXPECT_EQ(adapterList()->currentIndex(), c.shown);
    if (c.shown < 0) {
        EXPECT_EQ(adapterList()->placeholderText(), "Choose the adapter of the LED hardware");
    }
    EXPECT_EQ(linkState(), c.state);
    EXPECT_EQ(link->getCurrectNetDevName(), c.inUse.isEmpty() ? shownName : c.inUse) << "the rows stay";
    EXPECT_EQ(board->getLoadNetDevName(), c.shown >= 0 ? shownName : c.keptName) << "kept for the device file";

    MultiFuncCardDiaLog dialog;
    EXPECT_EQ(link->getCurrectNetDevName(), c.inUse.isEmpty() ? shownName : c.inUse) << "the card dialog neither";
}

INSTANTIATE_TEST_SUITE_P(
    InUseOnly, AdapterChoiceTest,
    ::testing::Values(
        AdapterCase{"none ever chosen, several with a link: none", {kFastEthernet, kGigabit, kGigabit}, "", "", -1, "OFF"},
        AdapterCase{"none ever chosen, one with a link: the one the transport took", {kGigabit}, "", "", 0, "1G"},
        AdapterCase{"the kept name moves nothing", {kFastEthernet, kGigabit, kGigabit}, "enp1s0", "enp3s0", 0, "100M"},
        AdapterCase{"the chosen adapter missing: no other taken", {kFastEthernet, kGigabit}, "enp9s0", "enp2s0", -1,
                    "OFF"},
        AdapterCase{"none ever chosen, two slower ones with a link: none", {kFastEthernet, kFastEthernet}, "", "", -1,
                    "OFF"}),
    [](const ::testing::TestParamInfo<AdapterCase>& info) { return std::to_string(info.index); });

TEST_F(NetworkAdapterTest, TheUsersChoiceInTheSearchMovesTheRows)
{
    giveAdapters({kGigabit, kGigabit, kGigabit});
    RawEtherLink* link = rawLink();
    ASSERT_TRUE(link->chooseAdapter("enp9s0"));
    openSearch("enp1s0");
    adapterList()->setCurrentIndex(2);
    EXPECT_EQ(link->getCurrectNetDevName(), "enp3s0");
    EXPECT_EQ(board->getLoadNetDevName(), "enp3s0");
}

// The tree names the adapter in use by its interface name, listed or not.
TEST_F(NetworkAdapterTest, TheCardDialogNamesTheAdapterInUse)
{
    giveAdapters({kGigabit, kGigabit});
    RawEtherLink* link = rawLink();
    board->setNetDevName("enp1s0");
    for (const auto& [inUse, shown] : {std::pair<QString, QString>{"enp2s0", "1. enp2s0 (wired)"}, {"enp9s0", "enp9s0"}}) {
        ASSERT_TRUE(link->chooseAdapter(inUse));
        MultiFuncCardDiaLog dialog;
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Network(%1)").arg(shown));
        EXPECT_EQ(link->getCurrectNetDevName(), inUse);
        EXPECT_EQ(board->getLoadNetDevName(), inUse);
    }
}

TEST_F(NetworkAdapterTest, AnAdapterWithoutGigabitLinkRefusesTheSearch)
{
    giveAdapters({kFastEthernet});
    rawLink()->refreshNetDevice();
    openSearch("");
    ASSERT_EQ(linkState(), "100M");
    search->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
    ASSERT_EQ(recorded.shown.size(), 1);
    EXPECT_EQ(recorded.shown[0].kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(recorded.shown[0].title, "Zerur");
    EXPECT_EQ(recorded.shown[0].text, "Network anomalies, please check the network!");
    EXPECT_EQ(search->progressDialog(), nullptr) << "no search";
}

TEST_F(NetworkAdapterTest, NoAdapterLeavesTheListEmptyAndTheKeptNameAsItWas)
{
    openSearch("enp7s0");
    EXPECT_EQ(adapterList()->count(), 0);
    EXPECT_EQ(board->getLoadNetDevName(), "enp7s0");
}

struct ListCase {
    const char* what;
    QList<qint64> speeds; // 0: the adapter reports none
    int listed;
    QString why; // what the empty list and the log say
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.what;
}

class AdapterListTest : public NetworkAdapterTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AdapterListTest, AnAdapterOfUnknownSpeedIsListedAndAnEmptyListSaysWhy)
{
    const ListCase& c = GetParam();
    giveAdapters(c.speeds);
    MessageLog log;
    rawLink()->refreshNetDevice();
    openSearch("");
    ASSERT_EQ(adapterList()->count(), c.listed);
    if (c.listed) {
        EXPECT_EQ(linkState(), "unknown") << "a running link of unknown speed";
        EXPECT_TRUE(adapterList()->placeholderText().isEmpty());
        return;
    }
    EXPECT_TRUE(adapterList()->placeholderText().contains(c.why)) << adapterList()->placeholderText().toStdString();
    EXPECT_EQ(log.lines().filter(c.why).size(), 1);
    // Where it is seen: the empty list shows the reason as it would show an entry of that text.
    const QImage shown = adapterList()->grab().toImage();
    adapterList()->addItem(adapterList()->placeholderText());
    adapterList()->setCurrentIndex(0);
    EXPECT_EQ(shown, adapterList()->grab().toImage()) << "the reason is not shown in the list";
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsAndNone, AdapterListTest,
    ::testing::Values(ListCase{"unknown speed", {0}, 1, {}},
                      ListCase{"only a slow adapter", {10000000}, 0,
                               "of the Ethernet adapters here (1), none is up and reaches 100 Mbit/s"},
                      ListCase{"no adapter at all", {}, 0, "none can be opened for sending"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::to_string(info.index); });

// The capture library lists pseudo-devices beside the loopback: none of them is an
// Ethernet adapter, and the reason does not count them as such.
TEST_F(NetworkAdapterTest, PseudoDevicesAreNotCountedAsAdapters)
{
    system->interfaces << loopback();
    for (const char* name : {"lo", "any", "bluetooth-monitor", "nflog", "nfqueue", "dbus-system", "dbus-session"})
        system->devices << CaptureDevice{QString::fromLatin1(name), QString()};
    openSearch("");
    ASSERT_EQ(adapterList()->count(), 0);
    EXPECT_EQ(adapterList()->placeholderText(), "No network adapter: this computer has no Ethernet adapter.");
}

const MultiFunctionCardFrames::Mac kNearCard = {0x00, 0x1A, 0x0B, 0x03, 0x04, 0x05};
const MultiFunctionCardFrames::Mac kFarCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x06};

// A search over raw Ethernet on a veth pair in namespaces of its own (root only);
// the peer end plays the cards.
class VethSearchTest : public CardLineFixture {
protected:
    VethSearchTest()
    {
        rawEtherMaker = [this] { return rawEtherLinkOn(veth); };
    }

    void SetUp() override
    {
        if (!veth.unavailableReason().isEmpty())
            GTEST_SKIP() << veth.unavailableReason().toStdString();
        ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
        CardLineFixture::SetUp();
    }

    void TearDown() override
    {
        search.reset();
        CardLineFixture::TearDown();
    }

    // Commands leave between pictures: offers pictures until the peer sees a command frame.
    QByteArray nextCommandFrame()
    {
        RawEtherLink* link = CentralHub::instance()->getRawEtherLink();
        QImage picture(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QDeadlineTimer deadline(kDeadlineMs);
        while (!deadline.hasExpired()) {
            link->slotSendScreenImage(&picture);
            QCoreApplication::processEvents();
            for (QByteArray frame = veth.peer().receive(20); !frame.isEmpty(); frame = veth.peer().receive(0)) {
                if (frame.size() == 1038 && uchar(frame.at(9)) != 0)
                    return frame;
            }
        }
        return {};
    }

    RawVethLink veth;
    std::unique_ptr<SearchMultiFuncCard> search;
};

TEST_F(VethSearchTest, TheCardsThatAnswerFillTheTable)
{
    CentralHub::instance()->setWorkingMode(WorkingAuxCard, CommRawEthernet);
    // The link watch takes the one adapter with a link.
    CentralHub::instance()->getRawEtherLink()->refreshNetDevice();
    search = std::make_unique<SearchMultiFuncCard>();
    search->show();
    EXPECT_TRUE(search->findChild<QRadioButton*>("pRadioBtn_network")->isChecked());
    EXPECT_EQ(search->findChild<QLabel*>("label_state")->text(), "1G");
    search->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
    ASSERT_NE(search->progressDialog(), nullptr);

    const QByteArray command = nextCommandFrame();
    ASSERT_FALSE(command.isEmpty());
    EXPECT_EQ(uchar(command.at(9)), FindMulFuncCard);
    for (const auto& mac : {kNearCard, kFarCard})
        ASSERT_TRUE(veth.peer().send(MultiFunctionCardFrames::rawReply(MultiFunctionCardFrames::searchRecord(mac))));
    auto* table = search->findChild<QTableWidget*>("tableWidget");
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_EQ(table->item(0, 1)->text(), "01ab345");
    EXPECT_EQ(table->item(1, 1)->text(), "0a35126");
    search->progressDialog()->findChild<QPushButton*>("pBtnClose")->click();
}

// The dialog opens no adapter: it names the one the link watch took, the one adapter
// with a link, and takes it for no choice of the user's.
TEST_F(VethSearchTest, TheCardDialogNamesTheAdapterTakenInTheTree)
{
    board->setNetDevName(QString());
    CentralHub::instance()->setWorkingMode(WorkingAuxCard, CommRawEthernet);
    CentralHub::instance()->getRawEtherLink()->refreshNetDevice();
    MultiFuncCardDiaLog dialog;
    auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Network(1. %1 (veth))").arg(veth.localInterface()));
    EXPECT_EQ(board->getLoadNetDevName(), QString()) << "taken, it is not kept as the card file's adapter";
}

} // namespace

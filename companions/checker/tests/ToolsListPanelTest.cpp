/*
 * Drives the whole checker window through clicks, flag files and socket records, and compares its
 * rows, texts, dialogs and number of check runs with what is expected. A test first sets up the
 * fake backend and the documents folder, because openPanel() already runs the checks once. It then
 * samples backend_.runs, acts, and looks at the difference to tell whether the action checked
 * again. Advice boxes land in dialogs_, which outlives a window and is therefore cleared between
 * cases. The tests about quitting run the real event loop and act from zero timers inside it.
 */
#include "CButton.h"
#include "CheckKind.h"
#include "FakeTree.h"
#include "ForeignPeer.h"
#include "ItemEntry.h"
#include "LinuxProbeBackend.h"
#include "LocalSocketPath.h"
#include "MouseEvents.h"
#include "PanelFixture.h"
#include "ShownTexts.h"
#include "ToolsListview.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProgressBar>
#include <QTranslator>

#include <functional>

namespace {

class ToolsListPanelTest : public PanelFixture {
protected:
    QString flagPath() const { return QDir(documents()).filePath(QStringLiteral("validate.kvck")); }
    QString title(int kind) const { return row(kind)->m_title; }

    // Whether a picture is drawn in the row's button area: the pictures are blue.
    bool hasActionPicture(int kind)
    {
        // The grab paints the list into an image, so the pixels are in the list's own coordinates,
        // the same as itemRect() gives. For row 1, whose bottom is 67, the area searched is x 631
        // to 695 and y 39 to 66.
        const QImage shot = panel_->list()->grab().toImage();
        const QRect rect = panel_->list()->itemRect(kind);
        const QRect area(rect.left() + 631, rect.bottom() - 28, 65, 28);
        // QRect's right() and bottom() are the last pixels inside, hence <=. The extra bound on x
        // matters because an item's rectangle (751 wide) reaches past the list (711 wide), and the
        // image ends with the list.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right() && x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == QColor(0x2b, 0x7d, 0xe1))
                    return true;
        return false;
    }
};

// The inputs changed here show up in three rows: the CPU text loses its outer blanks, the display
// row without an adapter is empty with state 2, and the absent libqt5gui5 turns row 8 to "Not
// installed". The file 0.kvjudg selects the English texts. Trailing blanks in the values are part
// of the comparison.
TEST_F(ToolsListPanelTest, ElevenRowsInKindOrderWithTheChecksValuesAndStates)
{
    backend_.processor = QStringLiteral("  Test CPU @ 3.00GHz  ");
    backend_.adapters.clear();
    backend_.missing = {QStringLiteral("libqt5gui5")};
    touchDocument(QStringLiteral("0.kvjudg"));
    openPanel();

    const struct {
        const char* title;
        const char* value;
        int state;
    } expected[] = {
        {"Operating system name", "Debian GNU/Linux 12 (bookworm) 64-bit", 1},
        {"CPU", "Test CPU @ 3.00GHz", 1},
        {"Memory", "Physical Memory:8192 MB   Virtual Memory:10240 MB", 1},
        {"Display card", "", 2},
        {"DirectX version", "4.6 (Core Profile) Mesa 22.3.6", 1},
        {"Network device (WinPcap)", "Installed", 1},
        {"Windows fire wall", "Domain network: Disabled Public network: Disabled ", 1},
        {"USB to port device", "Has installed", 1},
        {"Visual C++ 32-bit runtime library", "Not installed", 2},
        {"MS Office", "Word: Installed Excel: Installed PowerPoint: Installed ", 1},
        {".NET Framework Version", "Meet demand", 1},
    };
    // A wrong count has to stop the test here, since the loop dereferences row(kind) for each of
    // the eleven indexes.
    ASSERT_EQ(panel_->list()->count(), 11);
    for (int kind = 0; kind < 11; ++kind) {
        EXPECT_EQ(row(kind)->m_kind, kind);
        EXPECT_EQ(title(kind), QString::fromUtf8(expected[kind].title)) << kind;
        EXPECT_EQ(row(kind)->m_value, QString::fromUtf8(expected[kind].value)) << kind;
        EXPECT_EQ(row(kind)->m_state, expected[kind].state) << kind;
    }
}

TEST_F(ToolsListPanelTest, ProgressCountsInFivesToFiftyThenHundredAndHides)
{
    openPanel();
    // openPanel() has finished its own run before the connection is made, so the list holds the
    // values of the second run alone: eleven steps from 0 to 50, then 100.
    QVector<int> shown;
    QObject::connect(panel_->progressBar(), &QProgressBar::valueChanged, [&](int value) { shown << value; });
    panel_->runChecks();
    EXPECT_EQ(shown, (QVector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 100}));
    EXPECT_TRUE(panel_->progressBar()->isHidden());
}

// The numbers fit together: list, progress bar and close button all end at x = 731 (20 + 711 and
// 652 + 79), which leaves a margin of 20 in the 751 wide window. Eleven rows of 34 take 374
// pixels, so they fit the list's 454 without scrolling. hasActionPicture() and buttonPoint() rely
// on these positions.
TEST_F(ToolsListPanelTest, ChildrenLieAsTheLayoutSays)
{
    openPanel();
    EXPECT_EQ(panel_->size(), QSize(751, 540));
    EXPECT_EQ(panel_->progressBar()->geometry(), QRect(20, 5, 711, 23));
    EXPECT_EQ(panel_->list()->geometry(), QRect(20, 33, 711, 454));
    EXPECT_EQ(panel_->flagBox()->geometry(), QRect(20, 502, 255, 29));
    EXPECT_EQ(panel_->recheckButton()->geometry(), QRect(568, 499, 79, 29));
    EXPECT_EQ(panel_->closeButton()->geometry(), QRect(652, 499, 79, 29));
    EXPECT_EQ(panel_->list()->itemRect(1), QRect(0, 34, 751, 34));
    EXPECT_FALSE(panel_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(panel_->windowModality(), Qt::ApplicationModal);
}

// Without a flag file the language is 1, and with both 0.kvjudg and 2.kvjudg present 2 wins. The
// window's texts, its row titles and the language of the button pictures must all follow the same
// choice.
TEST_F(ToolsListPanelTest, LanguageComesFromTheHighestFlagFile)
{
    const struct {
        QStringList files;
        int language;
        const char* osTitle;
        const char* closeText;
    } cases[] = {
        {{}, 1, "操作系统", "关闭"},
        {{"0.kvjudg"}, 0, "Operating system name", "Close"},
        {{"0.kvjudg", "2.kvjudg"}, 2, "Operating system name", "Close"},
    };
    for (const auto& c : cases) {
        useLanguageFiles(c.files);
        openPanel();
        EXPECT_EQ(panel_->language(), c.language);
        EXPECT_EQ(title(0), QString::fromUtf8(c.osTitle)) << c.language;
        EXPECT_EQ(panel_->closeButton()->text(), QString::fromUtf8(c.closeText));
        EXPECT_EQ(panel_->list()->pictureLanguage(), c.language);
        // The old window must go before the next openPanel(), which replaces checks_ first while a
        // remaining panel would still refer to the old one.
        panel_.reset();
    }
}

// The window's texts show whole in each language: the flag box's among them.
TEST_F(ToolsListPanelTest, EveryTextOfTheWindowShowsWhole)
{
    // One pass in English, one in Chinese, since a text that fits in one language can be too long
    // in the other.
    for (const QStringList& flagFiles : {QStringList{QStringLiteral("0.kvjudg")}, QStringList{}}) {
        useLanguageFiles(flagFiles);
        openPanel();
        EXPECT_EQ(clippedTextsIn(panel_.get()).toStdString(), "") << flagFiles.join(' ').toStdString();
        EXPECT_EQ(outsideDesktop(panel_.get()).toStdString(), "");
        // The flag box may grow beyond its 255 pixels to hold a longer text, but only as far as
        // the left edge of the recheck button.
        EXPECT_LE(panel_->flagBox()->geometry().right(), panel_->recheckButton()->x());
        EXPECT_GE(panel_->flagBox()->width(), 255);
        panel_.reset();
    }
    // A language the player switches to afterwards too.
    useLanguageFiles({});
    openPanel();
    // The window was laid out for Chinese, so the sizes have to be worked out again for the
    // English texts.
    panel_->switchLanguage(0);
    EXPECT_EQ(clippedTextsIn(panel_.get()).toStdString(), "");
}

// A refused start, before the window, speaks the language the window would: the
// files of the flag files' language, those that exist.
TEST_F(ToolsListPanelTest, ARefusedStartSpeaksTheLanguageOfTheFlagFiles)
{
    const struct {
        QStringList flagFiles;
        QStringList translations;
        const char* refusal;
    } cases[] = {
        {{}, {":KitInspector_zh.qm", ":/qt_zh_CN.qm"}, "%1 无法启动：%2"},
        {{"0.kvjudg"}, {":KitInspector_en.qm"}, "%1 cannot start: %2"},
        {{"0.kvjudg", "2.kvjudg"}, {":/qt_zh_TW.qm"}, "%1 cannot start: %2"},
    };
    for (const auto& c : cases) {
        useLanguageFiles(c.flagFiles);
        // Both calls are made on the class without a window, because a refused start has none yet.
        const QStringList files = ToolsListPanel::translationFiles(ToolsListPanel::languageFromFlagFiles());
        EXPECT_EQ(files, c.translations);
        QString refusal;
        for (const QString& file : files) {
            QTranslator translator;
            ASSERT_TRUE(translator.load(file)) << file.toStdString();
            // The first file that knows the text wins. A translator returns an empty string for a
            // text it lacks, so a file with only Qt's own texts leaves refusal empty and the next
            // one is asked.
            if (refusal.isEmpty())
                refusal = translator.translate("PresenceLock", "%1 cannot start: %2");
        }
        // Language 2 loads only :/qt_zh_TW.qm, which has no "PresenceLock" text, so the source
        // text itself is what the user reads.
        EXPECT_EQ(refusal.isEmpty() ? QStringLiteral("%1 cannot start: %2") : refusal, QString::fromUtf8(c.refusal));
    }
}

// Two of the three office parts stay installed, so the row asks for attention and is not counted
// as missing. The blanks between and after the parts differ by language (two for language 2) and
// are compared exactly.
TEST_F(ToolsListPanelTest, OfficeWithoutPowerPointNeedsAttentionInEveryLanguage)
{
    backend_.missing = {QStringLiteral("libreoffice-impress"), QStringLiteral("libreoffice-impress-nogui")};
    const struct {
        const char* file;
        const char* value;
    } cases[] = {
        {"0.kvjudg", "Word: Installed Excel: Installed PowerPoint: Not installed "},
        {"2.kvjudg", "Word: Installed  Excel: Installed  PowerPoint: Not installed  "},
        {"1.kvjudg", "MS Word 已安装 MS Excel 已安装 MS PowerPoint 未安装 "},
    };
    for (const auto& c : cases) {
        useLanguageFiles({QString::fromLatin1(c.file)});
        openPanel();
        EXPECT_EQ(row(9)->m_value, QString::fromUtf8(c.value));
        EXPECT_EQ(row(9)->m_state, ItemEntry::kAttention);
        panel_.reset();
    }
}

TEST_F(ToolsListPanelTest, ButtonOfAMissingRowNamesWhatToInstallThenChecksAgain)
{
    // Neither an adapter nor a renderer: the display row names Mesa's packages.
    backend_.adapters.clear();
    // Row 5 depends on libpcap0.8. Row 3 gets its button from the adapters cleared above, and the
    // package then decides what its advice names.
    const struct {
        int kind;
        const char* package;
    } cases[] = {{5, "libpcap0.8"}, {3, "libgl1-mesa-dri"}};
    for (const auto& c : cases) {
        backend_.missing = {QString::fromLatin1(c.package)};
        openPanel();
        ASSERT_EQ(row(c.kind)->m_state, ItemEntry::kMissing) << c.kind;
        EXPECT_TRUE(hasActionPicture(c.kind)) << c.kind;
        // Sampled after openPanel(), whose own run would otherwise be counted as the one that the
        // click starts.
        const int runs = backend_.runs;

        dialogs_.shown.clear();
        MouseEvents::click(panel_->list(), buttonPoint(c.kind), buttonPoint(c.kind));
        ASSERT_EQ(dialogs_.shown.size(), 1) << c.kind;
        EXPECT_TRUE(dialogs_.shown[0].text.contains(QStringLiteral("sudo apt-get install ") + c.package)) << c.kind;
        // No event loop runs between the click and this line, so the second check has to be
        // complete by the time the click's event handler returns.
        EXPECT_EQ(backend_.runs, runs + 1);
        EXPECT_EQ(panel_->list()->count(), 11);
        panel_.reset();
    }
}

// A renderer name alone is enough for the display row: it becomes the value, the state is fine,
// and no install button is drawn. Without a renderer the same row would be missing.
TEST_F(ToolsListPanelTest, DisplayRowOfAMesaServerWithoutAdapterNamesItsRenderer)
{
    backend_.adapters.clear();
    backend_.renderer = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    openPanel();
    EXPECT_EQ(row(3)->m_value, QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_EQ(row(3)->m_state, ItemEntry::kFine);
    EXPECT_FALSE(hasActionPicture(3));
}

TEST_F(ToolsListPanelTest, ClicksThatDoNothing)
{
    backend_.missing = {QStringLiteral("libpcap0.8")};
    backend_.firewallActive = true;
    openPanel();
    ASSERT_EQ(row(6)->m_state, ItemEntry::kAttention);
    ASSERT_EQ(row(0)->m_state, ItemEntry::kFine);
    const int runs = backend_.runs;

    // Press on the button's left edge, release just outside it (a click, but not on the button).
    const QPoint edge(615, buttonPoint(5).y());
    // The press is at x = 615 and the release at 609, on the height of row 5's button. The two
    // points differ, so a move is sent in between. Row 5 is missing its package and would open a
    // box if the click counted.
    MouseEvents::click(panel_->list(), edge, edge - QPoint(6, 0));
    MouseEvents::click(panel_->list(), buttonPoint(0), buttonPoint(0)); // a state-1 row
    EXPECT_TRUE(dialogs_.shown.isEmpty());
    EXPECT_EQ(backend_.runs, runs);
}

// The checker changes no firewall: the firewall row's button, "Close Firewall" while
// the firewall is on and "Enable" while it is off, names the commands that would.
TEST_F(ToolsListPanelTest, TheFirewallButtonNamesTheCommandsThatSwitchItAndChecksAgain)
{
    // The firewall row keeps a button in both states, unlike row 0, whose fine state leaves a
    // click without effect. An active firewall gives attention and the disable command; an
    // inactive one gives fine and the enable command.
    const struct {
        bool active;
        int state;
        const char* command;
        const char* advice; // in the language of the first start
    } cases[] = {{true, ItemEntry::kAttention, "sudo ufw disable", "请用运行防火墙的工具关闭本机防火墙："},
                 {false, ItemEntry::kFine, "sudo ufw enable", "请打开本机防火墙："}};
    for (const auto& c : cases) {
        backend_.firewallActive = c.active;
        // On the first pass there is no window yet and this does nothing; later it removes the
        // window of the previous case before its checks are replaced.
        panel_.reset();
        openPanel();
        ASSERT_EQ(row(6)->m_state, c.state);
        EXPECT_TRUE(hasActionPicture(6)) << c.command;
        const int runs = backend_.runs;
        dialogs_.shown.clear();
        MouseEvents::click(panel_->list(), buttonPoint(6), buttonPoint(6));
        ASSERT_EQ(dialogs_.shown.size(), 1) << c.command;
        EXPECT_TRUE(dialogs_.shown[0].text.contains(QString::fromLatin1(c.command))) << c.command;
        EXPECT_TRUE(dialogs_.shown[0].text.startsWith(QString::fromUtf8(c.advice))) << dialogs_.shown[0].text.toStdString();
        EXPECT_EQ(backend_.runs, runs + 1) << "checked again";
    }
}

TEST_F(ToolsListPanelTest, FlagBoxCreatesAndRemovesTheEmptyFlagFile)
{
    openPanel();
    EXPECT_FALSE(panel_->flagBox()->isChecked());
    // The file must exist as soon as the box is switched, since no event loop runs before the next
    // line looks for it.
    panel_->flagBox()->setChecked(true);
    ASSERT_TRUE(QFileInfo::exists(flagPath()));
    EXPECT_EQ(QFileInfo(flagPath()).size(), 0);
    panel_->flagBox()->setChecked(false);
    EXPECT_FALSE(QFileInfo::exists(flagPath()));

    // The other direction: a file that is already there when the window is built ticks the box.
    touchDocument(QStringLiteral("validate.kvck"));
    openPanel();
    EXPECT_TRUE(panel_->flagBox()->isChecked());
}

TEST_F(ToolsListPanelTest, FlagBoxMakesTheDocumentsFolderWhenItIsMissing)
{
    // SetUp() made this folder, so it has to be removed again to reach the case. The window must
    // open without it, and ticking the box has to create both the folder and the file.
    ASSERT_TRUE(QDir(documents()).removeRecursively());
    openPanel();
    panel_->flagBox()->setChecked(true);
    EXPECT_TRUE(QFileInfo::exists(flagPath()));
}

TEST_F(ToolsListPanelTest, PlayerRecordsSwitchTheLanguageWhenWhole)
{
    openPanel();
    QLocalSocket player;
    player.connectToServer(localsocket::localSocketPath(QStringLiteral("ToolsCheckServer")));
    ASSERT_TRUE(player.waitForConnected(hangDeadlineMs()));
    // flush() hands the bytes to the socket at once, as far as it takes them, without waiting for
    // the event loop.
    const auto send = [&player](const QByteArray& bytes) {
        player.write(bytes);
        player.flush();
    };

    // In the records sent here the second byte of four is the language. 12000000 therefore selects
    // language 0, and the run that follows renames the rows.
    int runs = backend_.runs;
    send(QByteArray::fromHex("12000000"));
    ASSERT_TRUE(waitUntil([&] { return backend_.runs == runs + 1; }));
    EXPECT_EQ(title(0), QStringLiteral("Operating system name"));

    // A language it does not know is ignored; two records in one write both act.
    runs = backend_.runs;
    // Three records arrive together: language 5 is skipped, then 1 and 2 each switch and check.
    // That makes two runs and leaves language 2, which is what the wait looks for.
    send(QByteArray::fromHex("12050000" "12010000" "12020000"));
    ASSERT_TRUE(waitUntil([&] { return panel_->language() == 2; }));
    EXPECT_EQ(backend_.runs, runs + 2);

    // A record split over two writes acts once, when whole.
    runs = backend_.runs;
    send(QByteArray::fromHex("1201"));
    // waitForBytesWritten() also returns false when nothing is left to write, which is the case if
    // flush() already sent it all. The second test accepts that as success.
    ASSERT_TRUE(player.waitForBytesWritten(hangDeadlineMs()) || player.bytesToWrite() == 0);
    send(QByteArray::fromHex("0000"));
    ASSERT_TRUE(waitUntil([&] { return panel_->language() == 1; }));
    // Exactly one more run: the half record 1201 must start nothing, and its other half must
    // complete it, not begin a new record.
    EXPECT_EQ(backend_.runs, runs + 1);
    EXPECT_EQ(title(0), QStringLiteral("操作系统"));
}

TEST_F(ToolsListPanelTest, EnglishFromThePlayerReachesEveryTextOfTheWindowAndQtsOwn)
{
    // Looks up a button text in Qt's own translation context, to show whether Qt's translator was
    // exchanged along with the program's. Once it is gone the source text "OK" comes through.
    const auto qtOk = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    backend_.missing = {QStringLiteral("libpcap0.8")};
    openPanel(); // no language file: Chinese
    EXPECT_TRUE(hasChinese(panel_->windowTitle()));
    EXPECT_EQ(qtOk(), QString::fromUtf8("确定"));

    QLocalSocket player;
    player.connectToServer(localsocket::localSocketPath(QStringLiteral("ToolsCheckServer")));
    ASSERT_TRUE(player.waitForConnected(hangDeadlineMs()));
    player.write(QByteArray::fromHex("12000000"));
    player.flush();
    ASSERT_TRUE(waitUntil([&] { return panel_->language() == 0; }));

    // An empty result means that no shown text has Chinese in it. The rows are checked separately
    // below through their title and value fields.
    EXPECT_EQ(shownTextsWhere(panel_.get(), hasChinese), QString());
    for (int kind = 0; kind < panel_->list()->count(); ++kind) {
        EXPECT_FALSE(hasChinese(row(kind)->m_title + row(kind)->m_value)) << kind;
    }
    EXPECT_EQ(panel_->list()->pictureLanguage(), 0);
    EXPECT_EQ(qtOk(), QStringLiteral("OK"));
    // The advice box is built after the switch, so its title and text have to be in the new
    // language too.
    MouseEvents::click(panel_->list(), buttonPoint(5), buttonPoint(5));
    ASSERT_EQ(dialogs_.shown.size(), 1);
    EXPECT_FALSE(hasChinese(dialogs_.shown[0].title + dialogs_.shown[0].text));
}

TEST_F(ToolsListPanelTest, PeerOfAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing to another user needs root";
    openPanel();
    // Open the way on purpose: the user check must hold without the file modes.
    const QString socketPath = localsocket::localSocketPath(QStringLiteral("ToolsCheckServer"));
    // QFileDevice permissions use one hex digit each for owner, user, group and others, so 0x7755
    // corresponds to mode 0755 and 0x7777 to 0777. With these the other user can reach the socket
    // and connect.
    QFile::setPermissions(runtimeFolder(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(socketPath, QFileDevice::Permissions(0x7777));
    const int runs = backend_.runs;
    // The peer sends the record that selects English. Had it been obeyed, the language would be 0
    // and the run count one higher, which the last two checks rule out.
    const pid_t peer = ForeignPeer::connectAs(65534, socketPath, QByteArray::fromHex("12000000"));
    int outcome = ForeignPeer::kNoOutcome;
    // The panel's server must run while the peer waits for its answer.
    ASSERT_TRUE(waitUntil([&] {
        int status = 0;
        // WNOHANG makes waitpid() return 0 while the child still runs. A blocking call would stop
        // this process's event loop, and with it the server the child waits for.
        if (::waitpid(peer, &status, WNOHANG) != peer)
            return false;
        // A child ended by a signal has no exit status, so it counts as no outcome and cannot pass
        // for kClosed.
        outcome = WIFEXITED(status) ? WEXITSTATUS(status) : ForeignPeer::kNoOutcome;
        return true;
    }, hangDeadlineMs()));
    EXPECT_EQ(outcome, ForeignPeer::kClosed);
    EXPECT_EQ(backend_.runs, runs);
    EXPECT_EQ(panel_->language(), 1);
}

TEST_F(ToolsListPanelTest, RealProbesOnAFakeTreeShowAnActiveUfw)
{
    FakeTree tree;
    tree.write(QStringLiteral("/etc/ufw/ufw.conf"), "ENABLED=yes\n");
    // The probes read below the tree's root, which holds nothing but ufw.conf. ENABLED=yes marks
    // both networks as on, in Chinese because no flag file exists.
    LinuxProbeBackend probes({tree.root(), {}, [] { return QString(); }, {}, {}});
    openPanel(&probes);
    EXPECT_EQ(row(6)->m_state, ItemEntry::kAttention);
    EXPECT_EQ(row(6)->m_value, QStringLiteral("专用网络：启用 公用网络： 启用 "));
    EXPECT_EQ(row(0)->m_state, ItemEntry::kMissing); // no os-release
    // No adapter in the tree: the row stands on the renderer, when the platform has OpenGL.
    EXPECT_EQ(row(3)->m_state, probes.openGlRenderer().isEmpty() ? ItemEntry::kMissing : ItemEntry::kFine);
}

// A quit signal while a message box waits for the user ends the program all the
// same, as the player's does: the box's wait returns and the window closes.
TEST_F(ToolsListPanelTest, QuitEndsTheProgramWhileAMessageBoxIsOpen)
{
    openPanel();
    bool deadlinePassed = false;
    bool boxReturned = false;
    QTimer::singleShot(0, panel_.get(), [&] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Running Environment Detection"),
                        QStringLiteral("sudo apt-get install libpcap0.8"), QMessageBox::Ok, panel_.get());
        // Set before box.exec(), which blocks: the timer fires inside the box's own nested event
        // loop, so quit() has to end that loop as well as the outer one.
        QTimer::singleShot(0, panel_.get(), &ToolsListPanel::quit);
        // Only a quit that misses the box leaves it to this.
        QTimer::singleShot(hangDeadlineMs(), &box, [&] {
            deadlinePassed = true;
            box.reject();
        });
        box.exec();
        boxReturned = true;
    });
    // Returns only when the program quits. By then the box's handler has finished, so the
    // variables it captured by reference are still valid while it runs.
    QApplication::exec();
    EXPECT_TRUE(boxReturned);
    EXPECT_FALSE(deadlinePassed);
    EXPECT_FALSE(panel_->isVisible());
}

// A quit while a row's advice box is open ends the program without checking again:
// the checks would take seconds (package queries, an OpenGL context).
TEST_F(ToolsListPanelTest, QuitWhileARowsAdviceBoxIsOpenChecksNothingAgain)
{
    backend_.missing = {QStringLiteral("libpcap0.8")};
    backend_.firewallActive = true;
    // Calls quit() while the recorded advice box counts as open, so the click handler goes on
    // after the box in a program that is already ending.
    dialogs_.whileShown = [this] { panel_->quit(); };
    for (const int kind : {CheckKind::kPacketCapture, CheckKind::kFirewall}) {
        openPanel();
        ASSERT_TRUE(hasActionPicture(kind)) << kind; // drawn: a button takes clicks once painted
        const int runs = backend_.runs;
        dialogs_.shown.clear();
        QTimer::singleShot(0, panel_.get(), [&] {
            MouseEvents::click(panel_->list(), buttonPoint(kind), buttonPoint(kind));
            QCoreApplication::exit(0); // a click that opens no box fails, not hangs
        });
        QApplication::exec();
        EXPECT_EQ(dialogs_.shown.size(), 1) << kind;
        // Without the quit this click would add one run, as the tests of the missing rows and of
        // the firewall button show.
        EXPECT_EQ(backend_.runs, runs) << kind;
        EXPECT_FALSE(panel_->isVisible()) << kind;
        panel_.reset();
    }
}

// Whatever still reaches the window after a quit starts neither a check nor a box.
TEST_F(ToolsListPanelTest, AfterAQuitNothingStartsWork)
{
    backend_.missing = {QStringLiteral("libpcap0.8")};
    // The actions capture this and read panel_ when they are called, so each one acts on the
    // window opened in its own pass and not on one that existed when the list was made.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"ReCheck", [this] { panel_->recheckButton()->click(); }},
        {"a row's button",
         [this] {
             const QPoint button = buttonPoint(CheckKind::kPacketCapture);
             MouseEvents::click(panel_->list(), button, button);
         }},
        {"the player's language", [this] { panel_->switchLanguage(0); }},
    };
    for (const auto& [name, act] : actions) {
        openPanel();
        ASSERT_TRUE(hasActionPicture(CheckKind::kPacketCapture));
        const int runs = backend_.runs;
        dialogs_.shown.clear();
        // quit() and the action run in one event handler, so the action reaches a window whose
        // event loop has been told to end but has not returned yet.
        QTimer::singleShot(0, panel_.get(), [&] {
            panel_->quit();
            act();
        });
        QApplication::exec();
        EXPECT_TRUE(dialogs_.shown.isEmpty()) << name;
        EXPECT_EQ(backend_.runs, runs) << name;
        panel_.reset();
    }
}

} // namespace

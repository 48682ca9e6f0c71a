/*
 * Checks the card files that MediaCrate writes and reads, the names those files get, and the
 * copying of their folders. Most tests fill one crate with cards from card(), save into a
 * temporary folder, then load through a second crate, so that nothing left in memory can pass for
 * file content. Plain mode keeps the cards in one file named after the box, while mode 13 writes
 * one file per card. The FolderCopy tests build a source and a target tree by hand and compare the
 * result on disk, including links, sockets and pipes.
 */
#include "MediaCrate.h"

#include "BoxFileName.h"
#include "DirectoryCopy.h"
#include "TemporaryHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <sys/stat.h>

namespace {

// The mode decides the file layout: 2 saves all cards under the box identifier, 13 names a file
// after each card and adds a cpuidStr element to it.
constexpr int kPlainMode = 2;
constexpr int kW1Mode = 13;

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file exists.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are created first. The assertion ends only this helper, not the calling
// test, and the text is flushed when the file object goes out of scope.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// Every file below folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and System bring in dot files and special files, so a test also sees entries that
    // should not have been written.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the callers compare against exact lists.
    files.sort();
    return files;
}

// The number first keeps cards apart in several fields at once: card(0x5E, ...) gets boxNum 1094,
// boxStartX 12032 and a MAC ending in 5E. Fields not set here stay zero through the value
// initialisation.
UnitBoxPara* card(uint8_t first, const char* cpuid, uint8_t patch)
{
    auto* record = new UnitBoxPara{};
    record->boxNum = 1000 + first;
    record->boxIfType = 2;
    record->boxPhonyType = 13;
    record->moduleScanType = 3;
    record->screen_have_four_color = 1;
    record->boxWidth = 128;
    record->boxHeight = 64;
    record->boxScanWidth = 256;
    record->boxScanHeight = 16;
    // Negative values, a set top bit (0x80000001) and numbers above one byte (300) would come back
    // changed if a field were written or parsed with the wrong sign or width.
    record->moduleWidth = -32;
    record->moduleHeight = 16;
    record->boxAddrChannelOffset = 0x80000001u;
    record->boxModuleHeight = 7;
    record->boxStartX = 128u * first;
    record->screen_brightness = 300;
    record->redGamma = 22;
    record->mHueIndex = -3;
    record->mSendNum = 1;
    record->mPortNum = 2;
    record->mScreenNum = first;
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, first};
    std::memcpy(record->cardMac, mac, sizeof mac);
    // The copy takes no terminator: "W1-CARD-0000001A" has 16 characters, and the identifier is
    // handled as raw bytes. Shorter texts leave zeros behind them.
    std::memcpy(record->cpuidStr, cpuid, std::min(std::strlen(cpuid), sizeof record->cpuidStr));
    record->version[0] = 1;
    // version[1] stays 0, so patch 5 is written as 1.0.5.
    record->version[2] = patch;
    return record;
}

// A manager in the working mode with the listed cards, for box "box-01".
void fill(MediaCrate& crate, int mode, QList<UnitBoxPara*> cards)
{
    crate.setCurrWorkingMode(mode);
    crate.setCurrectPlayerBoxId(QStringLiteral("box-01"));
    crate.setUnitBoxAdvanceParam({1, 1, 2, 3, 4, 5, 6, 0});
    // unitBoxList() gives a usable list even on a fresh crate, whereas getUniboxList() can return
    // null, as ReaderTable shows.
    crate.unitBoxList()->append(cards);
}

// Counting "</" counts closing tags, so a self-closed element such as <UnitBoxList/> adds nothing.
int count(const QByteArray& text, const char* what)
{
    return int(QString::fromUtf8(text).count(QLatin1String(what)));
}

// Every test has its own home, so files of one test cannot reach another. folder() ends in a slash
// because the tests append file names to it directly.
class UnitBoxFiles : public ::testing::Test {
protected:
    QString folder() const { return home.path(QStringLiteral("KVLEDDataV5/PlayerBoxUnitBox/")); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }

    TemporaryHome home;
};

TEST_F(UnitBoxFiles, BoxFileHasItsGoldenBytesAndReadsBack)
{
    MediaCrate written;
    fill(written, kPlainMode, {card(0x5E, "W1-CARD-0000001A", 5), card(0x5F, "W1-CARD-0000001B", 3)});
    ASSERT_TRUE(written.savePlayerBoxUnitBox(folder()));

    const QByteArray text = bytesOf(folder() + "box-01.kvcxml");
    EXPECT_EQ(text, bytesOf(QStringLiteral(PLAYERBOX_TEST_DATA "/unitbox-two-cards.kvcxml")));
    // MAC bytes are hexadecimal without padding, 0x00 as "0" and 0x1A as "1a", and a colon follows
    // the last byte too.
    EXPECT_EQ(count(text, "<cardMac>0:1a:2b:3c:4d:5e:</cardMac>"), 1) << text.toStdString();
    // The sum is 99: each card has 44 children plus its own closing tag, twice 45, and the
    // remaining 9 tags lie outside the cards.
    EXPECT_EQ(count(text, "</"), 2 + 7 + 2 * (44 + 1)) << "44 children per card, no identifier outside mode 13";

    MediaCrate read;
    read.setCurrectPlayerBoxId(QStringLiteral("box-01"));
    read.loadCurrectPlayerUnitBox(folder());
    ASSERT_NE(read.getUniboxList(), nullptr);
    ASSERT_EQ(read.getUniboxList()->size(), 2);
    const UnitBoxPara& first = *read.getUniboxList()->first();
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(std::memcmp(first.cardMac, mac, 6), 0);
    EXPECT_EQ(int{first.moduleWidth}, -32);
    EXPECT_EQ(uint32_t{first.boxAddrChannelOffset}, 0x80000001u);
    // The whole record is compared byte by byte, so a field that is lost between saving and
    // loading shows here even if no other line names it.
    EXPECT_EQ(std::memcmp(read.getCurrentUnitboxPara(), &first, sizeof first), 0)
        << "the first card of an empty list becomes the current record";
    const AdvancedSetValue advance = read.getMediaCrateUnitAdvanceParam();
    const AdvancedSetValue expected{1, 1, 2, 3, 4, 5, 6, 0};
    EXPECT_EQ(std::memcmp(&advance, &expected, sizeof advance), 0);

    // The second save goes over the first file, which makes this a check of the full round trip
    // from text to records and back to text.
    ASSERT_TRUE(read.savePlayerBoxUnitBox(folder()));
    EXPECT_EQ(bytesOf(folder() + "box-01.kvcxml"), text) << "what is read writes the same file";
}

TEST_F(UnitBoxFiles, W1FilesCarryTheCardIdentifierOneCardEach)
{
    MediaCrate written;
    fill(written, kW1Mode, {card(1, "W1-CARD-0000001A", 5), card(2, "W1-CARD-0000001B", 3)});
    written.savePlayerBoxUnitBoxW1(folder());
    // No box-01.kvcxml appears: in this mode the box identifier has no part in the file name.
    EXPECT_EQ(filesBelow(folder()), (QStringList{"W1-CARD-0000001A.kvcxml", "W1-CARD-0000001B.kvcxml"}));

    const QByteArray text = bytesOf(folder() + "W1-CARD-0000001A.kvcxml");
    EXPECT_EQ(count(text, "<UnitBox>"), 1);
    const int start = text.indexOf("<UnitBox>");
    // The slice ends before </UnitBox>, so the count covers the children alone: the 44 of plain
    // mode plus cpuidStr.
    const QByteArray box = text.mid(start, text.indexOf("</UnitBox>") - start);
    EXPECT_EQ(count(box, "</"), 45) << "45 children in mode 13";
    // The identifier is written as two-digit hex bytes, 57 for "W" and 31 for "1", each followed
    // by a colon. The version comes directly after it.
    EXPECT_TRUE(box.contains("<cpuidStr>57:31:2d:43:41:52:44:2d:30:30:30:30:30:30:31:41:</cpuidStr>\n"
                             "            <version>1.0.5</version>"))
        << box.toStdString();

    // The boxes name the files to read; the cards of both are appended in order.
    MediaCrate read;
    auto* boxes = new QList<SendCardInfo*>{new SendCardInfo, new SendCardInfo, new SendCardInfo};
    boxes->at(0)->playerBox.Pmac_addr = QStringLiteral("W1-CARD-0000001B");
    boxes->at(1)->playerBox.Pmac_addr = QStringLiteral("missing");
    boxes->at(2)->playerBox.Pmac_addr = QStringLiteral("W1-CARD-0000001A");
    read.setSendCardList(boxes);
    // This blank card must be gone after the load, otherwise the size below would be 3.
    read.unitBoxList()->append(new UnitBoxPara{});
    read.loadCurrectPlayerUnitBoxW1(folder());
    // The box named "missing" has no file. It adds no card and does not stop the boxes after it.
    ASSERT_EQ(read.getUniboxList()->size(), 2);
    EXPECT_EQ(MediaCrate::w1Identifier(*read.getUniboxList()->at(0)), QStringLiteral("W1-CARD-0000001B"));
    EXPECT_EQ(MediaCrate::w1Identifier(*read.getUniboxList()->at(1)), QStringLiteral("W1-CARD-0000001A"));
    // The current record comes from the first box in the list, not from the first file name in
    // sorted order.
    EXPECT_EQ(MediaCrate::w1Identifier(*read.getCurrentUnitboxPara()), QStringLiteral("W1-CARD-0000001B"));
}

// Builds a small file whose root name and version can be varied, the two things on which
// ReaderTable expects a file to be refused.
QByteArray document(const QByteArray& root, const QByteArray& version, const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<" + root + " version=\"" + version + "\">" + body
        + "</" + root + ">\n";
}

// Each case starts with one card numbered 1007 in memory, so the outcome tells three behaviours
// apart: the list dropped, the old card kept, or the old card replaced by number 9 from the file.
TEST_F(UnitBoxFiles, ReaderTable)
{
    // Holds two traps for the reader: a second boxNum inside an unknown element, and a version
    // with two parts instead of three.
    const QByteArray oneCard = "<UnitBoxList><ChipType>2</ChipType><UnitBox><boxNum>9</boxNum>"
                               "<version>1.2</version><Unknown><boxNum>8</boxNum></Unknown></UnitBox></UnitBoxList>";
    struct Case {
        const char* name;
        int mode;
        QByteArray file;
        int cardsAfter; // -1: no list
    };
    const Case cases[] = {
        {"root led", kPlainMode, document("led", "1.0", oneCard), -1},
        {"version 2.0", kPlainMode, document("config", "2.0", oneCard), -1},
        {"root led in mode 13", kW1Mode, document("led", "1.0", oneCard), 1},
        {"mode 13 without a card list", kW1Mode, document("config", "1.0", "<Other/>"), 1},
        {"mode 13 with a card list", kW1Mode, document("config", "1.0", oneCard), 1},
        {"mode 2 with a card list", kPlainMode, document("config", "1.0", oneCard), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(folder() + "box-01.kvcxml", c.file);
        MediaCrate crate;
        fill(crate, c.mode, {card(7, "W1-CARD-00000007", 1)});
        crate.loadCurrectPlayerUnitBox(folder());
        if (c.cardsAfter < 0) {
            // In plain mode a refused file takes away even the card added before the load; in mode
            // 13 the same file leaves that card alone.
            EXPECT_EQ(crate.getUniboxList(), nullptr);
            continue;
        }
        ASSERT_NE(crate.getUniboxList(), nullptr);
        ASSERT_EQ(crate.getUniboxList()->size(), c.cardsAfter);
        const UnitBoxPara& read = *crate.getUniboxList()->first();
        // The ending of the case name selects the checks, so a new case whose file should replace
        // the card has to end in these words. "without a card list" does not match.
        if (QByteArray(c.name).endsWith("with a card list")) {
            EXPECT_EQ(read.boxNum, 9) << "the nested boxNum is skipped with its element";
            // "1.2" is not taken in part: all three version bytes stay zero.
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(read.version), 3), QByteArray(3, 0));
            // ChipType 2 is binary 10, which gives bit1 = 1 and bit0 = 0.
            EXPECT_EQ(crate.getMediaCrateUnitAdvanceParam().chipTypeBit1, 1);
            EXPECT_EQ(crate.getMediaCrateUnitAdvanceParam().chipTypeBit0, 0);
        } else {
            EXPECT_EQ(read.boxNum, 1007) << "the card before the load is kept";
        }
    }
}

// Three cards are saved first and one afterwards, so anything left over from the longer file would
// show as extra UnitBox elements.
TEST_F(UnitBoxFiles, ANewFileReplacesTheWholeOldOne)
{
    MediaCrate crate;
    fill(crate, kPlainMode, {card(1, "a", 1), card(2, "b", 1), card(3, "c", 1)});
    ASSERT_TRUE(crate.savePlayerBoxUnitBox(folder()));
    crate.clearUnitBoxList();
    crate.unitBoxList()->append(card(4, "d", 1));
    ASSERT_TRUE(crate.savePlayerBoxUnitBox(folder()));
    EXPECT_EQ(count(bytesOf(folder() + "box-01.kvcxml"), "<UnitBox>"), 1);

    crate.clearUnitBoxList();
    ASSERT_TRUE(crate.savePlayerBoxUnitBox(folder()));
    const QByteArray empty = bytesOf(folder() + "box-01.kvcxml");
    // An empty list still produces a file, and its list element has no children at all.
    EXPECT_TRUE(empty.contains("<UnitBoxList/>")) << empty.toStdString();
}

TEST_F(UnitBoxFiles, ReadOnlyFileIsReportedAndKept)
{
    const QString path = folder() + "box-01.kvcxml";
    writeText(path, "kept");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    MediaCrate crate;
    fill(crate, kPlainMode, {card(1, "a", 1)});
    EXPECT_FALSE(crate.savePlayerBoxUnitBox(folder()));
    EXPECT_EQ(bytesOf(path), QByteArray("kept"));
    // Replacing a file by renaming needs no write permission on the file itself, so the missing
    // write bit is checked as well as the content.
    EXPECT_EQ(QFile::permissions(path) & QFileDevice::WriteOwner, 0);
}

// Boxes and cards report identifiers that are no file names (a W1 card's is 16 raw
// bytes, zeros included): each becomes a name of its own inside the folder, the
// one a later load looks for, and nothing outside the folder is written.
TEST_F(UnitBoxFiles, IdentifiersThatAreNoFileNamesBecomeOwnNamesInTheFolderThatLoadFinds)
{
    // This is where "../x" would lead from folder(). The file is valid and holds boxNum 5, so a
    // load that left the folder would return 5 instead of 1001.
    const QString outside = home.path(QStringLiteral("KVLEDDataV5/x.kvcxml"));
    writeText(outside, document("config", "1.0", "<UnitBoxList><UnitBox><boxNum>5</boxNum></UnitBox></UnitBoxList>"));
    // The snapshot covers the whole home, not just folder(), so that a file written anywhere in it
    // is noticed.
    const QStringList before = filesBelow(home.path(QString()));
    // Several entries would collide under a simple scheme: replacing separators with "_" merges
    // a/b, a\b and a_b, and plain percent encoding turns a/b into the existing a%2Fb. The explicit
    // length 5 keeps the zero inside "ab\0cd".
    const QString identifiers[] = {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                                   QStringLiteral("a_b"), QStringLiteral("a%2Fb"), QString::fromLatin1("ab\0cd", 5),
                                   QStringLiteral("a\nb"), QStringLiteral(".."), QStringLiteral("."),
                                   QStringLiteral(".hidden"), QStringLiteral("\u5C4F-1")};
    for (const QString& id : identifiers) {
        SCOPED_TRACE(id.toStdString());
        MediaCrate crate;
        fill(crate, kPlainMode, {card(1, "a", 1)});
        crate.setCurrectPlayerBoxId(id);
        ASSERT_TRUE(crate.savePlayerBoxUnitBox(folder()));
        MediaCrate loaded;
        loaded.setCurrWorkingMode(kPlainMode);
        loaded.setCurrectPlayerBoxId(id);
        loaded.loadCurrectPlayerUnitBox(folder());
        ASSERT_NE(loaded.getUniboxList(), nullptr);
        ASSERT_EQ(loaded.getUniboxList()->size(), 1);
        EXPECT_EQ(loaded.getUniboxList()->first()->boxNum, 1001);

        // The same crate now saves its card under the same identifier, which must give a second
        // file beside the one of the box.
        crate.setCurrWorkingMode(kW1Mode);
        UnitBoxPara* w1 = crate.getUniboxList()->first();
        // Short identifiers end in zero bytes that count as part of the name: "../x" becomes 4
        // characters and 12 zeros. That keeps the card's file apart from the box's.
        std::memset(w1->cpuidStr, 0, 16);
        const QByteArray raw = id.toUtf8();
        std::memcpy(w1->cpuidStr, raw.constData(), std::min<size_t>(size_t(raw.size()), 16));
        crate.savePlayerBoxUnitBoxW1(folder());
    }
    const QStringList after = filesBelow(home.path(QString()));
    QStringList added;
    std::copy_if(after.cbegin(), after.cend(), std::back_inserter(added),
                 [&before](const QString& file) { return !before.contains(file); });
    // Eleven identifiers give 22 new files. Fewer would mean that two identifiers share a name and
    // one save has overwritten another.
    EXPECT_EQ(added.size(), 2 * int(std::size(identifiers))) << "a file of its own for each box and each card";
    for (const QString& file : qAsConst(added)) {
        const QFileInfo info(home.path(QString()) + file);
        // A name that kept its slash, as a/b would, ends up in a subfolder and fails here.
        EXPECT_EQ(info.absolutePath() + '/', folder()) << file.toStdString();
        EXPECT_FALSE(info.fileName().startsWith('.')) << "the folder copy would pass over it";
    }
    EXPECT_EQ(bytesOf(outside),
              document("config", "1.0", "<UnitBoxList><UnitBox><boxNum>5</boxNum></UnitBox></UnitBoxList>"));

    MediaCrate none;
    fill(none, kPlainMode, {card(1, "a", 1)});
    none.setCurrectPlayerBoxId(QString());
    EXPECT_FALSE(none.savePlayerBoxUnitBox(folder())) << "a box without an identifier has no file";
}

// Files saved under the usual identifiers keep their names; the others are spelt out.
TEST(BoxFileNameTest, UsualIdentifiersKeepTheirNamesOthersAreSpeltOut)
{
    // A character outside the usual set becomes "%" and four hex digits, so "/" (0x2F) gives
    // %002F. The "%" is itself spelt out, which keeps names unique. A dot is replaced only at the
    // start: ".." becomes "%002E." while box_01.v2 stays. Trailing zeros are kept as %0000.
    const struct {
        QString identifier;
        const char* name;
    } cases[] = {
        {QStringLiteral("00:1A:2B:3C:4D:5E"), "00:1A:2B:3C:4D:5E"},
        {QStringLiteral("W1-CARD-0000001A"), "W1-CARD-0000001A"},
        {QStringLiteral("box_01.v2"), "box_01.v2"},
        {QStringLiteral("a/b"), "a%002Fb"},
        {QStringLiteral("a%b"), "a%0025b"},
        {QStringLiteral(".."), "%002E."},
        {QString::fromLatin1("ab\0\0", 4), "ab%0000%0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxFileName::reduced(c.identifier), QString::fromLatin1(c.name)) << c.name;
    EXPECT_EQ(BoxFileName::path(QStringLiteral("/data/"), QStringLiteral("a b")), QStringLiteral("/data/a%0020b.kvcxml"));
    EXPECT_TRUE(BoxFileName::path(QStringLiteral("/data/"), QString()).isEmpty());
}

TEST_F(UnitBoxFiles, SummaryCountsTheVersionsOfTheWholeIdentifiersFile)
{
    MediaCrate written;
    // Two cards have version 1.0.5 and one has 1.0.3. The summary therefore has two lines, each
    // with the count before the version, and 1.0.3 comes first although its card was added last.
    fill(written, kPlainMode, {card(1, "a", 5), card(2, "b", 5), card(3, "c", 3)});
    written.setCurrectPlayerBoxId(QStringLiteral("00:11:22"));
    ASSERT_TRUE(written.savePlayerBoxUnitBox(folder()));

    MediaCrate crate;
    crate.setDefaultPath(home.path(QStringLiteral("KVLEDDataV5/")));
    QList<QString> lines{QStringLiteral("kept")};
    // "00:11:2" is only the beginning of the saved name. Matching by prefix would find the file
    // and replace the line.
    crate.getPlayerUnitBoxInfo(QStringLiteral("00:11:2"), lines);
    EXPECT_EQ(lines, QList<QString>{QStringLiteral("kept")}) << "no file under that name";
    crate.getPlayerUnitBoxInfo(QStringLiteral("00:11:22"), lines);
    EXPECT_EQ(lines, (QList<QString>{QStringLiteral(" ,ReceiveCard,1,1.0.3"), QStringLiteral(" ,ReceiveCard,2,1.0.5")}));

    // A file that exists but is refused empties the lines, unlike a missing file, which leaves
    // them as they were.
    writeText(folder() + "00:11:22.kvcxml", document("led", "1.0", ""));
    crate.getPlayerUnitBoxInfo(QStringLiteral("00:11:22"), lines);
    EXPECT_TRUE(lines.isEmpty());
}

// source() ends in a slash and target() does not, the form in which the tests pass them to
// copyMediaCrateUnitBox, target first.
class FolderCopy : public ::testing::Test {
protected:
    QString source() const { return home.path(QStringLiteral("data/")); }
    QString target() const { return home.path(QStringLiteral("project")); }
    TemporaryHome home;
};

TEST_F(FolderCopy, CopiesBothFoldersWithoutLinksOrOtherFolders)
{
    writeText(source() + "PlayerBoxConnect/box.kvcxml", "connect");
    writeText(source() + "PlayerBoxUnitBox/inner/card.kvcxml", "card");
    writeText(source() + "PlayerBoxUnitBox/.hidden", "hidden");
    writeText(source() + "Other/file", "other");
    writeText(home.path(QStringLiteral("secret")), "secret");
    // QFile::link takes the existing file first and the name of the link second. The link must be
    // neither copied as a link nor followed to its content.
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("secret")), source() + "PlayerBoxUnitBox/link.kvcxml"));
    // An older copy is already in place, so the test also covers overwriting.
    writeText(target() + "/PlayerBoxConnect/box.kvcxml", "old");

    MediaCrate::copyMediaCrateUnitBox(target(), source());

    EXPECT_EQ(filesBelow(target()), (QStringList{"PlayerBoxConnect/box.kvcxml", "PlayerBoxUnitBox/inner/card.kvcxml"}));
    EXPECT_EQ(bytesOf(target() + "/PlayerBoxConnect/box.kvcxml"), QByteArray("connect"));
    EXPECT_EQ(bytesOf(target() + "/PlayerBoxUnitBox/inner/card.kvcxml"), QByteArray("card"));
}

TEST_F(FolderCopy, SameRootCopiesNothing)
{
    writeText(source() + "PlayerBoxConnect/box.kvcxml", "connect");
    // Without its slash the root differs from source() as text but is the same folder. The copy
    // has to notice this, or it would write files over themselves.
    const QString root = source().chopped(1);
    MediaCrate::copyMediaCrateUnitBox(root, source());
    EXPECT_EQ(filesBelow(source()), QStringList{"PlayerBoxConnect/box.kvcxml"});
    EXPECT_EQ(bytesOf(source() + "PlayerBoxConnect/box.kvcxml"), QByteArray("connect"));
}

TEST_F(FolderCopy, AFileThatCannotBeCopiedLeavesTheOldCopy)
{
    // A socket cannot be opened as a file: its copy fails before anything is replaced.
    QDir().mkpath(source() + "PlayerBoxUnitBox");
    // The socket entry exists only while the server listens, so this object must live until the
    // copy has run. Its path must also fit the platform's length limit for local sockets.
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(source() + "PlayerBoxUnitBox/a.kvcxml")) << socket.errorString().toStdString();
    writeText(source() + "PlayerBoxUnitBox/b.kvcxml", "new b");
    writeText(target() + "/PlayerBoxUnitBox/a.kvcxml", "old a");

    MediaCrate::copyMediaCrateUnitBox(target(), source());

    EXPECT_EQ(bytesOf(target() + "/PlayerBoxUnitBox/a.kvcxml"), QByteArray("old a"));
    // The name a.kvcxml comes before b.kvcxml, so b is never reached once a has failed.
    EXPECT_FALSE(QFile::exists(target() + "/PlayerBoxUnitBox/b.kvcxml")) << "the copy ends at its first failure";
}

// The folder "inner" is a real folder in the source but a link in the target. Writing through it
// would put card.kvcxml into "elsewhere", so the copy has to fail instead.
TEST_F(FolderCopy, AFolderLinkInTheTargetIsNotFollowed)
{
    writeText(source() + "PlayerBoxUnitBox/inner/card.kvcxml", "card");
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(QDir().mkpath(target() + "/PlayerBoxUnitBox"));
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("elsewhere")), target() + "/PlayerBoxUnitBox/inner"));

    EXPECT_FALSE(DirectoryCopy::copyDirectoryFiles(source() + "PlayerBoxUnitBox", target() + "/PlayerBoxUnitBox", true));
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("elsewhere/card.kvcxml"))));
}

TEST_F(FolderCopy, APipeInTheSourceFailsTheCopyWithoutWaitingOnIt)
{
    QDir().mkpath(source() + "PlayerBoxUnitBox");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // copy that simply opened it would hang the test. Mode 0600 keeps access rights from being the
    // reason for the failure.
    ASSERT_EQ(mkfifo(QFile::encodeName(source() + "PlayerBoxUnitBox/a.kvcxml").constData(), 0600), 0);
    writeText(target() + "/PlayerBoxUnitBox/a.kvcxml", "old a");

    EXPECT_FALSE(DirectoryCopy::copyDirectoryFiles(source() + "PlayerBoxUnitBox", target() + "/PlayerBoxUnitBox", true));
    EXPECT_EQ(bytesOf(target() + "/PlayerBoxUnitBox/a.kvcxml"), QByteArray("old a"));
}

} // namespace

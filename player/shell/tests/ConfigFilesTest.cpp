/*
 * Checks how three classes keep settings in XML files: one screen's geometry, a language with a
 * project path, and a layout of several screens. The writing tests compare the saved file byte for
 * byte with a literal document, indentation and element order included, then load the same file to
 * see the values return. The reading tests put hand-written contents through load() from a table
 * of cases, mostly foreign, damaged or partly unknown documents. The last test runs the three
 * save() functions over existing files and fresh names to check permissions. Each test works in
 * its own temporary folder, so none depends on another's files.
 */
#include "archive/ConfigXml.h"
#include "LedScreenConfigFile.h"
#include "PathConfigFile.h"
#include "ScreenLayoutFile.h"
#include "records/LEDScreenData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

namespace {

// Mode 0600, the exact permissions expected of a saved file.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The owner's, the group's and everybody's permissions, without those of the user running the test.
QFileDevice::Permissions modeOf(const QString& path)
{
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // On Unix Qt reports the current user's access as extra User flags beside the Owner ones. Left
    // in, they would make a 0600 file differ from kOwnerOnly, so they are masked out before the
    // comparison.
    return QFile::permissions(path) & ~user;
}

// GoogleTest builds a new fixture object for each test, so the folder starts empty each time and
// is removed with the object.
class ConfigFilesFixture : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A file that cannot be opened gives an empty array, the same as an empty file. Comparing with
    // a non-empty document therefore also proves that the file exists.
    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper: the
    // test is marked as failed, but its body goes on.
    void writeBytes(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        // Truncate matters because the table tests write one case after another to the same name;
        // the rest of a longer earlier case must not stay behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir dir;
};

// The eight values all differ, so two fields swapped between writer and reader would show. The
// negative containerY also checks that a sign survives.
LEDScreenData knownScreen()
{
    LEDScreenData screen;
    screen.containerX = 10;
    screen.containerY = -20;
    screen.screenStartX = 0;
    screen.screenStartY = 64;
    screen.screenWidth = 1920;
    screen.screenHeight = 1080;
    screen.SendMode = 2;
    screen.screenDirection = 1;
    return screen;
}

// Compares the eight fields that the screen file stores, one by one. A field added to the file
// must be added here too, or its loss on reading goes unnoticed.
bool sameValues(const LEDScreenData& a, const LEDScreenData& b)
{
    return a.containerX == b.containerX && a.containerY == b.containerY && a.screenStartX == b.screenStartX
           && a.screenStartY == b.screenStartY && a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight
           && a.SendMode == b.SendMode && a.screenDirection == b.screenDirection;
}

// The direction follows from the id: screen 1 gets 0 and screen 2 gets 1, so the two records
// differ in it. The picture path holds non-ASCII characters to check that the text is kept as
// UTF-8.
LedScreenInfo screenRecord(int id, int x, const char* name)
{
    LedScreenInfo record;
    record.screenId = id;
    record.width = 512;
    record.height = 256;
    record.startX = x;
    record.startY = 0;
    record.direction = id - 1;
    record.BackPixPath = "/srv/背景.png";
    record.ledName = name;
    return record;
}

// Screen 1 starts at x 0 and is 512 wide, so screen 2 at x 512 begins where it ends. The project
// path is set once for the layout, but the file repeats it as the profilepath of each screen.
ScreenLayoutFile::Layout twoScreens()
{
    ScreenLayoutFile::Layout layout;
    layout.container = QPoint(100, -5);
    layout.backuped = true;
    layout.screens = {screenRecord(1, 0, "LED1"), screenRecord(2, 512, "屏幕2")};
    layout.programPath = QStringLiteral("/home/u/shows/a.kvpro");
    layout.screenIsMove = 1;
    return layout;
}

// What a default Layout is saved as. With no ColorLedScreen element there is no profilepath
// either, so the project path has no place in this file.
const QByteArray kNoScreensLayout = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<!DOCTYPE configuration>\n"
                                    "<RectConfig version=\"1.0\">\n"
                                    "    <GrabCointerPosition>\n"
                                    "        <containerX>0</containerX>\n"
                                    "        <containerY>0</containerY>\n"
                                    "        <backuped>0</backuped>\n"
                                    "    </GrabCointerPosition>\n"
                                    "    <screenIsMove>0</screenIsMove>\n"
                                    "</RectConfig>\n";

// Builds a one-line document without a DOCTYPE, which the readers must accept as well. Root and
// version can be replaced to make foreign files: layoutWith("", "config") gives an empty config
// element of version 1.0. The path file's table uses it too, with the root led.
QByteArray layoutWith(const QByteArray& inside, const QByteArray& root = "RectConfig",
                      const QByteArray& version = "1.0")
{
    return "<?xml version=\"1.0\"?>\n<" + root + " version=\"" + version + "\">" + inside + "</" + root + ">\n";
}

TEST_F(ConfigFilesFixture, ScreenFileIsWrittenAsTabledAndReadsBack)
{
    ASSERT_TRUE(LedScreenConfigFile::save(path("led.kvcfg"), knownScreen()));
    EXPECT_EQ(bytes("led.kvcfg"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<!DOCTYPE configuration>\n"
                                             "<LEDScreenConfig version=\"1.0\">\n"
                                             "    <LEDScreen>\n"
                                             "        <containerX>10</containerX>\n"
                                             "        <containerY>-20</containerY>\n"
                                             "        <screenStartX>0</screenStartX>\n"
                                             "        <screenStartY>64</screenStartY>\n"
                                             "        <screenWidth>1920</screenWidth>\n"
                                             "        <screenHeight>1080</screenHeight>\n"
                                             "        <SendMode>2</SendMode>\n"
                                             "        <screenDirection>1</screenDirection>\n"
                                             "    </LEDScreen>\n"
                                             "</LEDScreenConfig>\n"));
    LEDScreenData read;
    LedScreenConfigFile::load(path("led.kvcfg"), read);
    EXPECT_TRUE(sameValues(read, knownScreen()));
}

TEST_F(ConfigFilesFixture, ScreenFileReaderTable)
{
    // The reader fills in the caller's record, and this test has only that record to judge by.
    // Each case therefore names the width and height expected after loading over 777 and 333.
    struct Case {
        const char* what;
        QByteArray content;
        int width; // 777 when nothing may change
        int height;
    };
    const QByteArray head = "<?xml version=\"1.0\"?>\n";
    const Case cases[] = {
        {"another version", head + "<LEDScreenConfig version=\"2.0\"><LEDScreen><screenWidth>5</screenWidth>"
                                   "</LEDScreen></LEDScreenConfig>", 777, 333},
        {"a root of the configuration library", head + "<config version=\"1.0\"><LEDScreen><screenWidth>5"
                                                       "</screenWidth></LEDScreen></config>", 777, 333},
        {"no number", head + "<LEDScreenConfig version=\"1.0\"><LEDScreen><screenWidth>abc</screenWidth>"
                             "</LEDScreen></LEDScreenConfig>", 0, 333},
        {"the last of several wins, unknown skipped",
         head + "<LEDScreenConfig version=\"1.0\"><LEDScreen><screenWidth>5</screenWidth>"
                "<other><screenWidth>9</screenWidth></other></LEDScreen><odd><screenWidth>8</screenWidth></odd>"
                "<LEDScreen><screenWidth>6</screenWidth><screenHeight>7</screenHeight></LEDScreen>"
                "</LEDScreenConfig>", 6, 7},
        {"broken part way", head + "<LEDScreenConfig version=\"1.0\"><LEDScreen><screenWidth>5</screenWidth>",
         777, 333},
    };
    // A value that is no number becomes 0, while an absent element keeps what the record held: the
    // "abc" case ends with 0 and 333. With several LEDScreen elements the later width 6 replaces
    // 5, and the 9 and 8 inside unknown elements are skipped. In the broken file a width of 5
    // stands before the break, yet 777 must remain: a document that fails part way changes
    // nothing.
    for (const Case& c : cases) {
        writeBytes("led.kvcfg", c.content);
        LEDScreenData screen;
        screen.screenWidth = 777;
        screen.screenHeight = 333;
        LedScreenConfigFile::load(path("led.kvcfg"), screen);
        EXPECT_EQ(screen.screenWidth, c.width) << c.what;
        EXPECT_EQ(screen.screenHeight, c.height) << c.what;
    }
}

TEST_F(ConfigFilesFixture, PathFileIsWrittenAsTabledAndReadsBack)
{
    const QString program = QStringLiteral("/home/u/shows/晚上.kvpro");
    ASSERT_TRUE(PathConfigFile::save(path("kvcolorled.kvpth"), 2, program));
    EXPECT_EQ(bytes("kvcolorled.kvpth"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                    "<!DOCTYPE led>\n"
                                                    "<led version=\"1.0\">\n"
                                                    "    <Language>2</Language>\n"
                                                    "    <LoadPath>/home/u/shows/晚上.kvpro</LoadPath>\n"
                                                    "</led>\n"));
    // The path reader returns its result with a status instead of filling in a caller's record.
    const PathConfigFile::Contents read = PathConfigFile::load(path("kvcolorled.kvpth"));
    EXPECT_EQ(read.status, PathConfigFile::Contents::Status::Read);
    EXPECT_EQ(read.language, 2);
    EXPECT_EQ(read.programPath, program);
}

TEST_F(ConfigFilesFixture, PathFileReaderTable)
{
    // A language of -1 means that none was taken from the file. An empty programPath stands both
    // for an empty LoadPath and for one that was refused.
    struct Case {
        const char* what;
        QByteArray content;
        int language;
        QString programPath;
    };
    const Case cases[] = {
        {"empty path", layoutWith("<Language>0</Language><LoadPath></LoadPath>", "led"), 0, QString()},
        {"a path that is no project file", layoutWith("<LoadPath>/etc/passwd</LoadPath>", "led"), -1, QString()},
        {"a folder named like one", layoutWith("<LoadPath>/srv/.kvpro</LoadPath>", "led"), -1, QString()},
        {"another version", layoutWith("<Language>2</Language><LoadPath>/a.kvpro</LoadPath>", "led", "1.1"), -1,
         QString()},
        {"a project, unknown skipped", layoutWith("<x><Language>2</Language></x><LoadPath>/a.kvpro</LoadPath>", "led"),
         -1, QStringLiteral("/a.kvpro")},
        {"a project's suffix in capitals", layoutWith("<LoadPath>/WALL1.KVPRO</LoadPath>", "led"), -1,
         QStringLiteral("/WALL1.KVPRO")},
    };
    // Only a path with the project suffix is taken, in small or capital letters, and the file name
    // needs something before the suffix: /srv/.kvpro is refused, /WALL1.KVPRO is kept. A document
    // of version 1.1 yields neither value but still counts as Read, since the status tells whether
    // the file could be read, not whether its content was accepted.
    for (const Case& c : cases) {
        writeBytes("kvcolorled.kvpth", c.content);
        const PathConfigFile::Contents read = PathConfigFile::load(path("kvcolorled.kvpth"));
        EXPECT_EQ(read.status, PathConfigFile::Contents::Status::Read) << c.what;
        EXPECT_EQ(read.language, c.language) << c.what;
        EXPECT_EQ(read.programPath, c.programPath) << c.what;
    }

    EXPECT_EQ(PathConfigFile::load(path("missing")).status, PathConfigFile::Contents::Status::Missing);
    // A folder exists but cannot be opened as a file, which gives Unreadable with an error text.
    // That is kept apart from Missing, where there is nothing under the name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.kvpth")));
    const PathConfigFile::Contents folder = PathConfigFile::load(path("folder.kvpth"));
    EXPECT_EQ(folder.status, PathConfigFile::Contents::Status::Unreadable);
    EXPECT_FALSE(folder.error.isEmpty());
}

TEST_F(ConfigFilesFixture, LayoutFileWithTwoScreensIsWrittenAsTabledAndReadsBack)
{
    ASSERT_TRUE(ScreenLayoutFile::save(path("ledScreen.kvrctcfg"), twoScreens()));
    QByteArray screens;
    // The literals hold only the part in which the two screens differ or could differ; the loop
    // adds the enclosing element and the common profilepath.
    for (const char* screen : {"        <screenId>1</screenId>\n"
                               "        <screenWidth>512</screenWidth>\n"
                               "        <screenHeight>256</screenHeight>\n"
                               "        <screenStartX>0</screenStartX>\n"
                               "        <screenStartY>0</screenStartY>\n"
                               "        <screenDirection>0</screenDirection>\n"
                               "        <BackPixPath>/srv/背景.png</BackPixPath>\n"
                               "        <ledName>LED1</ledName>\n",
                               "        <screenId>2</screenId>\n"
                               "        <screenWidth>512</screenWidth>\n"
                               "        <screenHeight>256</screenHeight>\n"
                               "        <screenStartX>512</screenStartX>\n"
                               "        <screenStartY>0</screenStartY>\n"
                               "        <screenDirection>1</screenDirection>\n"
                               "        <BackPixPath>/srv/背景.png</BackPixPath>\n"
                               "        <ledName>屏幕2</ledName>\n"}) {
        // The first operand must be a QByteArray, because two character pointers cannot be added.
        screens += QByteArray("    <ColorLedScreen>\n") + screen
                   + "        <profilepath>/home/u/shows/a.kvpro</profilepath>\n"
                     "    </ColorLedScreen>\n";
    }
    // The order counts: the container position comes first, then the screens, and screenIsMove
    // after the last of them.
    EXPECT_EQ(bytes("ledScreen.kvrctcfg"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                      "<!DOCTYPE configuration>\n"
                                                      "<RectConfig version=\"1.0\">\n"
                                                      "    <GrabCointerPosition>\n"
                                                      "        <containerX>100</containerX>\n"
                                                      "        <containerY>-5</containerY>\n"
                                                      "        <backuped>1</backuped>\n"
                                                      "    </GrabCointerPosition>\n")
                                               + screens + "    <screenIsMove>1</screenIsMove>\n</RectConfig>\n");

    const ScreenLayoutFile::Contents read = ScreenLayoutFile::load(path("ledScreen.kvrctcfg"));
    EXPECT_TRUE(read.opened);
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_EQ(read.backuped, std::optional<bool>(true));
    EXPECT_EQ(read.programPath, std::optional<QString>(QStringLiteral("/home/u/shows/a.kvpro")));
    // Fatal on purpose, as the loop below indexes both entries.
    ASSERT_EQ(read.screens.size(), 2);
    const ScreenLayoutFile::Layout written = twoScreens();
    for (int i = 0; i < 2; ++i) {
        const LedScreenInfo& a = read.screens[i];
        const LedScreenInfo& b = written.screens[i];
        // std::tie compares the members in order through references, so the records are not copied
        // and need no comparison operator of their own.
        EXPECT_EQ(std::tie(a.screenId, a.width, a.height, a.startX, a.startY, a.direction, a.BackPixPath, a.ledName),
                  std::tie(b.screenId, b.width, b.height, b.startX, b.startY, b.direction, b.BackPixPath, b.ledName));
    }
}

TEST_F(ConfigFilesFixture, ShorterLayoutOverALongerLeavesNoTrace)
{
    ASSERT_TRUE(ScreenLayoutFile::save(path("ledScreen.kvrctcfg"), twoScreens()));
    // The second document is much shorter than the first. Had the old file been overwritten in
    // place without being cut, its tail would follow the closing tag and the byte comparison would
    // fail.
    ASSERT_TRUE(ScreenLayoutFile::save(path("ledScreen.kvrctcfg"), ScreenLayoutFile::Layout()));
    EXPECT_EQ(bytes("ledScreen.kvrctcfg"), kNoScreensLayout);
    const ScreenLayoutFile::Contents read = ScreenLayoutFile::load(path("ledScreen.kvrctcfg"));
    // The saved 0 reads back as false, not as an empty optional: the element is present. The
    // project path is empty in the other sense, because no element carried it.
    EXPECT_EQ(read.backuped, std::optional<bool>(false));
    EXPECT_TRUE(read.screens.isEmpty());
    EXPECT_FALSE(read.programPath.has_value());
}

TEST_F(ConfigFilesFixture, LayoutReaderTable)
{
    // The optionals separate "not in the file" from a value: {} for programPath means no usable
    // profilepath, while QString() means an empty one was present.
    struct Case {
        const char* what;
        QByteArray content;
        std::optional<bool> backuped;
        std::optional<QString> programPath;
        int screens;
        bool error;
    };
    const Case cases[] = {
        {"no profilepath", layoutWith("<ColorLedScreen><screenWidth>abc</screenWidth></ColorLedScreen>"), {}, {}, 1,
         false},
        {"an empty profilepath", layoutWith("<ColorLedScreen><profilepath></profilepath></ColorLedScreen>"), {},
         QString(), 1, false},
        {"a profilepath that is no project",
         layoutWith("<ColorLedScreen><profilepath>/etc/passwd</profilepath></ColorLedScreen>"), {}, {}, 1, false},
        {"backuped 2", layoutWith("<GrabCointerPosition><backuped>2</backuped></GrabCointerPosition>"), false, {}, 0,
         false},
        {"the configuration library's root",
         layoutWith("<GrabCointerPosition><backuped>1</backuped></GrabCointerPosition>", "config"), {}, {}, 0, true},
        {"another version", layoutWith("<ColorLedScreen/>", "RectConfig", "2.0"), {}, {}, 0, true},
        {"broken part way",
         "<RectConfig version=\"1.0\"><GrabCointerPosition><backuped>1</backuped></GrabCointerPosition><Color", {}, {},
         0, true},
    };
    // A backuped of 2 reads as false, so not every non-zero number counts as true. A screen
    // without usable values is still counted as a screen. A wrong root, a wrong version or a break
    // part way gives an error and none of the content, even where a valid backuped of 1 came
    // before the break.
    for (const Case& c : cases) {
        writeBytes("ledScreen.kvrctcfg", c.content);
        const ScreenLayoutFile::Contents read = ScreenLayoutFile::load(path("ledScreen.kvrctcfg"));
        // opened speaks of the file alone: it is true even for contents that are then rejected
        // with an error.
        EXPECT_TRUE(read.opened) << c.what;
        EXPECT_EQ(read.backuped, c.backuped) << c.what;
        EXPECT_EQ(read.programPath, c.programPath) << c.what;
        EXPECT_EQ(read.screens.size(), c.screens) << c.what;
        EXPECT_EQ(!read.error.isEmpty(), c.error) << c.what;
    }
    writeBytes("ledScreen.kvrctcfg", layoutWith("", "config"));
    EXPECT_EQ(ScreenLayoutFile::load(path("ledScreen.kvrctcfg")).error,
              QStringLiteral("The file is not an led version 1.0 file."));
    EXPECT_FALSE(ScreenLayoutFile::load(path("missing")).opened);
}

// Every writer goes through the one document writer; each is run here once.
TEST_F(ConfigFilesFixture, WrittenFilesAreForTheOwnerOnlyAndReplaceReadOnlyOnes)
{
    // std::function gives the three lambdas, each of its own type, one common type for the array.
    const std::function<bool(const QString&)> writers[] = {
        [](const QString& p) { return LedScreenConfigFile::save(p, knownScreen()); },
        [](const QString& p) { return PathConfigFile::save(p, 1, QString()); },
        [](const QString& p) { return ScreenLayoutFile::save(p, twoScreens()); },
    };
    int index = 0;
    for (const auto& write : writers) {
        // The names are plain numbers without a suffix, so saving must not depend on how the file
        // is called.
        const QString name = QString::number(index++);
        // The filler is longer than any of the three documents, and none of them contains '#', so
        // a single one left over shows that old content survived.
        writeBytes(name, QByteArray(4096, '#'));
        // Mode 0446: the owner may not write, while others may. An ordinary user cannot open such
        // a file for writing, but replacing it needs only write permission on the folder. The old
        // mode must not pass to the new file either.
        ASSERT_TRUE(QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                          | QFileDevice::ReadOther | QFileDevice::WriteOther));
        ASSERT_TRUE(write(path(name))) << name.toStdString();
        EXPECT_EQ(modeOf(path(name)), kOwnerOnly) << name.toStdString();
        EXPECT_FALSE(bytes(name).contains('#')) << name.toStdString();

        // Without an earlier file the mode must also be 0600, whatever the umask would otherwise
        // give a new file.
        const QString fresh = name + QStringLiteral("-new");
        ASSERT_TRUE(write(path(fresh)));
        EXPECT_EQ(modeOf(path(fresh)), kOwnerOnly) << name.toStdString();
    }
    // A file in a folder that does not exist is not written, and says so.
    EXPECT_FALSE(LedScreenConfigFile::save(path("missing/led.kvcfg"), knownScreen()));
}

} // namespace

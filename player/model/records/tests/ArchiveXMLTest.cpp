/*
 * Pins down how the XML archive treats complete, rearranged and damaged files. Many tests save a
 * record to get valid text, cut or reorder that text, load it into a fresh record and compare
 * fields; others write small XML by hand or drive ArchiveXML directly. Order matters within a
 * test: records are loaded in the order they were saved, and a failed save shows up in the result
 * of close, not of open.
 */
#include "records/tests/RecordFiles.h"

#include "archive/RecordStream.h"
#include "records/ClockData.h"
#include "records/FlashData.h"
#include "records/FragmentData.h"
#include "records/ImageData.h"
#include "records/LEDGlobalData.h"
#include "records/LEDScreenData.h"
#include "records/TableData.h"
#include "records/timingtask_data.h"
#include "records/WeatherData.h"

#include <QDir>
#include <QTextCodec>

namespace {

class ArchiveXMLTest : public ArchiveFileTest {};

// Cuts the first element of that name out of the text, tags and children included, and returns the
// rest. Later elements of the same name stay.
QByteArray withoutElement(QByteArray text, const QByteArray& element)
{
    // The closing bracket is part of the search, so StaticText does not match StaticTextSize.
    const int start = text.indexOf("<" + element + ">");
    const QByteArray closing = "</" + element + ">";
    const int end = text.indexOf(closing, start);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_GE(start, 0);
    EXPECT_GT(end, start);
    // For "<a>1</a>", start is 0, end is 4 and the closing tag has 4 characters, so 8 are removed.
    text.remove(start, end + closing.size() - start);
    return text;
}

// Copies the first element of that name with its tags, ready to be inserted elsewhere.
QByteArray elementText(const QByteArray& text, const QByteArray& element)
{
    const int start = text.indexOf("<" + element + ">");
    const int end = text.indexOf("</" + element + ">", start);
    // The 3 stands for "</" and ">": with path, 4 + 3 covers the 7 characters of "</path>".
    return text.mid(start, end + element.size() + 3 - start);
}

TEST_F(ArchiveXMLTest, TimesAfter2038AreWrittenWhole)
{
    timingtask_data task;
    // Too large for 32 bits, where it would turn into -192522496.
    task.starttime = 4102444800LL; // 2100-01-01
    // The same distance before 1970, to check that the sign survives as well.
    task.endtime = -4102444800LL;
    const QByteArray text = save(path("t.xml"), task);
    EXPECT_TRUE(text.contains("<starttime>4102444800</starttime>"));

    timingtask_data loaded;
    ASSERT_TRUE(load(path("t.xml"), loaded));
    EXPECT_EQ(loaded.starttime, 4102444800LL);
    EXPECT_EQ(loaded.endtime, -4102444800LL);
}

TEST_F(ArchiveXMLTest, MissingElementKeepsItsDefault)
{
    ClockData clock;
    clock.StaticTextSize = 30;
    clock.StaticText = "Zeit";
    clock.DateTxtSize = 20;
    LEDGlobalData settings;
    settings.mplayerlogpath = "/logs";
    settings.mFrequency = 40;
    // Both records go into one file, so a gap in the first must not disturb the second.
    QByteArray text = save(path("c.xml"), clock, settings);
    text = withoutElement(withoutElement(text, "StaticTextSize"), "StaticText");
    text = withoutElement(withoutElement(text, "mplayerlogpath"), "mFrequency");

    ClockData loadedClock;
    LEDGlobalData loadedSettings;
    ASSERT_TRUE(loadText(text, loadedClock, loadedSettings));
    EXPECT_EQ(loadedClock.StaticTextSize, 12);
    EXPECT_EQ(loadedClock.StaticText, "北京时间");
    // DateTxtSize was left in the file; its 20 shows that reading goes on past the gaps.
    EXPECT_EQ(loadedClock.DateTxtSize, 20);
    EXPECT_EQ(loadedSettings.mFrequency, 30);
    // Compared with a fresh object, so the test need not repeat the default path.
    EXPECT_EQ(loadedSettings.mplayerlogpath, LEDGlobalData().mplayerlogpath);
}

TEST_F(ArchiveXMLTest, ValuesInAnotherOrderAreFoundByName)
{
    ImageData image;
    image.path = "a.png";
    image.imageFitMode = 3;
    image.ReserveColor = true;
    QByteArray text = save(path("i.xml"), image);
    // Copied before the removal below, which would leave nothing to copy.
    const QByteArray pathElement = elementText(text, "path");
    text = withoutElement(text, "path");
    // Puts path directly in front of the record's last value, behind fields that are normally read
    // after it.
    text.replace("<ReserveColor>", pathElement + "<ReserveColor>");

    ImageData loaded;
    ASSERT_TRUE(loadText(text, loaded));
    EXPECT_EQ(loaded.path, "a.png");
    EXPECT_EQ(loaded.imageFitMode, 3);
    EXPECT_TRUE(loaded.ReserveColor);
}

// A value found out of order is consumed like any other: asked for again, the
// next one of that name is found, and none once they are all read.
TEST_F(ArchiveXMLTest, EveryElementIsReadOnce)
{
    writeFile(path("once.xml"), "<LedFile><R><a>1</a><b>2</b><a>3</a><c>4</c></R></LedFile>");
    ArchiveXML archive;
    ASSERT_EQ(archive.open(path("once.xml"), ILedFile::ModeRead), 0);
    // Steps into R without reading a value; the reads below then search among its children.
    ASSERT_EQ(archive.readRaw(nullptr, 0, "R", ILedFile::FlagOpen), 0);
    struct Read {
        const char* name;
        // The expected result of readInt: the number of characters in the element's text, or -1 if
        // no unread element has that name.
        int length;
        int32_t value;
    } reads[] = {{"b", 1, 2}, {"a", 1, 3}, {"a", 1, 1}, {"a", -1, 0}, {"b", -1, 0}, {"c", 1, 4}};
    // Reading b passes over the first a. The next a is therefore the later one, 3; the search then
    // comes back for the skipped 1, and a third try finds nothing. The failed searches do not lose
    // c.
    for (const Read& r : reads) {
        int32_t value = 0;
        EXPECT_EQ(archive.readInt(value, r.name, ILedFile::FlagValue), r.length) << r.name;
        EXPECT_EQ(value, r.value) << r.name;
    }
}

// Unknown elements (with children of known names) in front of a nested record,
// inside it and at the end of a record: everything after them is still read.
TEST_F(ArchiveXMLTest, UnknownElementIsSkippedWithItsSubtree)
{
    ImageData image;
    image.uid = "img";
    image.path = "a.png";
    image.ReserveColor = true;
    LEDScreenData screen;
    screen.name = "left";
    screen.type = 7;
    QByteArray text = save(path("u.xml"), image, screen);
    // A search by name that went down into unknown subtrees would load "wrong" as the image's path
    // or uid.
    const QByteArray unknown = "<Future><path>wrong</path><uid>wrong</uid><Deeper><x>1</x></Deeper></Future>";
    text.replace("<MaterialBase>", unknown + "<MaterialBase>");
    text.replace("<uid>img</uid>", "<uid>img</uid>" + unknown);
    // Here the record's last value is already read, so closing the record has to step over what is
    // left in it. The screen behind it shows whether that worked.
    text.replace("</ImageData>", unknown + "</ImageData>");

    ImageData loadedImage;
    LEDScreenData loadedScreen;
    ASSERT_TRUE(loadText(text, loadedImage, loadedScreen));
    EXPECT_EQ(loadedImage.uid, "img");
    EXPECT_EQ(loadedImage.path, "a.png");
    EXPECT_TRUE(loadedImage.ReserveColor);
    EXPECT_EQ(loadedScreen.name, "left");
    EXPECT_EQ(loadedScreen.type, 7);
}

// The last value is the one read with the flag that ends a record. Even when it is absent the
// reader has to leave the first record, or the second image would be looked for inside it.
TEST_F(ArchiveXMLTest, MissingClosingValueKeepsTheNextRecordsInStep)
{
    ImageData first;
    first.path = "first.png";
    ImageData second;
    second.path = "second.png";
    second.ReserveColor = true;
    QByteArray text = save(path("m.xml"), first, second);
    text = withoutElement(text, "ReserveColor"); // the first record's last value

    ImageData loadedFirst;
    ImageData loadedSecond;
    ASSERT_TRUE(loadText(text, loadedFirst, loadedSecond));
    EXPECT_EQ(loadedFirst.path, "first.png");
    EXPECT_EQ(loadedSecond.path, "second.png");
    EXPECT_TRUE(loadedSecond.ReserveColor);
}

TEST_F(ArchiveXMLTest, MissingNestedRecordKeepsItsDefaultsAndTheRestIsRead)
{
    FragmentData act;
    // Saved as true, so false after loading proves that the value did not come from the file.
    act.timingtask_list.vaild_flag = true;
    act.name = "news";
    act.endTimeStr = "18:00";
    QByteArray text = save(path("f.xml"), act);
    text = withoutElement(text, "timingtask_list");

    FragmentData loaded;
    // Set before loading: an absent nested record leaves what the object holds and does not reset
    // it.
    loaded.timingtask_list.task_sum = 4;
    ASSERT_TRUE(loadText(text, loaded));
    EXPECT_FALSE(loaded.timingtask_list.vaild_flag);
    EXPECT_EQ(loaded.timingtask_list.task_sum, 4);
    EXPECT_EQ(loaded.name, "news");
    EXPECT_EQ(loaded.endTimeStr, "18:00");
}

// Cut at many places, the file never loads, and the records keep what they held.
TEST_F(ArchiveXMLTest, TruncatedFileFailsAndLeavesRecordsUntouched)
{
    ClockData clock;
    clock.StaticText = "saved";
    const QByteArray text = save(path("full.xml"), clock);
    // The last '>' ends the root's closing tag. Cuts stay at or before it, so none of them leaves
    // a complete document.
    const int lastClose = text.lastIndexOf('>');
    for (int cut = 1; cut < lastClose; cut += 5) {
        // A new record for each cut, so that one failed load cannot hide what another did.
        ClockData held;
        held.StaticText = "held";
        EXPECT_FALSE(loadText(text.left(cut), held)) << "cut at " << cut;
        EXPECT_EQ(held.StaticText, "held");
    }
}

TEST_F(ArchiveXMLTest, DeeplyNestedFileIsRefusedBeforeItIsParsed)
{
    // Deep enough to overflow the stack of a recursive parse.
    const int levels = 300000;
    writeFile(path("deep.xml"), "<LedFile>" + QByteArray("<a>").repeated(levels)
                                    + QByteArray("</a>").repeated(levels) + "</LedFile>");
    ArchiveXML archive;
    // A parser that recursed into this file would crash the test, so a plain -1 shows that the
    // depth is checked first.
    EXPECT_EQ(archive.open(path("deep.xml"), ILedFile::ModeRead), -1);
    // Append mode reads the existing file too and needs the same limit.
    EXPECT_EQ(archive.open(path("deep.xml"), ILedFile::ModeAppend), -1);
    // As deep, with every tag hiding "/>" in a quoted value (program files,
    // templates and the system configuration all read through the archive).
    writeFile(path("quoted.xml"), "<LedFile>" + QByteArray("<a x=\"/>\">").repeated(40000));
    // A depth count that took the quoted "/>" for the end of an empty element would see no nesting
    // at all instead of 40000 levels.
    EXPECT_EQ(archive.open(path("quoted.xml"), ILedFile::ModeRead), -1);
}

TEST_F(ArchiveXMLTest, WrongModuleVersionOfTheProgramFileIsRefused)
{
    struct Case {
        QByteArray version;
        bool accepted;
    };
    // 1.030000 and 1.03 both pass, so the version is compared as a number and not as text. Another
    // number is refused, and so is a record without a version.
    const Case cases[] = {{"<module_ver>1.030000</module_ver>", true},
                          {"<module_ver>1.03</module_ver>", true},
                          {"<module_ver>1.020000</module_ver>", false},
                          {"", false}};
    for (const Case& c : cases) {
        writeFile(path("p.kvpro"), "<LedFile><DisplayDeviceManager>" + c.version
                                       + "<count_ele>0</count_ele></DisplayDeviceManager></LedFile>");
        ArchiveXML archive;
        // Opening succeeds in each case; the version is judged only when the record is begun with
        // beginChecked.
        ASSERT_EQ(archive.open(path("p.kvpro"), ILedFile::ModeRead), 0);
        RecordStream stream(archive, false);
        EXPECT_EQ(stream.beginChecked("DisplayDeviceManager"), c.accepted) << c.version.toStdString();
    }
}

TEST_F(ArchiveXMLTest, RootOfAnotherNameIsReadAllTheSame)
{
    LEDScreenData screen;
    screen.screenWidth = 512;
    QByteArray text = save(path("r.xml"), screen);
    // Replaces the name in the opening and the closing tag alike, which keeps the XML well formed.
    text.replace("LedFile", "Other");
    LEDScreenData loaded;
    ASSERT_TRUE(loadText(text, loaded));
    EXPECT_EQ(loaded.screenWidth, 512);
}

TEST_F(ArchiveXMLTest, FailedSaveIsReportedAndLeavesNoFile)
{
    // A folder under the target's name, which a file cannot replace.
    ASSERT_TRUE(QDir(path("")).mkpath("taken"));
    for (const QString& target : {path("missing/dir/x.xml"), path("taken")}) {
        ArchiveXML archive;
        // Opening for writing succeeds even for these targets. The failure comes out at close, so
        // a caller has to check that result.
        ASSERT_EQ(archive.open(target, ILedFile::ModeWrite), 0);
        LEDScreenData screen;
        screen.serialize(archive, true);
        EXPECT_EQ(archive.close(), -1) << target.toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("taken")).isDir());
    // Also catches a temporary file left behind by the failed save.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files).size(), 0);
}

TEST_F(ArchiveXMLTest, CloseInReadModeSavesNothing)
{
    LEDScreenData screen;
    const QByteArray text = save(path("s.xml"), screen);
    ArchiveXML archive;
    ASSERT_EQ(archive.open(path("s.xml"), ILedFile::ModeRead), 0);
    // In read mode -1 means that nothing was saved; the file itself must stay byte for byte the
    // same.
    EXPECT_EQ(archive.close(), -1);
    EXPECT_EQ(readFile(path("s.xml")), text);
}

TEST_F(ArchiveXMLTest, AppendAddsRecordsAndNeverOverwritesADamagedFile)
{
    LEDScreenData first;
    first.name = "first";
    LEDScreenData second;
    second.name = "second";

    ArchiveXML archive;
    // There is no log.xml yet: append then starts a new file instead of failing.
    ASSERT_EQ(archive.open(path("log.xml"), ILedFile::ModeAppend), 0);
    first.serialize(archive, true);
    ASSERT_EQ(archive.close(), 0);
    // The second round has to take over the existing record before adding its own, since close
    // writes the file again.
    ASSERT_EQ(archive.open(path("log.xml"), ILedFile::ModeAppend), 0);
    second.serialize(archive, true);
    ASSERT_EQ(archive.close(), 0);

    LEDScreenData a;
    LEDScreenData b;
    ASSERT_TRUE(load(path("log.xml"), a, b));
    EXPECT_EQ(a.name, "first");
    EXPECT_EQ(b.name, "second");

    // Forty bytes end in the middle of the document, as after an interrupted write.
    const QByteArray damaged = readFile(path("log.xml")).left(40);
    writeFile(path("log.xml"), damaged);
    EXPECT_EQ(archive.open(path("log.xml"), ILedFile::ModeAppend), -1);
    // The failed open left nothing to save. If close wrote all the same, it would replace the
    // remains of the file.
    EXPECT_EQ(archive.close(), -1);
    EXPECT_EQ(readFile(path("log.xml")), damaged);
}

TEST_F(ArchiveXMLTest, TextsKeepSpacesLineBreaksAndMarkup)
{
    LEDScreenData screen;
    // Leading, double and trailing spaces, a tab and a line break could be trimmed or collapsed,
    // and the markup characters have to be escaped.
    screen.name = "  two  spaces & <b>\"quoted\"</b>\nnext line\t ";
    save(path("x.xml"), screen);
    LEDScreenData loaded;
    ASSERT_TRUE(load(path("x.xml"), loaded));
    EXPECT_EQ(loaded.name, screen.name);
}

TEST_F(ArchiveXMLTest, EmptyElementsReadAsEmptyTextAndZero)
{
    ClockData loaded;
    // Covers both spellings of an empty element, the self-closing tag and the pair of tags.
    ASSERT_TRUE(loadText("<LedFile><ClockData><module_ver>1.030000</module_ver><StaticText />"
                         "<StaticTextSize></StaticTextSize><TimedifferenceTime></TimedifferenceTime>"
                         "</ClockData></LedFile>",
                         loaded));
    EXPECT_EQ(loaded.StaticText, "");
    EXPECT_EQ(loaded.TimedifferenceTime, "");
    // An empty element counts as a stored value and gives 0; an absent one would have kept the
    // default of 12.
    EXPECT_EQ(loaded.StaticTextSize, 0);
}

// Files written on Windows keep wide strings in the ANSI code page; 8-bit fields may
// hold either encoding. Both kinds read back as the same words.
TEST_F(ArchiveXMLTest, TextThatIsNotUtf8IsReadAsGbk)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // The codec is used through this pointer below, so the test has to stop here if Qt does not
    // provide it.
    ASSERT_NE(gbk, nullptr);
    const QString beijingTime = QStringLiteral("北京时间");
    const QString logFolder = QStringLiteral("D:/日志");
    // Its last character's GBK lead byte (0xEC) starts a 3-byte sequence in UTF-8,
    // which would take the '<' behind it.
    const QString tricky = QStringLiteral("楷体炜");
    // GBK and UTF-8 texts stand side by side in this file, so the encoding has to be decided for
    // each text and not once for the whole file.
    QByteArray text = "<LedFile><ClockData><module_ver>1.030000</module_ver><StaticText>"
                      + gbk->fromUnicode(beijingTime) + "</StaticText><DateTxtFont>"
                      + gbk->fromUnicode(tricky) + "</DateTxtFont><WeekTxtFont>" + QStringLiteral("宋体").toUtf8()
                      + "</WeekTxtFont></ClockData><LEDGlobalData><mplayerlogpath>" + gbk->fromUnicode(logFolder)
                      + "</mplayerlogpath></LEDGlobalData></LedFile>";

    ClockData clock;
    LEDGlobalData settings;
    ASSERT_TRUE(loadText(text, clock, settings));
    // fromStdString decodes UTF-8, so the match shows that the GBK bytes were converted while
    // loading.
    EXPECT_EQ(QString::fromStdString(clock.StaticText), beijingTime);
    EXPECT_EQ(QString::fromStdString(clock.DateTxtFont), tricky);
    EXPECT_EQ(QString::fromStdString(clock.WeekTxtFont), QStringLiteral("宋体"));
    EXPECT_EQ(settings.mplayerlogpath, logFolder);
}

TEST_F(ArchiveXMLTest, TableListsAreNumberedFromPage0Each)
{
    TableData table;
    table.stripImgList = {"s0.png", "s1.png", "s2.png"};
    const QByteArray text = save(path("t.xml"), table);
    // Both lists use the same element names, so only their order tells them apart: the first
    // count, 0, belongs to imgList and the second, 3, to stripImgList.
    EXPECT_TRUE(text.contains("<imgListCount>0</imgListCount>\n"
                              "        <imgListCount>3</imgListCount>\n"
                              "        <page0>s0.png</page0>\n"
                              "        <page1>s1.png</page1>\n"
                              "        <page2>s2.png</page2>\n"
                              "    </TableData>"))
        << text.toStdString();
    TableData loaded;
    // Loading has to replace a list's old content, even with an empty list, and not append to it.
    loaded.imgList = {"stale"};
    ASSERT_TRUE(load(path("t.xml"), loaded));
    EXPECT_TRUE(loaded.imgList.empty());
    EXPECT_EQ(loaded.stripImgList, table.stripImgList);
}

TEST_F(ArchiveXMLTest, DamagedListCountMakesUpNoItems)
{
    TableData table;
    table.imgList = {"a.png", "b.png"};
    QByteArray text = save(path("t.xml"), table);
    // The count claims two billion items while only page0 and page1 exist. The list has to end
    // with the pages that are there.
    text.replace("<imgListCount>2</imgListCount>", "<imgListCount>2000000000</imgListCount>");
    TableData loaded;
    ASSERT_TRUE(loadText(text, loaded));
    EXPECT_EQ(loaded.imgList, table.imgList);
    EXPECT_TRUE(loaded.stripImgList.empty());
}

TEST_F(ArchiveXMLTest, WeekdayFlagsAreOneTextOfSevenDigits)
{
    timingtask_data task;
    // One digit per day in array order, 1 for true: the text starts with 0 for the first entry.
    task.weekdayflag = {false, true, false, true, false, true, false};
    EXPECT_TRUE(save(path("w.xml"), task).contains("<weekdayflag>0101010</weekdayflag>"));
    timingtask_data loaded;
    ASSERT_TRUE(load(path("w.xml"), loaded));
    EXPECT_EQ(loaded.weekdayflag, task.weekdayflag);

    // The same object is loaded again while it holds 0101010. The x and the four absent digits
    // have to read as false, which also clears the entries at index 3 and 5 that were true.
    ASSERT_TRUE(loadText("<LedFile><timingtask_data><weekdayflag>1x1</weekdayflag></timingtask_data></LedFile>", loaded));
    const std::array<bool, 7> shortText = {true, false, true, false, false, false, false};
    EXPECT_EQ(loaded.weekdayflag, shortText);
}

TEST_F(ArchiveXMLTest, WeatherKeepsItsSettingsButNotTheCommonPart)
{
    WeatherData weather;
    weather.uid = "w1";
    weather.MidAnimationTime = 5;
    weather.name = "Wetter";
    weather.dirctCityId = "101010100";
    save(path("w.xml"), weather);
    WeatherData loaded;
    ASSERT_TRUE(load(path("w.xml"), loaded));
    // The common part is not stored for this material, so uid and MidAnimationTime come back as
    // their defaults and not as w1 and 5.
    EXPECT_EQ(loaded.uid, "");
    EXPECT_EQ(loaded.MidAnimationTime, 1000);
    EXPECT_EQ(loaded.name, "Wetter");
    // Reads the base's own member, which has to be filled although the common part is not in the
    // file.
    EXPECT_EQ(loaded.MaterialBase::name, "Wetter") << "the material is known by its own name";
    EXPECT_EQ(loaded.dirctCityId, "101010100");
}

TEST_F(ArchiveXMLTest, FlashStoresTypeUidAndNameTwice)
{
    FlashData flash;
    flash.uid = "f1";
    const QByteArray text = save(path("f.xml"), flash);
    EXPECT_EQ(text.count("<uid>f1</uid>"), 2);
    // The test never sets a type; 20 is what a default FlashData carries.
    EXPECT_EQ(text.count("<itemtype>20</itemtype>"), 2);
}

TEST_F(ArchiveXMLTest, PrimitivesReportWhatTheyFound)
{
    ArchiveXML archive;
    int32_t number = 5;
    // No file is open yet, so reading and writing both report -1.
    EXPECT_EQ(archive.readInt(number, "x", ILedFile::FlagValue), -1);
    EXPECT_EQ(archive.writeInt("x", 1, ILedFile::FlagValue), -1);

    writeFile(path("p.xml"),
              "<LedFile><R><n> 42abc</n><word>abc</word><wide>abc</wide><long>123456789012</long><e/></R></LedFile>");
    ASSERT_EQ(archive.open(path("p.xml"), ILedFile::ModeRead), 0);
    EXPECT_EQ(archive.readRaw(nullptr, 0, "R", ILedFile::FlagOpen), 0);
    // The result counts all 6 characters of " 42abc", while the value skips the leading space and
    // stops at the first letter.
    EXPECT_EQ(archive.readInt(number, "n", ILedFile::FlagValue), 6);
    EXPECT_EQ(number, 42);
    char buffer[3];
    // The result is the full length, 3, although only two characters and the terminator fit. A
    // result not below the buffer size therefore means that the text was cut.
    EXPECT_EQ(archive.readRaw(buffer, sizeof buffer, "word", ILedFile::FlagValue), 3);
    EXPECT_STREQ(buffer, "ab");
    char16_t wide[8];
    // The size is given in char16_t units, not in bytes.
    EXPECT_EQ(archive.readWide(wide, 8, "wide", ILedFile::FlagValue), 3);
    EXPECT_EQ(QString::fromUtf16(wide), "abc");
    int16_t truncated = 0;
    EXPECT_EQ(archive.readShort(truncated, "long", ILedFile::FlagValue), 12);
    // The value is cut to its low 16 bits, 6676, and not limited to 32767; the result still counts
    // all 12 digits.
    EXPECT_EQ(truncated, static_cast<int16_t>(123456789012LL));
    // Present but empty gives 0 and sets the value to 0. The absent element below gives -1 and
    // leaves the 9 alone.
    EXPECT_EQ(archive.readInt(number, "e", ILedFile::FlagValue), 0);
    EXPECT_EQ(number, 0);
    number = 9;
    EXPECT_EQ(archive.readInt(number, "absent", ILedFile::FlagLast), -1);
    EXPECT_EQ(number, 9);
}

} // namespace

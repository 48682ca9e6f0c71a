/*
 * Checks that records come back from real XML files unchanged and that the text written for them
 * stays the same. A table pairs the name of each record kind with a factory, and a record gets its
 * test values by reading itself from a FillingArchive. One test, run per kind, writes a record,
 * reads it into a default one and compares a second write with the first. The other writes the
 * whole table into one file and compares it with checked-in text.
 */
#include "records/tests/RecordFiles.h"

#include "records/tests/FillingArchive.h"

#include "records/ClockData.h"
#include "records/FlashData.h"
#include "records/FragmentData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/LEDGlobalData.h"
#include "records/LEDScreenData.h"
#include "records/LedSysConfig.h"
#include "records/MediaData.h"
#include "records/RECORD_INFO.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/TimingData.h"
#include "records/timingtask_data.h"
#include "records/timingtask_list.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WindowData.h"
#include "records/WindowDataBackGroundEffect.h"
#include "records/WinPrintData.h"

#include <functional>
#include <memory>

namespace {

// Any record behind one interface, so one table covers every kind.
struct AnyRecord {
    virtual ~AnyRecord() = default;
    virtual int serialize(ILedFile& archive, bool save) = 0;
};

// Wraps a record by value and forwards to it, so the record types need no common base. The save
// and load templates of ArchiveFileTest just call serialize, so they take an AnyRecord as readily
// as a plain record.
template <typename R>
struct RecordOf final : AnyRecord {
    explicit RecordOf(R value) : record(std::move(value)) {}
    int serialize(ILedFile& archive, bool save) override { return record.serialize(archive, save); }
    R record;
};

struct RecordKind {
    const char* name;
    std::function<std::unique_ptr<AnyRecord>()> make;
    // Keyed by the name a record passes to its stream, such as "extend_data.endMode", with the
    // value as text.
    std::map<std::string, std::string> fixed; // fields the filling must not pick freely
};

// Records are made when a test runs, so defaults that depend on HOME see the test's.
template <typename R, typename... Args>
RecordKind kind(const char* name, std::map<std::string, std::string> fixed = {}, Args... args)
{
    // emplace keeps a value the caller already gave. The text has seven characters of 0 and 1
    // because setWeekdays reads anything else as a clear day; this one mixes set and clear days.
    fixed.emplace("weekdayflag", "1011001");
    // The arguments are captured by value, so the factory outlives this call and can build a new
    // record each time it runs.
    return {name, [args...] { return std::make_unique<RecordOf<R>>(R(args...)); }, std::move(fixed)};
}

const std::vector<RecordKind>& recordKinds()
{
    // The order here is the order in the golden file, so adding or moving an entry changes that
    // file too. Names must be unique, since they become test names. timingtask_data stands three
    // times because its end mode selects which extension field is serialized, and one record can
    // cover just one of 3, 8 and 9.
    static const std::vector<RecordKind> kinds = {
        kind<LEDScreenData>("LEDScreenData"),
        kind<FragmentData>("FragmentData"),
        kind<timingtask_list>("timingtask_list"),
        kind<timingtask_data>("timingtask_data_count", {{"extend_data.endMode", "3"}}),
        kind<timingtask_data>("timingtask_data_program", {{"extend_data.endMode", "8"}}),
        kind<timingtask_data>("timingtask_data_brightness", {{"extend_data.endMode", "9"}}),
        kind<WindowData>("WindowData"),
        kind<WindowDataBackGroundEffect>("WindowDataBackGroundEffect"),
        kind<ImageData>("ImageData"),
        kind<MediaData>("MediaData"),
        kind<FlashData>("FlashData"),
        kind<GifData>("GifData"),
        kind<TableData>("TableData"),
        kind<TimingData>("TimingData"),
        kind<WinPrintData>("WinPrintData"),
        kind<WebData>("WebData"),
        kind<WeatherData>("WeatherData"),
        kind<SingleLineTxtData>("SingleLineTxtData"),
        kind<SingleLineTxtData>("SingleLineTxtData_colourful", {}, 33),
        kind<ClockData>("ClockData"),
        kind<RECORD_INFO>("RECORD_INFO"),
        kind<LEDGlobalData>("LEDGlobalData"),
        kind<LedSysConfig>("LedSysConfig"),
    };
    return kinds;
}

std::unique_ptr<AnyRecord> filled(const RecordKind& kind)
{
    auto record = kind.make();
    FillingArchive filling(kind.fixed);
    // With save false the record believes it is loading, so its own field list decides what gets
    // filled.
    record->serialize(filling, false);
    return record;
}

class RecordRoundTrip : public ArchiveFileTest, public ::testing::WithParamInterface<RecordKind> {};

// A record with every field changed is written, read into a fresh record and
// written again: both files are the same, and differ from the default record's.
TEST_P(RecordRoundTrip, EveryFieldSurvivesAFile)
{
    const RecordKind& kind = GetParam();
    auto original = filled(kind);
    const QByteArray written = save(path("a.xml"), *original);

    auto fresh = kind.make();
    // The defaults must be written before the load below, which overwrites this same record.
    const QByteArray defaults = save(path("d.xml"), *fresh);
    ASSERT_TRUE(load(path("a.xml"), *fresh));
    // A field that is written but not read back would keep its default here and make the two files
    // differ.
    EXPECT_EQ(save(path("b.xml"), *fresh), written);
    // Without this, a filling that changed nothing would let the comparison above pass with
    // default values.
    EXPECT_NE(defaults, written);
    EXPECT_TRUE(written.contains("<module_ver>1.030000</module_ver>"));
}

INSTANTIATE_TEST_SUITE_P(AllRecords, RecordRoundTrip, ::testing::ValuesIn(recordKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

class GoldenFile : public ArchiveFileTest {};

// Every record kind, first with its defaults and then filled, in one file. The data
// folder depends on HOME and is replaced by a marker.
TEST_F(GoldenFile, WriterOutputMatchesTheCheckedInFile)
{
    ArchiveXML archive;
    ASSERT_EQ(archive.open(path("golden.xml"), ILedFile::ModeWrite), 0);
    for (const RecordKind& kind : recordKinds()) {
        kind.make()->serialize(archive, true);
        filled(kind)->serialize(archive, true);
    }
    // The archive is closed before the file is read back, so that the text is complete.
    ASSERT_EQ(archive.close(), 0);
    QByteArray produced = readFile(path("golden.xml"));
    produced.replace(dataFolderPath().toUtf8(), "$DATA");

    const QString goldenPath = QStringLiteral(MODEL_TEST_DATA "/records.golden.xml");
    // With the variable set, the golden file is rewritten first and then read below, so such a run
    // compares the output with itself.
    if (qEnvironmentVariableIsSet("ORVEXA_UPDATE_GOLDEN"))
        writeFile(goldenPath, produced);
    // readFile gives empty bytes for a file it can't open, so the next check also reports a
    // missing golden file, with its path.
    const QByteArray golden = readFile(goldenPath);
    ASSERT_FALSE(golden.isEmpty()) << goldenPath.toStdString();
    EXPECT_EQ(produced.toStdString(), golden.toStdString());
}

} // namespace

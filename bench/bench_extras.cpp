// The score board over a 1920 x 1080 screen: handing an unchanged board into the
// surface (pick on every frame) stays within twice a plain copy of the frame's
// bytes; rendering a changed board on every frame is recorded.
//
// Play statistics over a month of play logs (31 days, 24 files a day, 500 plays a
// file, as the player's log writer leaves them): finding the files, reading every
// record and counting per material; beside it a bare QXmlStreamReader pass over the
// same files, the floor the reading cannot beat. The statistics stay within twice
// the bare pass.
//
// A table material of 1000 rows and 8 columns made into its pictures for a 256 x 128
// window (strips for scrolling and head-less pages); beside it the PNG writing of
// the same pictures, which every picture must go through. The pictures stay within
// four times their bare writing.
#include "BenchApplication.h"
#include "FrameCopyFloor.h"
#include "ITablePageSize.h"
#include "LogFolder.h"
#include "PlayLogFile.h"
#include "PlayStatistics.h"
#include "SavePicture.h"
#include "ScoreBoardData.h"
#include "QtDialogs.h"
#include "SportScoreView.h"
#include "TableEdit.h"
#include "TableFileSteps.h"
#include "surface/DisplaySub.h"

#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QDate kFirstDay(2017, 4, 1);
const int kDays = 31;
const int kFilesPerDay = 24;
const int kPlaysPerFile = 500;
const int kMaterials = 40;

// The month of logs, written once: one file by the model's writer, copied under every hour's name.
class LogMonth {
public:
    LogMonth()
    {
        std::vector<LOG_RECORD> plays;
        const int64_t start = localSeconds(kFirstDay, {8, 0});
        for (int i = 0; i < kPlaysPerFile; ++i)
            plays.push_back(play("Material " + std::to_string(i % kMaterials), start + i * 10, start + i * 10 + 9,
                                 i % 7 == 0 ? 1 : 0));
        const QString sample = folder_.filePath("sample");
        writeLogFile(sample, plays);
        for (int d = 0; d < kDays; ++d) {
            const QString day = kFirstDay.addDays(d).toString("yyyyMMdd");
            for (int h = 0; h < kFilesPerDay; ++h)
                QFile::copy(sample, folder_.filePath(QString("REC_%1%2%3.log").arg(day).arg(h, 2, 10, QChar('0')).arg("0000")));
        }
        QFile::remove(sample);
    }
    QString path() const { return folder_.path(); }
    QDate lastDay() const { return kFirstDay.addDays(kDays - 1); }

private:
    QTemporaryDir folder_;
};

const LogMonth& logMonth()
{
    static const LogMonth month;
    return month;
}

void BM_PlayStatistics(benchmark::State& state)
{
    const LogMonth& month = logMonth();
    PlayLogFile reader;
    PlayLogFilter filter(false, QString(), false, QTime(0, 0), QTime(23, 59, 59));
    filter.setDays(kFirstDay, month.lastDay());
    for (auto _ : state) {
        QVector<PlayLogItem> items;
        for (const QString& file : PlayLogFile::findRangeLogFiles(month.path(), kFirstDay, month.lastDay()))
            reader.loadLogFile(file, [&items](const PlayLogItem& item) { items.append(item); });
        const QVector<LogStatisticItem> result = countStatistics(items, filter);
        if (result.size() != kMaterials)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(result.data());
    }
    state.SetItemsProcessed(state.iterations() * kDays * kFilesPerDay * kPlaysPerFile);
}
BENCHMARK(BM_PlayStatistics)->Unit(benchmark::kMillisecond);

void BM_XmlScan(benchmark::State& state)
{
    const LogMonth& month = logMonth();
    const QStringList files = QDir(month.path()).entryList(QDir::Files, QDir::Name);
    for (auto _ : state) {
        int64_t tokens = 0;
        for (const QString& name : files) {
            QFile file(month.path() + '/' + name);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            QXmlStreamReader reader(&file);
            while (!reader.atEnd())
                tokens += reader.readNext();
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetItemsProcessed(state.iterations() * kDays * kFilesPerDay * kPlaysPerFile);
}
BENCHMARK(BM_XmlScan)->Unit(benchmark::kMillisecond);

const QSize kScreen(1920, 1080);

// A board with both teams, the clock and the symbol, shown on one surface.
class ScoreBoardScreen {
public:
    ScoreBoardScreen()
    {
        data.showScore = data.showTime = true;
        data.symbolX = data.symbolY = -1;
        data.masterText1 = QStringLiteral("HOME");
        data.visitingText1 = QStringLiteral("GUESTS");
        data.masterSize = data.visitingSize = 48;
        view = std::make_unique<SportScoreView>(nullptr, &data, kScreen);
        view->showContent();
        view->pauseTiming();
        surface.open(nullptr, true, QRect(QPoint(0, 0), kScreen));
    }
    ~ScoreBoardScreen() { view->stop(); }

    ScoreBoardData data;
    std::unique_ptr<SportScoreView> view;
    DisplaySub surface;
};

constexpr size_t kScreenBytes = size_t(1920) * 1080 * 4;

void BM_ScoreBoardPick(benchmark::State& state)
{
    ScoreBoardScreen screen;
    screen.view->pick(&screen.surface);
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.view->pick(&screen.surface));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

void BM_ScoreBoardRender(benchmark::State& state)
{
    ScoreBoardScreen screen;
    for (auto _ : state) {
        ++screen.data.masterScore;
        screen.view->refresh();
        benchmark::DoNotOptimize(screen.view->pick(&screen.surface));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, kScreenBytes);
}

const QSize kTableWindow(256, 128);
constexpr int kTableColumns = 8;

class FixedWindow : public ITablePageSize {
public:
    QSize currentWindowSize() const override { return kTableWindow; }
};

// An editor holding rows x 8 cells of text, the columns filling the window's width.
class TableMaterial {
public:
    explicit TableMaterial(int rows) : editor_(dialogs_, window_, steps_)
    {
        QTableWidget* table = editor_.table();
        table->setRowCount(rows);
        table->setColumnCount(kTableColumns);
        for (int column = 0; column < kTableColumns; ++column)
            table->setColumnWidth(column, kTableWindow.width() / kTableColumns);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < kTableColumns; ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1.%2").arg(row).arg(column)));
        editor_.setTablePath(folder_.filePath(QStringLiteral("bench.kvtbs")));
        editor_.setTextEditSize(kTableWindow);
    }
    void makePictures()
    {
        steps_.renderScrollPictures(editor_);
        steps_.cutPagesWithoutHead(editor_);
    }
    QStringList pictures() const { return editor_.scrollPictures() + editor_.pagePictures(); }

private:
    QTemporaryDir folder_;
    dialogs::QtDialogs dialogs_;
    FixedWindow window_;
    TableFileSteps steps_{dialogs_};
    TableEdit editor_;
};

void BM_TablePictures(benchmark::State& state)
{
    for (auto _ : state) {
        // Rendering grows the dialog by the table's height: a fresh one each time.
        state.PauseTiming();
        TableMaterial table(int(state.range(0)));
        state.ResumeTiming();
        table.makePictures();
        if (table.pictures().isEmpty())
            state.SkipWithError("no pictures");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PngWrite(benchmark::State& state)
{
    QVector<QImage> pictures;
    {
        TableMaterial table(int(state.range(0)));
        table.makePictures();
        for (const QString& path : table.pictures())
            pictures.append(QImage(path));
    }
    QTemporaryDir folder;
    for (auto _ : state) {
        for (int i = 0; i < pictures.size(); ++i)
            if (!savePicture(pictures[i], folder.filePath(QStringLiteral("%1.png").arg(i))))
                state.SkipWithError("not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", BM_Memcpy);
    benchmark::RegisterBenchmark("BM_ScoreBoardPick/1920x1080", BM_ScoreBoardPick);
    benchmark::RegisterBenchmark("BM_ScoreBoardRender/1920x1080", BM_ScoreBoardRender)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TablePictures", BM_TablePictures)->Arg(1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PngWrite", BM_PngWrite)->Arg(1000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

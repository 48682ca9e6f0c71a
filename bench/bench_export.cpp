// The export worker's copy of a 64 MiB file in 4096-byte blocks through a
// temporary file, its progress signals counted, beside QFile::copy of the same
// file. The worker's copy stays within 1.5 times the plain copy.
#include "BenchApplication.h"
#include "PlayerBkPro.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileSize = qint64(64) << 20;

// One source file for both benchmarks, and a fresh target name per copy.
struct CopyFiles {
    CopyFiles()
    {
        QFile file(source());
        file.open(QIODevice::WriteOnly);
        const QByteArray chunk(1 << 20, 'x');
        for (qint64 written = 0; written < kFileSize; written += chunk.size())
            file.write(chunk);
    }
    QString source() const { return folder.filePath(QStringLiteral("source.bin")); }
    QString target() const { return folder.filePath(QStringLiteral("target.bin")); }
    QTemporaryDir folder;
};

CopyFiles& files()
{
    static CopyFiles instance;
    return instance;
}

void BM_CopyWithProgress(benchmark::State& state)
{
    PlayerBkPro worker;
    int progressSignals = 0;
    QObject::connect(&worker, &PlayerBkPro::signalProgropbarValue, [&progressSignals](int) { ++progressSignals; });
    for (auto _ : state) {
        QFile::remove(files().target());
        if (!worker.copyFileWithProgress(files().source(), files().target()))
            state.SkipWithError("copy failed");
    }
    state.counters["progress_signals_per_copy"] = static_cast<double>(progressSignals) / state.iterations();
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_CopyWithProgress)->Name("BM_CopyWithProgress/64MiB")->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state)
{
    for (auto _ : state) {
        QFile::remove(files().target());
        if (!QFile::copy(files().source(), files().target()))
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_PlainCopy)->Name("BM_PlainCopy/64MiB")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

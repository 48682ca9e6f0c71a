// One presentation to slide pictures through LibreOffice and Poppler. Dominated by
// LibreOffice's start-up; recorded so later changes can be compared, with no target.
//   BM_ConvertSlides/11             one converter reused: its private profile is warm
//   BM_ConvertSlidesColdProfile/11  a new converter each time: a new profile is made
#include "OfficeFixtures.h"
#include "OfficeInterFace.h"
#include "OfficeSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const QSize kSlideSize(640, 360);

// The folder is made on first use and lives until the program exits, so the decks and the
// converters' data folder outlast each single benchmark run.
QTemporaryDir& workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Makes the deck of a given slide count once and remembers its path: for 11 slides it writes
// deck11.fodp and has LibreOffice turn that into a pptx. An empty path is not taken as a stored
// result, so the next call tries again.
QString deckOf(int slides)
{
    static std::map<int, QString> decks;
    QString& deck = decks[slides];
    if (deck.isEmpty()) {
        const QString source = workFolder().filePath(QStringLiteral("deck%1.fodp").arg(slides));
        QFile file(source);
        if (file.open(QIODevice::WriteOnly))
            file.write(OfficeFixtures::presentation(slides));
        file.close();
        deck = OfficeFixtures::convertWithLibreOffice(source, QStringLiteral("pptx"), workFolder().path());
    }
    return deck;
}

// Each call names the same data folder, so reused and fresh converters work in one place. Warnings
// are dropped; a failed conversion shows only in the number of pictures.
OfficeSettings benchSettings()
{
    OfficeSettings settings;
    settings.dataFolder = workFolder().filePath(QStringLiteral("data"));
    QDir().mkpath(settings.dataFolder);
    settings.resourceFolder = workFolder().filePath(QStringLiteral("no-resources/"));
    // The progress bar's fixed pause is left out: the numbers are the conversion's.
    settings.progressWaitMs = 0;
    settings.warn = [](const QString&) {};
    return settings;
}

void convertSlides(benchmark::State& state, bool warmProfile)
{
    const int slides = static_cast<int>(state.range(0));
    // Making the deck runs LibreOffice too, so it happens before the timed loop. The wide strings
    // are named locals because the loop passes their c_str() pointers on every iteration.
    const std::wstring deck = deckOf(slides).toStdWString();
    const std::wstring outDir = (benchSettings().dataFolder + QStringLiteral("/deck")).toStdWString();
    if (deck.empty()) {
        state.SkipWithError("LibreOffice could not make the presentation");
        return;
    }
    OfficeInterFace reused(benchSettings());
    for (auto _ : state) {
        QStringList pictures;
        if (warmProfile) {
            pictures = reused.PPTImageList(deck.c_str(), outDir.c_str(), kSlideSize.width(), kSlideSize.height());
        } else {
            // Built and destroyed inside the loop, so both are part of the cold figure.
            OfficeInterFace fresh(benchSettings());
            pictures = fresh.PPTImageList(deck.c_str(), outDir.c_str(), kSlideSize.width(), kSlideSize.height());
        }
        // One picture per slide is expected, 11 for Arg(11).
        if (pictures.size() != slides)
            state.SkipWithError("wrong number of slide pictures");
    }
    state.counters["slides"] = slides;
}

void BM_ConvertSlides(benchmark::State& state)
{
    convertSlides(state, true);
}

void BM_ConvertSlidesColdProfile(benchmark::State& state)
{
    convertSlides(state, false);
}

BENCHMARK(BM_ConvertSlides)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertSlidesColdProfile)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, which picks its platform then; a platform chosen by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "BenchApplication.h"
#include "CentralHub.h"
#include "StandardConnectSetting.h"

#include <QSpinBox>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// A square grid laid out by the first serpentine preset, then built into its
// per-port card lists: cell look-ups run for every click, the display and the
// position walk, so the time per cell must not grow with the grid.
void BM_GridBuild(benchmark::State& state, int side)
{
    StandardConnectSetting editor;
    editor.form().editColumns->setValue(side);
    editor.form().editRows->setValue(side);
    QToolButton* serpentine = editor.form().btn_Connect[0];
    for (auto _ : state) {
        serpentine->click();
        benchmark::DoNotOptimize(editor.calcUnitBoxInfoList());
    }
    state.counters["per_cell"] = benchmark::Counter(double(side) * side, benchmark::Counter::kIsIterationInvariantRate
                                                                               | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_GridBuild/50x50", BM_GridBuild, 50)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GridBuild/99x99", BM_GridBuild, 99)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CentralHub::destroyInstance();
    return 0;
}

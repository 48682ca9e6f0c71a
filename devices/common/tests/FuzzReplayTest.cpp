#include "CorpusReplay.h"
#include "ScanPointFuzz.h"
#include "ScanPointFile.h"
#include "TraceBuilder.h"
#include "UnitBoxFuzz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

// Without libFuzzer, the fuzz targets replay their checked-in corpora; the scan-point
// one also a fixed set of generated inputs.
TEST(ScanPointFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR "/scanpoint", fuzzScanPointInput);
}

TEST(UnitBoxFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR "/unitbox", fuzzUnitBoxInput);
}

TEST(ScanPointFuzzReplay, GeneratedInputsRunClean)
{
    std::mt19937 rng(20261213);
    std::vector<uint8_t> input;
    for (int i = 0; i < 3000; ++i) {
        input.resize(rng() % 1500);
        for (auto& b : input)
            b = uint8_t(rng());
        // Now and then a well-formed file with a random record, to get past the markers.
        if (i % 3 == 0 && input.size() >= 1423) {
            const uint32_t start = 0x12345678, end = 0x87654321;
            std::memcpy(input.data(), &start, 4);
            std::memcpy(input.data() + 1419, &end, 4);
        }
        fuzzScanPointInput(input.data(), input.size());
    }
}

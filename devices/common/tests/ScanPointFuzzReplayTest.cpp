#include "ScanPointFuzz.h"
#include "ScanPointFile.h"
#include "TraceBuilder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

// Without libFuzzer (a g++ build), the fuzz target replays its checked-in corpus and
// a fixed set of generated inputs; the address-sanitizer pass runs it too.
TEST(ScanPointFuzzReplay, CorpusRunsClean)
{
    QDir corpus(FUZZ_CORPUS_DIR);
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        fuzzScanPointInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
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

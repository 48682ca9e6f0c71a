/*
 * Runs the fuzz targets as ordinary tests over their stored corpora, so that a crash found earlier
 * is caught without a fuzzing engine. The player-box corpus is run a second time with altered
 * inputs. There are no checks on results: a run passes if the target returns.
 */
#include "CorpusReplay.h"
#include "PlayerBoxReplyFuzz.h"
#include "UnitBoxDocumentFuzz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <vector>

// Without libFuzzer, the reply fuzz target replays its checked-in corpus, and the
// corpus again with random bytes changed, cut short or run long.
TEST(PlayerBoxReplyFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR, fuzzPlayerBoxReply);
}

TEST(UnitBoxDocumentFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(UNITBOX_DOCUMENT_CORPUS_DIR, fuzzUnitBoxDocument);
}

TEST(PlayerBoxReplyFuzzReplay, MutatedCorpusRunsClean)
{
    const QDir corpus(FUZZ_CORPUS_DIR);
    // The fixed seed and the sorted file names give the same inputs on every run, so a failure can
    // be repeated.
    std::mt19937 rng(20261214);
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        SCOPED_TRACE(name.toStdString());
        for (int i = 0; i < 200; ++i) {
            std::vector<uint8_t> input(original.begin(), original.end());
            // Gives 1 to 1600 bytes, never zero, since the target returns at once on empty input.
            // Growth is filled with zeros.
            input.resize(rng() % 1600 + 1);
            // Overwrites up to seven bytes; a hit on the first one can switch the working mode.
            for (int flips = int(rng() % 8); flips > 0; --flips)
                input[rng() % input.size()] = uint8_t(rng());
            fuzzPlayerBoxReply(input.data(), input.size());
        }
    }
}

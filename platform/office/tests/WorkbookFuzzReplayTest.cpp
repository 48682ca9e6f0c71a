#include "CorpusReplay.h"
#include "WorkbookFuzz.h"

#include <gtest/gtest.h>

// Without libFuzzer, the workbook target replays its checked-in corpus.
TEST(WorkbookFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzWorkbook);
}

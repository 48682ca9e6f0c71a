#include "CorpusReplay.h"
#include "WorkbookFuzz.h"

#include <gtest/gtest.h>

// Without libFuzzer, the workbook targets replay their checked-in corpora.
TEST(WorkbookFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzWorkbook);
}

TEST(WorkbookFuzzReplay, PartsCorpusRunsClean)
{
    replayFuzzCorpus(QStringLiteral(FUZZ_PARTS_CORPUS_DIR), fuzzWorkbookParts);
}

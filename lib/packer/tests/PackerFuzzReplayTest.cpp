/*
 * Hands the corpus folder and the fuzz function to the replay helper.
 */
#include "CorpusReplay.h"
#include "PackerFuzz.h"

TEST(PackerFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR, fuzzPackerInput);
}

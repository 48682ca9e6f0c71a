/*
 * Runs the fuzz entry point over a corpus folder under GoogleTest.
 */
#include "CorpusReplay.h"
#include "FrameBlockFuzz.h"

TEST(FrameBlockFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR, fuzzFrameBlockInput);
}

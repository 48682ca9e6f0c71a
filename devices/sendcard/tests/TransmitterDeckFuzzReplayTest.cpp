#include "CorpusReplay.h"
#include "TransmitterDeckFuzz.h"

#include <gtest/gtest.h>

// Without libFuzzer, the sending-card answers target replays its checked-in corpus.
TEST(TransmitterDeckFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR, fuzzTransmitterDeckReplies);
}

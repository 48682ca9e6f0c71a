/*
 * Runs the stored fuzz inputs through fuzzArchiveInput as an ordinary test.
 */
#include "CorpusReplay.h"
#include "records/tests/ArchiveFuzz.h"

TEST(ArchiveFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(ARCHIVE_FUZZ_CORPUS, fuzzArchiveInput);
}

/*
 * Replays the stored corpus folders, each through the fuzz function for its own format.
 */
#include "CorpusReplay.h"
#include "project/tests/ProjectFuzz.h"

TEST(ProgramFileFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(PROJECT_FUZZ_CORPUS "/programfile", fuzzProgramFileInput);
}

TEST(TemplateFuzzReplay, CorpusRunsClean)
{
    replayFuzzCorpus(PROJECT_FUZZ_CORPUS "/template", fuzzTemplateInput);
}

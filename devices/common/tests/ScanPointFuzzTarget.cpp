/*
 * Hands each libFuzzer input to the shared scan-point fuzz function.
 */
#include "ScanPointFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzScanPointInput(data, size);
    return 0;
}

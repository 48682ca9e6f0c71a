// The libFuzzer entry of one fuzz target: hands each input to the target's own
// function, named by FUZZ_ENTRY (see orvexa_add_fuzz_target).
#include <cstddef>
#include <cstdint>

void FUZZ_ENTRY(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_ENTRY(data, size);
    return 0;
}

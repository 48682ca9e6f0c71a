#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input each: the bytes as a program file loaded into a fresh model, and
// as a template loaded into a screen. Shared by the libFuzzer targets and the
// corpus replay test.
void fuzzProgramFileInput(const uint8_t* data, size_t size);
void fuzzTemplateInput(const uint8_t* data, size_t size);

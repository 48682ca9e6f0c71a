#pragma once

#include <string>

// Writes a new random identifier of 36 characters in the layout of a version-4
// UUID (8-4-4-4-12 lower-case hex digits) and a terminating zero into buffer,
// which must hold at least 37 bytes. Returns buffer.
char* generateUid(char* buffer);

// The same as a string.
std::string newUid();

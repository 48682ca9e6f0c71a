#pragma once

#include <cstdint>
#include <string>

// Reads a movie's stage size (size[0] width, size[1] height, pixels), whole frames
// per second and frame count from the head of its ".swf" file. fileSize, when not
// null, receives the size on disk as soon as it is known, so also for a file whose
// signature is refused. 1 on success, 0 when the file cannot be used; the outputs
// other than the file size are then untouched.
int readSwfHeader(const std::wstring& path, int32_t* size, uint16_t* frameRate, uint16_t* frameCount,
                  int32_t* fileSize);

#pragma once

#include <cstdint>
#include <string>

// What to pack. Crosses the library boundary by address, so caller and library
// share one standard library.
struct EXPORT_PARA {
    std::wstring targetFolder; // receives the documents; empty means the project file's folder
    std::wstring projectFile;  // full path of the program file to read
    int32_t mode = 0;          // 0 backup, 1 export one document per program; others: as 0, texts untouched
};

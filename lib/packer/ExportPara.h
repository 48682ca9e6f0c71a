#pragma once

#include <cstdint>
#include <string>

// What to pack. Crosses the library boundary by address, so caller and library
// share one standard library.
struct EXPORT_PARA {
    std::wstring targetFolder; // receives the documents; empty means the project file's folder
    std::wstring projectFile;  // full path of the program file to read
    static constexpr int32_t kBackup = 0;
    static constexpr int32_t kExport = 1;
    int32_t mode = kBackup;    // kBackup, kExport one document per program; others: as kBackup, texts untouched
};

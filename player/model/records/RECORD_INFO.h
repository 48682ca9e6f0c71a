#pragma once

#include "archive/ILedFile.h"

#include <string>

// Recording settings: recordType 2 makes every screen record while it plays an act;
// outputPath names the recording file.
struct RECORD_INFO {
    int recordType = 0;
    std::string outputPath;

    RECORD_INFO();
    int serialize(ILedFile& archive, bool save);
};

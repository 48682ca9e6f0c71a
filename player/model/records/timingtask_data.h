#pragma once

#include "archive/ILedFile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <tuple>

// One timed command or timed play. The extension's value that counts depends on the
// end mode: the count for 3, the program file for 8, the brightness for 9.
struct timingtask_data {
    struct ExtendData {
        int endMode = 0;
        int count = 0;
        int brightValue = 0;
        QString proFilePath;
    };

    bool current_status = false;
    int tasknum = 0;
    int seqenceId = 0;
    int seqence = 0;
    bool datelimited = false;
    bool weeklylimited = false;
    std::array<bool, 7> weekdayflag{}; // Sunday first
    int64_t starttime = 0;             // calendar seconds
    int64_t endtime = 0;
    ExtendData extend_data;
    // Not saved: the local day (yyyymmdd) on which the window it last fired in
    // opened, so that a clock put back brings no window of that day again.
    int32_t firedDay = 0;

    int serialize(ILedFile& archive, bool save);
};

inline bool operator==(const timingtask_data::ExtendData& a, const timingtask_data::ExtendData& b)
{
    return std::tie(a.endMode, a.count, a.brightValue, a.proFilePath) ==
           std::tie(b.endMode, b.count, b.brightValue, b.proFilePath);
}

// Field by field, as saved.
inline bool operator==(const timingtask_data& a, const timingtask_data& b)
{
    return std::tie(a.current_status, a.tasknum, a.seqenceId, a.seqence, a.datelimited, a.weeklylimited,
                    a.weekdayflag, a.starttime, a.endtime, a.extend_data) ==
           std::tie(b.current_status, b.tasknum, b.seqenceId, b.seqence, b.datelimited, b.weeklylimited,
                    b.weekdayflag, b.starttime, b.endtime, b.extend_data);
}

inline bool operator!=(const timingtask_data& a, const timingtask_data& b)
{
    return !(a == b);
}

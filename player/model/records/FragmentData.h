/*
 * Holds one program's settings as plain members; their initial values describe a fresh program
 * that plays once, with a duration of 20 and no date or weekly limit.
 */
#pragma once

#include "archive/ILedFile.h"
#include "records/timingtask_list.h"

#include <string>
#include <vector>

// The record of one program (act).
struct FragmentData {
    std::string uid;
    int type = 0;
    std::string name;
    int playMode = 5;
    int PlayTime = 1;
    int PlayCount = 1;
    int duration = 20;
    ::timingtask_list timingtask_list;
    bool triggleTimeToPlay = false;
    bool HasDateLimited = false;
    bool HasWeeklyLimited = false;
    // Archived as a list under the name imgListCount, between HasWeeklyLimited and
    // DateContinuously.
    std::vector<std::string> imgList;
    bool DateContinuously = false;
    bool bGlobal = false;
    bool bTemplet = false;
    int colorName = 0;
    std::string bgImagePath;
    std::string startDateStr;
    std::string endDateStr;
    std::string startTimeStr;
    std::string endTimeStr;

    int serialize(ILedFile& archive, bool save);
};

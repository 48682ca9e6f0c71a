#pragma once

#include "records/MaterialBase.h"

#include <vector>

// The record of a table or office-page material (types 13, 16, 17, 18, 23): the
// page pictures one per page, and the pictures of the scrolling strip.
struct TableData : MaterialBase {
    std::string tab_json_path;
    bool Native = true;
    std::string animationname;
    std::string RTFpath;
    bool isTopTxt = false;
    bool freezeHeader = false;
    int headerHeight = 0;
    int BackGroundColor = 0;
    int imageFitMode = 1;
    std::vector<std::string> imgList;
    std::vector<std::string> stripImgList;

    TableData();
    int serialize(ILedFile& archive, bool save);
};

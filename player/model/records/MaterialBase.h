#pragma once

#include "archive/ILedFile.h"

#include <string>

class RecordStream;

// The part every material record shares. The animation types are transition ids,
// the times milliseconds. parentUid is stored by each kind's record in front of
// this part.
struct MaterialBase {
    std::string parentUid;
    int itemtype = 0;
    std::string uid;
    std::string name;
    int EnterAnimationType = 0;
    int MidAnimationType = 0;
    int LeaveAnimationType = 0;
    int EnterAnimationTime = 1000;
    int MidAnimationTime = 1000;
    int LeaveAnimationTime = 1000;
    std::string orbUid;
    int RotateVal = 0;

    int serialize(ILedFile& archive, bool save);

protected:
    MaterialBase() = default;
    MaterialBase(int type, const char* defaultName) : itemtype(type), name(defaultName) {}

    // Opens a kind's record: its element, "module_ver", "parentUid" and this part.
    void beginKind(RecordStream& s, const char* element);
};

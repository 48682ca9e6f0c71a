/*
 * Serializes the fields common to the material kinds and opens a kind's record around them.
 */
#include "records/MaterialBase.h"

#include "archive/RecordStream.h"

int MaterialBase::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("MaterialBase");
    s.field("itemtype", itemtype);
    s.field("uid", uid);
    s.field("name", name);
    s.field("EnterAnimationType", EnterAnimationType);
    s.field("MidAnimationType", MidAnimationType);
    s.field("LeaveAnimationType", LeaveAnimationType);
    s.field("EnterAnimationTime", EnterAnimationTime);
    s.field("MidAnimationTime", MidAnimationTime);
    s.field("LeaveAnimationTime", LeaveAnimationTime);
    s.field("orbUid", orbUid);
    s.field("RotateVal", RotateVal, ILedFile::FlagLast);
    return s.result();
}

void MaterialBase::beginKind(RecordStream& s, const char* element)
{
    s.begin(element);
    s.field("parentUid", parentUid);
    // This runs the base version, since serialize is not virtual. Were it virtual, it would call
    // the kind's serialize, which calls beginKind again, without end.
    serialize(s.archive(), s.saving());
}

#pragma once

#include <QtGlobal>

#include <array>

// The kinds of timed device command, as extend_data.endMode holds them.
enum CommandKind { PowerOnLed = 6, PowerOffLed = 7, PlayProgram = 8, SetBrightness = 9 };

struct CommandKindName {
    CommandKind kind;
    const char* name; // untranslated; each window translates it in its own context
};

// In the order the command editor offers them.
constexpr std::array<CommandKindName, 4> kCommandKindNames{{
    {PowerOnLed, QT_TR_NOOP("Power On LED")},
    {PowerOffLed, QT_TR_NOOP("Power Off LED")},
    {PlayProgram, QT_TR_NOOP("Play Program")},
    {SetBrightness, QT_TR_NOOP("Set Brightness")},
}};

// The untranslated name of kind, or null for a kind that is none of these.
inline const char* commandKindName(int kind)
{
    for (const CommandKindName& entry : kCommandKindNames)
        if (entry.kind == kind)
            return entry.name;
    return nullptr;
}

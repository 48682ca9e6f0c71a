#pragma once

#include "runtime/ElementManager.h"

#include <QString>

class CommandTimer;
class DisplayDevice;
class IMessageEngine;

// The whole program model in one XML file (".kvpro"): every screen with its acts,
// windows and materials, and the timed commands.
//
// Loading reads into a new tree and takes it over only when the file was read, so
// a file that cannot be read leaves the open project as it was.
class ProgramFile {
public:
    ProgramFile(ElementManager<DisplayDevice>& screens, CommandTimer& commands, IMessageEngine& engine)
        : screens_(screens), commands_(commands), engine_(engine)
    {
    }

    // 0 when read; -1 when the file cannot be opened or read, or its version is not 1.03.
    int load(const QString& path);
    // 0 when written; -1 when the file could not be written (nothing half-written is left).
    int save(const QString& path);

private:
    ElementManager<DisplayDevice>& screens_;
    CommandTimer& commands_;
    IMessageEngine& engine_;
};

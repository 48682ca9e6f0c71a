#pragma once

#include "runtime/ElementManager.h"

#include <QString>

#include <memory>

class CommandTimer;
class DisplayDevice;
class IMessageEngine;

// The whole program model in one XML file (".kvpro"): every screen with its acts,
// windows and materials, and the timed commands.
//
// Loading reads into a new tree and takes it over only when the file was read, so
// a file that cannot be read leaves the open project as it was. A caller that must
// clear more than the model before the new program comes reads first and takes
// what it read once the file proved readable.
class ProgramFile {
public:
    // A program read from a file and not yet in the model; what is not taken goes with it.
    class Reading {
    public:
        explicit Reading(const QString& path);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        friend class ProgramFile;
        QString path_;
        ElementManager<DisplayDevice> screens_;
        std::unique_ptr<CommandTimer> commands_;
    };

    ProgramFile(ElementManager<DisplayDevice>& screens, CommandTimer& commands, IMessageEngine& engine)
        : screens_(screens), commands_(commands), engine_(engine)
    {
    }

    // Null when the file cannot be opened or read, or its version is not 1.03.
    // openError, when given, says why a file could not be opened or read ("Permission
    // denied"); it stays empty for one read that holds no program. parseError, when
    // given, says why bytes that were read are no XML file, in English for the log;
    // parseErrorText the same in the user's language.
    std::unique_ptr<Reading> read(const QString& path, QString* openError = nullptr, QString* parseError = nullptr,
                                  QString* parseErrorText = nullptr);
    // The model's program gives way to what was read; the host hears of each new screen.
    void take(Reading& reading);
    // read, then take: 0 when read, -1 when not (the model unchanged).
    int load(const QString& path, QString* openError = nullptr);
    // 0 when written; -1 when the file could not be written (nothing half-written is
    // left), error, when given, saying why.
    int save(const QString& path, QString* error = nullptr);

private:
    ElementManager<DisplayDevice>& screens_;
    CommandTimer& commands_;
    IMessageEngine& engine_;
};

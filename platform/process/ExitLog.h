#pragma once

#include <QString>

namespace process {

// Leaves in a program's log (its standard error) the reason the program ends,
// whatever ends it: a signal, with the process that sent it when one did (the
// signal then takes its course, so a core dump and the exit status stay as they
// were); an exception nobody caught; exit() called from anywhere; or the normal
// end with the reason the program gives. Only SIGKILL, which no program can
// catch, ends one without a word. Each line also goes, with the process and the
// time it started, to "<program>-ends.log" in the user's runtime folder, which
// keeps it when standard error leads nowhere (a reader gone, a closed terminal).
// Every line starts with the local time it was written, as the program log's do.
// Only a plain file of the user is written there, made private (0600).
class ExitLog {
public:
    // Once, early in main: program names the program in every line.
    static void install(const char* program);
    // The program ends normally now, for this reason.
    static void ending(const QString& reason);
    // For a process of program that cannot say it itself (it is killed): the reason
    // goes to program's file in the runtime folder.
    static void recordEnd(const QString& program, qint64 pid, const QString& reason);
};

} // namespace process

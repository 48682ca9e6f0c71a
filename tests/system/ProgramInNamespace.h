#pragma once

#include <QString>
#include <QStringList>

class QProcess;
class XvfbServer;

// A built program as a system test starts it where its sends reach only the test:
// inside a network namespace of the test's own (a veth end's), at its X server.
namespace ProgramInNamespace {

// Starts program (its path) with the arguments in the namespace space, showing its
// windows at x, its output and messages together in the file log; whether it started.
bool start(QProcess& process, const XvfbServer& x, const QString& space, const QString& program, const QString& log,
           const QStringList& arguments = {});

} // namespace ProgramInNamespace

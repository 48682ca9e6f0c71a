/*
 * Sets the message pattern of Qt's logging for the whole process, with LogTimeStamp's format for
 * the time.
 */
#include "ProgramLog.h"

#include "LogTimeStamp.h"

#include <QString>
#include <QtGlobal>

namespace process {

void startProgramLog()
{
    qSetMessagePattern(QStringLiteral("%{time %1} %{if-category}%{category}: %{endif}%{message}")
                           .arg(QLatin1String(LogTimeStamp::kFormat)));
}

} // namespace process

#include "ProgramLog.h"

#include <QtGlobal>

namespace process {

void startProgramLog()
{
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}"));
}

} // namespace process

#include "LocalSocketPath.h"

#include "RuntimeDirectory.h"

namespace localsocket {

QString localSocketPath(const QString& name)
{
    const std::string plain = name.toStdString();
    if (!ipc::isSafeName(plain))
        return {};
    return QString::fromStdString(ipc::runtimeDirectory() + plain);
}

} // namespace localsocket

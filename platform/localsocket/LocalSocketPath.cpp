/*
 * Joins a checked name to the runtime folder, whose text already ends in a slash, and answers
 * refusals with an empty string.
 */
#include "LocalSocketPath.h"

#include "RuntimeDirectory.h"

namespace localsocket {

QString localSocketPath(const QString& name)
{
    const std::string plain = name.toStdString();
    if (!ipc::isSafeName(plain) || plain.size() > ipc::kMostSocketNameLength)
        return {};
    const std::string folder = ipc::runtimeDirectory();
    return folder.empty() ? QString() : QString::fromStdString(folder + plain);
}

} // namespace localsocket

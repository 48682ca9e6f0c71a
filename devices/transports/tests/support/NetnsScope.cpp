/*
 * Remembers the thread's own network namespace, joins /run/netns/<name>, and rejoins the first on
 * destruction. The thread-self path matters because setns moves one thread, so scopes must end on
 * the thread that made them.
 */
#include "NetnsScope.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

NetnsScope::NetnsScope(const QString& namespaceName)
{
    m_home = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = QFile::encodeName(QStringLiteral("/run/netns/") + namespaceName);
    const int target = open(path.constData(), O_RDONLY | O_CLOEXEC);
    m_entered = m_home >= 0 && target >= 0 && setns(target, CLONE_NEWNET) == 0;
    if (target >= 0)
        close(target);
}

NetnsScope::~NetnsScope()
{
    if (m_entered)
        setns(m_home, CLONE_NEWNET);
    if (m_home >= 0)
        close(m_home);
}

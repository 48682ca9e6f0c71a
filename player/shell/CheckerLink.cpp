#include "CheckerLink.h"

#include "LinkRecords.h"
#include "LocalClient.h"
#include "LockFile.h"
#include "ProcessFunctions.h"

#include <QLocalSocket>

CheckerLink::CheckerLink(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks)), m_socket(new QLocalSocket(this))
{
    const QString program = QStringLiteral("KitInspector.exe");
    if (!m_hooks.isRunning)
        m_hooks.isRunning = [] { return ipc::LockFile::isHeld("KitInspector"); };
    if (!m_hooks.killStale)
        m_hooks.killStale = [program] { process::killProcessByName(program); };
    if (!m_hooks.start)
        m_hooks.start = [program] { process::startDetached(program, {}); };
}

void CheckerLink::startToolsCheck(int languageId)
{
    if (!m_hooks.isRunning())
        m_hooks.killStale();
    m_hooks.start();
    localsocket::connectClient(*m_socket, QString::fromLatin1(kServerName), 6000,
        "========================ToolsCheck server was UnConnected!======================");
    localsocket::sendRecord(*m_socket, LinkRecords::checkerLanguage(static_cast<quint16>(languageId)));
}

#include "moc_CheckerLink.cpp"

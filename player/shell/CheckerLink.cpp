/*
 * Starts the checker process and delivers one language record to it over a local socket.
 * tellLanguage() stores the language and starts the clock, then sendLanguageWhenListening() tries
 * to connect and, on failure, re-arms a single-shot timer that calls it again.
 */
#include "CheckerLink.h"

#include "LinkRecords.h"
#include "LocalClient.h"
#include "LockFile.h"
#include "ProcessFunctions.h"

#include <QLocalSocket>
#include <QTimer>

namespace {

constexpr int kConnectWaitMs = 6000;
constexpr int kRetryMs = 100;

} // namespace

CheckerLink::CheckerLink(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks)), m_socket(new QLocalSocket(this)), m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &CheckerLink::sendLanguageWhenListening);
    const QString program = QStringLiteral("KitInspector.exe");
    if (!m_hooks.isRunning)
        m_hooks.isRunning = [] { return ipc::LockFile::isHeld("KitInspector"); };
    // The lambda holds its own copy of the program name, because it runs after the constructor's
    // local is gone.
    if (!m_hooks.killStale)
        m_hooks.killStale = [program] {
            process::endProgram(program, QStringLiteral("it runs without its presence key"));
        };
    if (!m_hooks.start)
        m_hooks.start = [program] { process::startDetached(program, {}); };
}

void CheckerLink::startToolsCheck(int languageId)
{
    if (!m_hooks.isRunning())
        m_hooks.killStale();
    m_hooks.start();
    tellLanguage(languageId);
}

void CheckerLink::tellLanguage(int languageId)
{
    // A retry still pending from an earlier call reads these members, so it sends the newer
    // language and counts from the new start.
    m_languageId = languageId;
    m_sinceStart.start();
    sendLanguageWhenListening();
}

void CheckerLink::sendLanguageWhenListening()
{
    // A try that fails at 5950 ms still arms the timer; the next one, past 6000 ms, is the last
    // and the only one given a failure line.
    const bool lastTry = m_sinceStart.elapsed() >= kConnectWaitMs;
    const char* failureLine = lastTry ? "========================ToolsCheck server was UnConnected!======================"
                                      : nullptr;
    if (localsocket::connectClient(*m_socket, QString::fromLatin1(kServerName), kConnectWaitMs, failureLine))
        localsocket::sendRecord(*m_socket, LinkRecords::checkerLanguage(static_cast<quint16>(m_languageId)));
    else if (!lastTry)
        m_retry->start();
}

#include "moc_CheckerLink.cpp"

/*
 * Keeps one local-socket link to the player's server and turns its byte stream into calls on a
 * command target. instance() creates the link, and waitForServer blocks until a server run by the
 * same user accepts it or a quit signal comes. From then on arriving bytes pass through the framer
 * to dispatch, which looks the code up in kCommands and runs its handler. Replies go back over the
 * same socket through send. Link, socket and target are file-wide pointers that may be null, so
 * the static senders can be called when there is no link.
 */
#include "InterprocessCommunication.h"

#include "LocalSocketPath.h"
#include "PeerUid.h"
#include "PlayerLinkFrame.h"
#include "QuitSignals.h"
#include "RecordFramer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSignalBlocker>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcPlayerLink, "orvexa.configurator.link")
// Each record of the player, for debugging only: off unless QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(lcPlayerCommands, "orvexa.configurator.commands", QtInfoMsg)

constexpr const char* kServerName = "LedScreenServer";
constexpr int kConnectWaitMs = 30000;
// A try that fails at once (no server yet) is repeated after this pause.
constexpr int kRetryPauseMs = 200;

InterprocessCommunication* linkInstance = nullptr;
QLocalSocket* linkSocket = nullptr;

// The pause between two tries, which a quit signal ends: the program then quits
// as its own quit does, with no player to serve.
bool quitBeforeThePlayerCame(int pauseMs = kRetryPauseMs)
{
    if (!process::QuitSignals::waitForHeld(pauseMs))
        return false;
    qCInfo(lcPlayerLink) << "a quit signal came before the player: the service no longer waits for it";
    return true;
}

enum class ConnectTry { Connected, Failed, Quit };

// A try waited for up to kConnectWaitMs, a pause at a time (a player too busy to
// take it): a quit signal that comes meanwhile is seen after one pause, not the
// whole wait.
ConnectTry waitForConnection(QLocalSocket& socket)
{
    QElapsedTimer waited;
    waited.start();
    while (!socket.waitForConnected(kRetryPauseMs)) {
        // waitForConnected also returns false when its 200 ms run out, and the socket is then
        // still connecting. Another state means that the try itself has failed. The 30000 ms limit
        // is reached after about 150 rounds.
        if (socket.state() != QLocalSocket::ConnectingState || waited.hasExpired(kConnectWaitMs))
            return ConnectTry::Failed;
        if (quitBeforeThePlayerCame(0))
            return ConnectTry::Quit;
    }
    return ConnectTry::Connected;
}

// Set through setCommandTarget and not deleted here, so it must be set to null before the target
// goes away. While it is null, commands are read and dropped, and the working-mode and version
// replies are not sent.
PlayerCommandTarget* commandTarget = nullptr;

// Gives the framer the same length for each of the 256 possible first bytes. A record with an
// unknown code is thus still cut out whole, and the next one starts at the right byte. The counter
// is an int because a quint8 wraps from 255 to 0 and the loop would not end.
QHash<quint8, int> everyCodeWholeRecord()
{
    QHash<quint8, int> sizes;
    for (int code = 0; code < 256; ++code)
        sizes.insert(static_cast<quint8>(code), PlayerLinkFrame::kSize);
    return sizes;
}

// Paths from the player are used only when absolute and without "..".
template <typename Apply>
void withPath(const QByteArray& frame, const char* command, Apply apply)
{
    const QString path = PlayerLinkFrame::path(frame, 1);
    if (PlayerLinkFrame::isAcceptablePath(path))
        apply(path);
    else
        qCWarning(lcPlayerLink) << "refused the path of command" << command << "(not absolute or with ..):" << path;
}

int value(const QByteArray& frame, int offset)
{
    return PlayerLinkFrame::value(frame, offset);
}

// Searched by code from the top; the name plays no part in dispatch. Values follow the code byte
// two bytes apart: a record that begins with 0x11 calls readScreenSize with the values at offsets
// 1 and 3. A new command must go before the last entry, whose null handler ends the search. The
// lambdas capture nothing, which lets them convert to the plain Handler pointer.
const InterprocessCommunication::Command kCommands[] = {
    {"read_ScreenSize", 0x11, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readScreenSize(value(f, 1), value(f, 3)); }},
    {"read_Language", 0x12, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readLanguage(value(f, 1)); }},
    {"read_Theme", 0x13, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readTheme(value(f, 1)); }},
    {"read_SavePath", 0x14, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { withPath(f, "0x14", [&t](const QString& p) { t.readSavePath(p); }); }},
    {"read_OpenUI", 0x15, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readOpenUI(value(f, 1)); }},
    {"read_LoadPath", 0x16, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { withPath(f, "0x16", [&t](const QString& p) { t.readLoadPath(p); }); }},
    {"read_LoadArrPath", 0x17, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { withPath(f, "0x17", [&t](const QString& p) { t.readLoadArrPath(p); }); }},
    {"read_ClusterManage", 0x18, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { t.readClusterManage(PlayerLinkFrame::screens(f)); }},
    {"read_ClusterManagePath", 0x19, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { withPath(f, "0x19", [&t](const QString& p) { t.readClusterManagePath(p); }); }},
    {"read_OpenDevice", 0x1C, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readOpenDevice(value(f, 1)); }},
    {"read_CloseDevice", 0x1D, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readCloseDevice(value(f, 1)); }},
    {"read_Brightness", 0x1E, 0, [](PlayerCommandTarget& t, const QByteArray& f) { t.readBrightness(value(f, 1)); }},
    {"read_RaveradPlayMode", 0x1F, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) {
         t.readRaveradPlayMode(value(f, 1), QRect(value(f, 3), value(f, 5), value(f, 7), value(f, 9)));
     }},
    {"read_RaveradPlayMode", 0x20, 0,
     [](PlayerCommandTarget& t, const QByteArray& f) { t.readScreenTest(value(f, 1), PlayerLinkFrame::testRects(f)); }},
    {"read_WorkingMode", 0x21, 0, [](PlayerCommandTarget&, const QByteArray&) { InterprocessCommunication::sendWorkingMode(); }},
    {"read_QuenmarVersion", 0x22, 0, [](PlayerCommandTarget&, const QByteArray&) { InterprocessCommunication::sendVersion(); }},
    {"read_OpenMulFuncCard", 0x23, 0, [](PlayerCommandTarget&, const QByteArray&) { qDebug() << "WWWWWWWWWWWWWWW"; }},
    {"", 0, 0, nullptr},
};

const InterprocessCommunication::Command kReplies[] = {
    {"send_workingMode", PlayerLinkFrame::kWorkingModeReply, 0, nullptr},
    {"send_version_quenmar", PlayerLinkFrame::kVersionReply, 0, nullptr},
    {"", 0, 0, nullptr},
};

} // namespace

const InterprocessCommunication::Command* InterprocessCommunication::commandTable()
{
    return kCommands;
}

const InterprocessCommunication::Command* InterprocessCommunication::replyTable()
{
    return kReplies;
}

// Creates the link at first use but does not connect it; waitForServer does that. After the player
// has left and the link is deleted, the next call makes a new one.
InterprocessCommunication* InterprocessCommunication::instance()
{
    if (!linkInstance)
        linkInstance = new InterprocessCommunication;
    return linkInstance;
}

bool InterprocessCommunication::exists()
{
    return linkInstance != nullptr;
}

void InterprocessCommunication::destroyInstance()
{
    delete linkInstance;
}

void InterprocessCommunication::setCommandTarget(PlayerCommandTarget* target)
{
    commandTarget = target;
}

InterprocessCommunication::InterprocessCommunication()
    : m_framer(std::make_unique<localsocket::RecordFramer>(everyCodeWholeRecord()))
{
    if (!linkSocket) {
        linkSocket = new QLocalSocket(this);
        connect(linkSocket, &QLocalSocket::readyRead, this, &InterprocessCommunication::socketReadyReadHandler);
        connect(linkSocket, &QLocalSocket::disconnected, this, &InterprocessCommunication::playerLeft);
        // Connected after playerLeft, so that signal goes out first. deleteLater leaves the
        // deletion to the event loop, so the link is not destroyed inside its own socket's signal.
        connect(linkSocket, &QLocalSocket::disconnected, this, &QObject::deleteLater);
    }
}

InterprocessCommunication::~InterprocessCommunication()
{
    if (linkSocket) {
        linkSocket->abort();
        // Detached first, or QObject's destructor would delete the socket at once as a child, even
        // when a handler running from the socket's own signal led here.
        linkSocket->setParent(nullptr);
        linkSocket->deleteLater();
        linkSocket = nullptr;
    }
    if (linkInstance == this)
        linkInstance = nullptr;
}

// Blocks the calling thread. It returns at once when there is no socket or the socket is not
// unconnected, and a quit signal also ends it, so a return alone does not prove a connection.
void InterprocessCommunication::waitForServer()
{
    const QString path = localsocket::localSocketPath(kServerName);
    while (linkSocket && linkSocket->state() == QLocalSocket::UnconnectedState) {
        linkSocket->connectToServer(path, QIODevice::ReadWrite);
        const ConnectTry attempt = waitForConnection(*linkSocket);
        if (attempt != ConnectTry::Connected) {
            // Brings the socket back to the unconnected state, which the loop condition needs for
            // another round.
            linkSocket->abort();
            if (attempt == ConnectTry::Quit || quitBeforeThePlayerCame())
                return;
            continue;
        }
        // The path says nothing about who listens there, so the server's user id is compared with
        // this process's effective one.
        const qint64 uid = localsocket::peerUid(linkSocket->socketDescriptor());
        if (uid != static_cast<qint64>(::geteuid())) {
            qCWarning(lcPlayerLink) << "refused a server of another user (uid" << uid << ") at" << path;
            // Leaving a refused server is no end of the link: the link stays for the next try.
            const QSignalBlocker quiet(linkSocket);
            linkSocket->abort();
            if (quitBeforeThePlayerCame())
                return;
            continue;
        }
        qDebug() << "wait for connect ......";
    }
}

void InterprocessCommunication::socketReadyReadHandler()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    // Every whole record that has arrived is handled; a partial one waits.
    const localsocket::RecordFramer::Output output = m_framer->feed(socket->readAll());
    for (const QByteArray& frame : output.records)
        dispatch(frame);
}

void InterprocessCommunication::dispatch(const QByteArray& frame)
{
    // char may be signed; without the cast a first byte of 0x80 would be read as -128 instead of
    // 128.
    const int code = static_cast<quint8>(frame.at(0));
    qCDebug(lcPlayerCommands) << "player command" << code;
    // Every entry but the end one has a handler; unknown codes and 0 are dropped.
    for (const Command* entry = kCommands; entry->handler; ++entry) {
        if (entry->code == code) {
            if (commandTarget)
                entry->handler(*commandTarget, frame);
            return;
        }
    }
}

void InterprocessCommunication::send(const QByteArray& frame)
{
    // The windowed program never connects its link: such a write reaches no one
    // and is not worth a warning.
    if (!linkSocket || !linkSocket->isOpen())
        return;
    linkSocket->write(frame);
    // Pushes the bytes out now instead of at a later turn of the event loop.
    linkSocket->flush();
}

void InterprocessCommunication::sendWorkingMode()
{
    if (commandTarget)
        send(PlayerLinkFrame::workingModeReply(commandTarget->workingMode()));
}

void InterprocessCommunication::sendVersion()
{
    if (commandTarget)
        send(PlayerLinkFrame::versionReply(commandTarget->workingMode()));
}

void InterprocessCommunication::sendTestFinished()
{
    send(PlayerLinkFrame::testFinished());
}

#include "moc_InterprocessCommunication.cpp"

#pragma once

#include "PlayerCommandTarget.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;
namespace localsocket {
class RecordFramer;
}

// The configurator's side of the link to the player: the only client of the
// player's "LedScreenServer". Reads the player's 128-byte commands, hands each
// to the command target and answers the working-mode and version requests. When
// the player leaves, the link deletes itself and the senders send nothing.
class InterprocessCommunication : public QObject {
    Q_OBJECT
public:
    using Handler = void (*)(PlayerCommandTarget& target, const QByteArray& frame);
    struct Command {
        QString name;
        int code;
        int reserved;
        Handler handler;
    };
    // The commands the player sends, ending with an entry without handler.
    static const Command* commandTable();
    // The packets this side sends; not consulted on arrival.
    static const Command* replyTable();

    static InterprocessCommunication* instance();
    static bool exists();
    static void destroyInstance();
    static void setCommandTarget(PlayerCommandTarget* target);

    // Connects to the player's server and returns only when connected to a
    // server of this user; keeps trying, with a short pause after a quick failure.
    void waitForServer();

    static void sendWorkingMode();
    static void sendVersion();
    static void sendTestFinished();

signals:
    // The player's end of the link closed, just before the link deletes itself.
    void playerLeft();

public slots:
    void socketReadyReadHandler();

private:
    InterprocessCommunication();
    ~InterprocessCommunication() override;

    static void send(const QByteArray& frame);
    void dispatch(const QByteArray& frame);

    std::unique_ptr<localsocket::RecordFramer> m_framer;
};

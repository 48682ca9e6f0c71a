#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QByteArray>
#include <QString>

class XvfbServer;

// The built player as a user starts it: at the X server's display, with the user's
// home folder and the configuration folder under it.
namespace PlayerStart {

// While it lives, HOME is the user's home folder (this process's files go there, as
// the programs' own code writes them) and no configuration folder is set apart; the
// test's own come back after.
class UserHome {
public:
    explicit UserHome(const QString& path);
    ~UserHome();
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

private:
    const QByteArray savedHome_;
    const QByteArray savedConfig_;
};

// The environment of a program the user starts.
QProcessEnvironment userEnvironment(const XvfbServer& x, const QString& home);
// Starts "Orvexa" of the program folder, its log and messages in one channel, with
// the variables of extra added to the user's environment; empty when it started,
// else why not.
QString start(QProcess& player, const QString& programDir, const XvfbServer& x, const QString& home,
              const QProcessEnvironment& extra = QProcessEnvironment());

} // namespace PlayerStart

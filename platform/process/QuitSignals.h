#pragma once

#include <QObject>

#include <vector>

class UnixSignalNotifier;

namespace process {

// SIGTERM, SIGINT and SIGHUP (a logout, systemctl, kill, a closed terminal) end
// the program as its own quit does instead of at once: the first one is logged,
// with its sender, as the reason the program ends (ExitLog), and quitAsked is
// emitted on the thread that owns this object once the application's event loop
// runs (exec): a quit asked for during the program's start waits for it. From then
// on each such signal has its earlier action again: one more ends the program at
// once, as without this object. A signal the program was started with ignored
// (nohup) stays ignored. Once per process, after ExitLog::install and the
// application object.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Runs the application's event loop (QCoreApplication::exec) and gives its code.
    int exec();

signals:
    void quitAsked();

private:
    void onSignal(int signalNumber, qint64 senderPid, qint64 senderUid);

    std::vector<UnixSignalNotifier*> notifiers_;
    bool asked_ = false;
    bool looping_ = false;
};

} // namespace process

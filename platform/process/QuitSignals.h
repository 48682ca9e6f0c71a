#pragma once

#include <QObject>

#include <vector>

class UnixSignalNotifier;

namespace process {

// SIGTERM, SIGINT and SIGHUP (a logout, systemctl, kill, a closed terminal) end
// the program as its own quit does instead of at once: the first one is logged,
// with its sender, as the reason the program ends (ExitLog), and quitAsked is
// emitted on the thread that owns this object once the application's event loop
// runs (exec). A quit asked for during the program's start does not wait for a
// box or any other nested event loop the start holds: each one ends at once, now
// or when it opens (a box reads as closed), so that the start runs through and
// the program quits as soon as its event loop runs. From then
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
    enum class Stage { Starting, Looping, Ended };
    bool asked_ = false;
    Stage stage_ = Stage::Starting;
};

} // namespace process

#pragma once

#include <QObject>

#include <chrono>
#include <optional>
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
// application object; the signals are held back (holdFromStart) until then.
// Once the loop has returned the program ends its peers and waits for them
// (ProcessHandle::waitForEnd): a quit signal then has no quit left to ask for, and
// cuts those waits short instead.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Before any thread is made (each one inherits it), at the program's load
    // (QuitSignalsHeldAtLoad) or as the first line of main: the quit signals wait,
    // held back, until this object takes them, so that one that comes before the
    // program can quit as its own quit does is no end by the signal.
    static void holdFromStart();
    // For a wait of the start that serves no event loop: waits up to waitMs for a
    // quit signal held back and not yet taken; true when one waits (it stays held).
    static bool waitForHeld(int waitMs);

    // Runs the application's event loop (QCoreApplication::exec) and gives its code.
    int exec();
    // Whether a quit signal has come since this object took them.
    bool isAsked() const { return asked_; }

    // How long a wait of the exit still lasts after a quit signal came, at most: a
    // peer signalled at once has that long to end by itself before it is killed.
    static constexpr int kExitCutMs = 500;
    // What a wait of the exit watches besides its own: each turns readable when a
    // quit signal comes after the loop has returned. Empty while the loop runs.
    static std::vector<int> exitDescriptors();
    // Takes the quit signals that came during the exit; the first is said, with its
    // sender, as the reason the exit's waits end.
    static void takeExitSignals();
    // When the exit's waits end, once a quit signal has cut them short.
    static std::optional<std::chrono::steady_clock::time_point> exitWaitsEndBy();

signals:
    void quitAsked();

private:
    void onSignal(int signalNumber, qint64 senderPid, qint64 senderUid);
    static void cutExitWaits(const QString& reason);

    std::vector<UnixSignalNotifier*> notifiers_;
    enum class Stage { Starting, Looping, Ended };
    bool asked_ = false;
    Stage stage_ = Stage::Starting;
};

} // namespace process

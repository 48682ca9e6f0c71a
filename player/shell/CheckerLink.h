#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QLocalSocket;
class QTimer;

// The player's link to the prerequisite checker: starts it and tells it the
// interface language over "ToolsCheckServer".
class CheckerLink : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the checker holds its presence key.
        std::function<bool()> isRunning;
        // Ends a checker left without its key.
        std::function<void()> killStale;
        // Starts the checker without waiting for it.
        std::function<void()> start;
    };
    // Hooks left empty take the presence lock "KitInspector" and the program "KitInspector.exe".
    explicit CheckerLink(Hooks hooks = {}, QObject* parent = nullptr);

    static constexpr const char* kServerName = "ToolsCheckServer";

    // Starts the checker (once more, even when one runs), connects and sends the
    // 4-byte language record. A checker just started listens only once its window
    // is built: the connection is tried again, without blocking, for up to 6000 ms.
    void startToolsCheck(int languageId);
    // Tells the checker that runs or is starting the language once it listens,
    // tried again as above; the caller's event loop carries the tries.
    void tellLanguage(int languageId);

private:
    void sendLanguageWhenListening();

    Hooks m_hooks;
    QLocalSocket* m_socket;
    QTimer* m_retry;
    QElapsedTimer m_sinceStart;
    int m_languageId = 1;
};

#pragma once

#include <QObject>

#include <functional>

class QLocalSocket;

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
    // 4-byte language record.
    void startToolsCheck(int languageId);

private:
    Hooks m_hooks;
    QLocalSocket* m_socket;
};

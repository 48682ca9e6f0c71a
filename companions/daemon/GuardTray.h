#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The daemon's tray icon: tool tip "OrvexaDeamonV5", a greeting balloon, and a
// context menu whose only entry "Exit (&Q)" quits the program. Activating the
// icon does nothing of its own.
class GuardTray : public QObject {
    Q_OBJECT
public:
    explicit GuardTray(QObject* parent = nullptr);
    ~GuardTray() override;

    QAction* exitAction() const { return exitAction_; }

public slots:
    // Sets the icon image again and makes the icon visible.
    void reLoadIcon();

private:
    QSystemTrayIcon* trayIcon_;
    QMenu* menu_;
    QAction* exitAction_;
};

#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The daemon's tray icon: tool tip "OrvexaDeamonV5", a greeting balloon, and a
// context menu whose only entry "Exit (&Q)" quits the program. Activating the
// icon does nothing of its own. What the daemon has to tell the user goes through
// it; with no tray on the desktop a balloon would go unseen, so that is a box.
class GuardTray : public QObject {
    Q_OBJECT
public:
    explicit GuardTray(QObject* parent = nullptr);
    ~GuardTray() override;

    QAction* exitAction() const { return exitAction_; }
    QSystemTrayIcon* trayIcon() const { return trayIcon_; }

    // Tells the user that the file could not be written, and why, in a box that
    // waits for no answer: the guard goes on meanwhile.
    void tellNotWritten(const QString& path, const QString& error);

public slots:
    // Sets the icon image again and makes the icon visible.
    void reLoadIcon();
    // Sets the icon image again, visible or not as it was.
    void reloadIconImage();

private:
    QSystemTrayIcon* trayIcon_;
    QMenu* menu_;
    QAction* exitAction_;
};

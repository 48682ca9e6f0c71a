#pragma once

#include "IHotkeyBackend.h"

#include <QKeySequence>
#include <QObject>

namespace hotkeys {

// One system-wide shortcut: activated() is emitted on the GUI thread whenever its
// key is pressed, even while the application has no focus. A key that another
// program already holds is refused without a word: the shortcut then never fires.
// Only the first key of a sequence counts.
class GlobalShortcut : public QObject {
    Q_OBJECT
public:
    explicit GlobalShortcut(QObject* parent = nullptr) : GlobalShortcut(systemHotkeyBackend(), parent) {}
    GlobalShortcut(IHotkeyBackend& backend, QObject* parent = nullptr);
    ~GlobalShortcut() override;

    // Gives the earlier key back and grabs this one; false when it could not be had.
    bool setShortcut(const QKeySequence& shortcut);
    QKeySequence shortcut() const { return shortcut_; }
    bool isRegistered() const { return registered_; }

signals:
    void activated();

private:
    void releaseKey();

    IHotkeyBackend& backend_;
    QKeySequence shortcut_;
    bool registered_ = false;
};

} // namespace hotkeys

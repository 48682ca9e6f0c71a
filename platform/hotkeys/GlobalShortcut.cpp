/*
 * Holds at most one grabbed chord at the backend. releaseKey reads the chord from shortcut_, so
 * setShortcut must call it before storing the new sequence, or the wrong key would be released.
 */
#include "GlobalShortcut.h"

namespace hotkeys {

GlobalShortcut::GlobalShortcut(IHotkeyBackend& backend, QObject* parent) : QObject(parent), backend_(backend) {}

GlobalShortcut::~GlobalShortcut()
{
    releaseKey();
}

bool GlobalShortcut::setShortcut(const QKeySequence& shortcut)
{
    releaseKey();
    shortcut_ = shortcut;
    if (!shortcut.isEmpty())
        registered_ = backend_.grab(shortcut[0], [this] { emit activated(); });
    return registered_;
}

void GlobalShortcut::releaseKey()
{
    if (registered_)
        backend_.release(shortcut_[0]);
    registered_ = false;
}

} // namespace hotkeys

#include "moc_GlobalShortcut.cpp"

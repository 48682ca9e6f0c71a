#pragma once

#include "IHotkeyBackend.h"

#include <QKeySequence>
#include <QSet>
#include <QStringList>

#include <map>

// Hot keys without a window system: notes each grab in order, refuses the keys
// listed as held by others, and presses a grabbed key on request.
class FakeHotkeyBackend : public hotkeys::IHotkeyBackend {
public:
    bool grab(hotkeys::KeyChord chord, Handler handler) override
    {
        const QString key = QKeySequence(chord).toString();
        if (heldByOthers.contains(key) || handlers_.count(chord))
            return false;
        grabbed << key;
        handlers_[chord] = std::move(handler);
        return true;
    }
    void release(hotkeys::KeyChord chord) override { handlers_.erase(chord); }

    // False when no one here holds the key.
    bool press(const QString& key)
    {
        const auto found = handlers_.find(QKeySequence(key)[0]);
        if (found == handlers_.end())
            return false;
        found->second();
        return true;
    }

    QStringList grabbed;
    QSet<QString> heldByOthers;

private:
    std::map<hotkeys::KeyChord, Handler> handlers_;
};

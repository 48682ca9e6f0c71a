#pragma once

class QCloseEvent;
class QObject;

namespace dialogs {

// Keeps a window alive while a nested event loop it started (a message box, a
// modal overlay, a timed wait) is running. Deleting it under such a loop frees
// what the loop's caller still reads after the loop returns, and a stack box whose
// parent it is would be destroyed twice. A window that is deleted once closed
// (by itself or by its opener) defers the close; one that its owner replaces
// is retired. Either then happens once its nested loops have returned. Call on
// the GUI thread only.
class NestedLoopDeletion {
public:
    // Held by the owner for as long as one nested loop it started runs, and
    // for what it still does with itself after the loop.
    class Loop {
    public:
        explicit Loop(NestedLoopDeletion& deletion);
        ~Loop();
        Loop(const Loop&) = delete;
        Loop& operator=(const Loop&) = delete;

    private:
        NestedLoopDeletion& m_deletion;
    };

    explicit NestedLoopDeletion(QObject& owner);

    // The owner is no longer wanted: deleted from the event loop once its own
    // nested loops have returned, at once if none runs.
    void retire();
    // After a nested loop: true when the owner was retired meanwhile, and so must
    // leave what it was doing.
    bool retired() const { return m_retired; }

    // From the owner's closeEvent: while one of its nested loops runs, ignores the
    // close, closes the owner (a widget) again once they have all returned, and
    // answers true; the owner then leaves closeEvent at once. False otherwise.
    bool deferClose(QCloseEvent* event);

private:
    void whenIdle();

    QObject& m_owner;
    int m_runningLoops = 0;
    bool m_retired = false;
    bool m_closeDeferred = false;
};

} // namespace dialogs

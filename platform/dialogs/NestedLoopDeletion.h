#pragma once

class QObject;

namespace dialogs {

// Deletes a window only once none of the nested event loops it started (a message
// box, a modal overlay) is running any more. Deleting it under such a loop frees
// what the loop's caller still reads after the loop returns, and a stack box whose
// parent it is would be destroyed twice. Call on the GUI thread only.
class NestedLoopDeletion {
public:
    // Held by the owner for as long as one nested loop it started runs.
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

private:
    void deleteWhenIdle();

    QObject& m_owner;
    int m_runningLoops = 0;
    bool m_retired = false;
};

} // namespace dialogs

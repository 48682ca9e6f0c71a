#include "NestedLoopDeletion.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QObject>

namespace dialogs {

NestedLoopDeletion::Loop::Loop(NestedLoopDeletion& deletion)
    : m_deletion(deletion)
{
    ++m_deletion.m_runningLoops;
}

NestedLoopDeletion::Loop::~Loop()
{
    --m_deletion.m_runningLoops;
    m_deletion.whenIdle();
}

NestedLoopDeletion::NestedLoopDeletion(QObject& owner)
    : m_owner(owner)
{
}

void NestedLoopDeletion::retire()
{
    m_retired = true;
    whenIdle();
}

bool NestedLoopDeletion::deferClose(QCloseEvent* event)
{
    if (m_runningLoops == 0)
        return false;
    event->ignore();
    m_closeDeferred = true;
    return true;
}

// From the event loop, so that the caller of the last nested loop has finished
// with the owner first.
void NestedLoopDeletion::whenIdle()
{
    if (m_runningLoops > 0)
        return;
    if (m_retired) {
        m_owner.deleteLater();
    } else if (m_closeDeferred) {
        m_closeDeferred = false;
        QMetaObject::invokeMethod(&m_owner, "close", Qt::QueuedConnection);
    }
}

} // namespace dialogs

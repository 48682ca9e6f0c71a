#include "NestedLoopDeletion.h"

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
    m_deletion.deleteWhenIdle();
}

NestedLoopDeletion::NestedLoopDeletion(QObject& owner)
    : m_owner(owner)
{
}

void NestedLoopDeletion::retire()
{
    m_retired = true;
    deleteWhenIdle();
}

void NestedLoopDeletion::deleteWhenIdle()
{
    if (m_retired && m_runningLoops == 0)
        m_owner.deleteLater();
}

} // namespace dialogs

/*
 * Forwards each request of copy and paste without keeping state of its own: the device is asked of
 * the main window's singleton, everything else of the pane, which is held by reference and must
 * outlive this object.
 */
#include "EditorClipboardHost.h"

#include "controlEditWidget.h"
#include "topMainWidget.h"

DisplayDevice* EditorClipboardHost::currentDevice()
{
    return topMainWidget::instance()->currentDevice();
}

ActContent* EditorClipboardHost::currentWindow()
{
    return pane_.currentWindow();
}

ActContent* EditorClipboardHost::currentTopWindow()
{
    return pane_.currentTopWindow();
}

Act* EditorClipboardHost::currentAct()
{
    return pane_.currentAct();
}

Act* EditorClipboardHost::currentTopAct()
{
    return pane_.currentTopAct();
}

void EditorClipboardHost::refreshTree()
{
    pane_.slotRefershTree();
}

void EditorClipboardHost::setProjectNewest()
{
    emit pane_.changeSaveFlag();
}

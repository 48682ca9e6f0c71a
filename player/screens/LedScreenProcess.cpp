/*
 * Relays screen-list changes to the main window through one shared object, made on first use.
 */
#include "LedScreenProcess.h"

namespace {

LedScreenProcess* theRelay = nullptr;

} // namespace

LedScreenProcess* LedScreenProcess::instance()
{
    if (!theRelay)
        theRelay = new LedScreenProcess;
    return theRelay;
}

void LedScreenProcess::destroyInstance()
{
    delete theRelay;
    theRelay = nullptr;
}

void LedScreenProcess::modifyScreens(const QList<ColorLedScreen*>* list)
{
    if (!list || list->isEmpty())
        return;
    // The signal passes a pointer to this copy, so receivers never hold the caller's list; the
    // screens themselves are shared.
    screens_ = *list;
    emit signalModifyScreen(screens_.count(), &screens_);
}

#include "moc_LedScreenProcess.cpp"

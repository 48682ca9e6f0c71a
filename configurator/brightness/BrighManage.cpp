#include "BrighManage.h"

#include "CentralHub.h"
#include "LedScreenBase.h"

namespace {

// The player-box modes act on the boxes of the window's own table, which
// comes with the window; the other modes act on the active manager.
LedScreenBase* cardManager()
{
    CentralHub* hub = CentralHub::instance();
    const WorkingMode mode = hub->getWorkingMode();
    if (mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1)
        return nullptr;
    return hub->getLedScreenBase();
}

} // namespace

BrighManage::BrighManage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("BrighManage");
}

void BrighManage::btnOpenClicked()
{
    if (LedScreenBase* manager = cardManager())
        manager->PowerOnScreen();
}

void BrighManage::btnShutDownClicked()
{
    if (LedScreenBase* manager = cardManager())
        manager->PowerOffScreen();
}

void BrighManage::ScrollRelease(int brightness)
{
    if (LedScreenBase* manager = cardManager())
        manager->setBrightness(brightness);
}

#pragma once

#include "CentralHub.h"
#include "ClusterManagement.h"
#include "DisplayTesting.h"
#include "MediaCrate.h"
#include "SendCardInfo.h"
#include "SendingBoardSetting.h"

#include <QPushButton>

#include <memory>
#include <vector>

// The configurator's small tool windows opened by their own callers, for a test that
// looks at what they show. The window a caller belongs to is made but left hidden:
// only the tool window itself appears. Modal ones return once their loop ends.
namespace tool_windows {

using MadeWindows = std::vector<std::unique_ptr<QWidget>>;

// The sending-card page's "Set Brightness Map".
inline void openBrightnessMap(MadeWindows& made)
{
    auto* page = new SendingBoardSetting;
    made.emplace_back(page);
    page->findChild<QPushButton*>(QStringLiteral("btn_map"))->click();
}

// The display test's "Options", on a test window over displays (which outlive it).
inline void openDisplayTestOptions(MadeWindows& made, const IDisplayList& displays)
{
    auto* window = new DisplayTesting(CentralHub::instance()->dialogs(), displays);
    made.emplace_back(window);
    window->doAction(DisplayTesting::KeyOptions);
}

// The cluster window's "Send" over one player box whose password this computer has
// not proved: the box's password is asked for, with the box's name. The player-box
// list is put back as it was after.
inline void askPlayerBoxPassword(MadeWindows& made)
{
    MediaCrate* boxes = CentralHub::instance()->getMediaCrateManager();
    const auto copyOf = [](const QList<SendCardInfo*>* list) {
        auto* copy = new QList<SendCardInfo*>;
        for (const SendCardInfo* card : list ? *list : QList<SendCardInfo*>())
            copy->append(new SendCardInfo(*card));
        return copy;
    };
    QList<SendCardInfo*>* const kept = copyOf(boxes->getSendCardList());
    auto* card = new SendCardInfo;
    card->playerBox.Pmac_addr = QStringLiteral("0123456789ABCDEF");
    card->playerBox.PplayerName = QStringLiteral("Entrance hall, north wall, upper row");
    card->playerBox.PscreenName = QStringLiteral("Front");
    card->playerBox.Ppassword = QStringLiteral("90906161");
    card->playerBox.PlocalPwd = QStringLiteral("not proved");
    // Listed as a search the window starts would list it.
    auto* cluster = new ClusterManagement;
    made.emplace_back(cluster);
    boxes->setSendCardList(new QList<SendCardInfo*>{card}, false);
    cluster->setScreenList({{QStringLiteral("Front"), 1, 0, 0}});
    cluster->findChild<QPushButton*>(QStringLiteral("btnSend"))->click();
    boxes->setSendCardList(kept, false);
}

} // namespace tool_windows

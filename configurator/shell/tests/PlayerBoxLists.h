#pragma once

#include "MediaCrate.h"
#include "SendCardInfo.h"
#include "UnitBoxPara.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>

// Found player boxes and W1 receiving cards handed straight to the player-box
// manager, as discovery would list them.
namespace PlayerBoxLists {

// A box answering at 127.0.0.1 with its identifier and model.
inline SendCardInfo* addBox(MediaCrate* crate, const QString& identifier, const QString& model = QString())
{
    if (!crate->getSendCardList())
        crate->setSendCardList(new QList<SendCardInfo*>);
    auto* box = new SendCardInfo;
    box->playerBox.Pmac_addr = identifier;
    box->playerBox.model = model;
    box->playerBox.ipType = 1;
    const uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(box->playerBox.ipAddr2, loopback, 4);
    box->pc_screen_width = 1920;
    box->pc_screen_height = 1080;
    *crate->getSendCardList() << box;
    return box;
}

// A zeroed receiving-card record whose W1 identifier is identifier.
inline UnitBoxPara* addW1Card(MediaCrate* crate, const QString& identifier)
{
    auto* card = new UnitBoxPara;
    std::memset(static_cast<void*>(card), 0, sizeof *card);
    const QByteArray id = identifier.toLatin1();
    std::memcpy(card->cpuidStr, id.constData(), size_t(std::min(id.size(), 16)));
    *crate->unitBoxList() << card;
    return card;
}

} // namespace PlayerBoxLists

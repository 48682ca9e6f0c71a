#pragma once

#include <QString>

#include <cstdint>

// The record a network player box keeps inside its sending-card record: who the
// box is on the network and its login. Only the player-box manager fills it;
// the sending-card manager carries it empty.
struct PlayerBoxInfo {
    QString Pmac_addr; // the box's identifier text
    uint8_t Pip_addr[4] = {};
    uint8_t Pbroad_cast[4] = {};
    uint8_t Pnet_mask[4] = {};
    uint16_t Pscreen_width = 0;
    uint16_t Pscreen_height = 0;
    QString PplayerName;
    QString PscreenName;
    QString Ppassword;
    QString PlocalPwd;
};

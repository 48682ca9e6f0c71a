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
    QString utf8Text;
    QString Ppassword;
    QString PlocalPwd;
    QString extraText;
    int32_t ipType = 0; // 1: the box is reached at its second address
    uint8_t ipAddr2[4] = {};
    uint8_t broadCast2[4] = {};
    uint8_t netMask2[4] = {};
    QString netText0;
    QString netText1;
    int32_t netFlag1 = 0;
    QString netText2;
    QString netText3;
    int32_t netFlag0 = 0;
    int32_t netFlag4 = 0;
    int32_t netFlag5 = 0;
    QString model;
    int32_t netFlag2 = 0;
    int32_t netFlag3 = 0;
};

#pragma once

// The record a network player box keeps inside its sending-card record. Only
// the player-box manager fills it; the sending-card manager carries it empty.
struct PlayerBoxInfo {
};

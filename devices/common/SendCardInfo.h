#pragma once

#include "PlayerBoxInfo.h"

#include <QString>

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the sending card's parameter block is laid out little-endian in memory");

// The sending card's 105-byte parameter block: bytes 10 to 114 of its answer to
// the search, and sent back unchanged to set the card's parameters, so no
// field may move.
#pragma pack(push, 1)
struct SendCardParameterBlock {
    uint8_t work_mode = 0;
    uint16_t pc_screen_width = 0;
    uint16_t pc_screen_height = 0;
    uint8_t pc_work_freq = 0;
    uint16_t screen_xpos = 0;
    uint16_t screen_ypos = 0;
    uint16_t screen_width = 0;
    uint16_t screen_height = 0;
    uint8_t work_freq = 0;
    uint8_t color_r_temp = 0;
    uint8_t color_g_temp = 0;
    uint8_t color_b_temp = 0;
    uint8_t color_rgb_pos = 0;
    uint8_t screen_die_mode = 0;
    uint16_t image_width = 0;
    uint16_t image_height = 0;
    uint8_t port_Count = 0;
    uint8_t Zoom_Enable = 0;
    float Width_Ratio = 0;
    float Height_Ratio = 0;
    uint8_t AutoBrightness_Enable = 0;
    uint8_t AutoBrightness = 0;
    uint8_t screen_recv_sync_enable_flag = 0;
    uint8_t audio_channel = 0;
    uint8_t audio_working_status = 0;
    uint16_t sub_xpos0 = 0;
    uint16_t sub_xpos1 = 0;
    uint16_t sub_ypos0 = 0;
    uint16_t sub_ypos1 = 0;
    uint16_t sub_width0 = 0;
    uint16_t sub_width1 = 0;
    uint16_t sub_height0 = 0;
    uint16_t sub_height1 = 0;
    uint8_t screen_rotation = 0;
    uint8_t frame_ratio = 0;
    uint16_t autoBrightness_env[16] = {};   // ambient-light points of the brightness schedule
    uint8_t autoBrightness_screen[16] = {}; // brightness at each point

    static constexpr size_t kSize = 105;
};
#pragma pack(pop)

static_assert(sizeof(SendCardParameterBlock) == SendCardParameterBlock::kSize, "a 105-byte block");
static_assert(offsetof(SendCardParameterBlock, screen_width) == 10, "layout");
static_assert(offsetof(SendCardParameterBlock, work_freq) == 14, "layout");
static_assert(offsetof(SendCardParameterBlock, image_width) == 20, "layout");
static_assert(offsetof(SendCardParameterBlock, Width_Ratio) == 26, "layout");
static_assert(offsetof(SendCardParameterBlock, AutoBrightness_Enable) == 34, "layout");
static_assert(offsetof(SendCardParameterBlock, sub_xpos0) == 39, "layout");
static_assert(offsetof(SendCardParameterBlock, screen_rotation) == 55, "layout");
static_assert(offsetof(SendCardParameterBlock, autoBrightness_env) == 57, "layout");
static_assert(offsetof(SendCardParameterBlock, autoBrightness_screen) == 89, "layout");

// One sending card as found on the line or read from the configuration: who it
// is and its parameter block. The block's fields read as the record's own.
struct SendCardInfo : SendCardParameterBlock {
    int32_t netValue0 = 0; // the network player-box manager's; unset here
    int32_t netValue1 = 0;
    QString netText;
    uint8_t comPort = 0; // the port number the card answered on
    uint8_t main_version = 0;
    uint8_t hardware_version = 0;
    uint8_t firmware_version = 0;
    uint8_t card_addr = 0; // 0 to 15 on the line
    uint8_t netBytes[4] = {};
    PlayerBoxInfo playerBox;
    QString Image_Path; // the no-signal picture

    SendCardParameterBlock& parameterBlock() { return *this; }
    const SendCardParameterBlock& parameterBlock() const { return *this; }
    // main x 10000 + hardware x 100 + firmware: which commands the card knows.
    int versionNumber() const { return main_version * 10000 + hardware_version * 100 + firmware_version; }
};

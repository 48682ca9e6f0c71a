#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "device records are laid out little-endian in memory");

// Parameter set of one receiving card ("unit box"). The 202-byte packed layout is
// what the cards send when found and what the parameter commands are built from,
// so no field may move: the offsets are checked below.
#pragma pack(push, 1)
struct UnitBoxPara {
    // Bytes 0-21: the card and its frame.
    uint8_t cardMac[6];
    uint8_t mHostMac[6];
    uint16_t package_type;
    uint16_t package_num;
    uint16_t package_len;
    uint8_t cmd;
    uint8_t version[3];
    // Bytes 22-130: the 109-byte parameter block the parameter commands send.
    uint16_t boxScanWidth;
    uint16_t boxScanHeight;
    uint32_t boxAddrChannelOffset;
    uint16_t boxFrameCount;
    uint16_t boxWidth;
    uint16_t boxHeight;
    uint16_t boxStartX;
    uint16_t boxStartY;
    uint8_t boxModuleHeight;
    uint8_t clkFrequency;
    uint8_t hBlank;
    uint8_t vBlank;
    uint8_t oePolarity;
    uint8_t screen_data_invert;
    uint8_t boxChannelOffset;
    uint8_t screen_have_four_color;
    uint8_t boxPhonyType; // 0xFE: custom scan table
    uint8_t moduleScanType;
    uint8_t screen_calibrate_data_vaild;
    uint8_t grayLevel;
    uint16_t screen_brightness;
    uint8_t mRedCali;
    uint8_t mGreenCali;
    uint8_t mBlueCali;
    uint8_t redGamma;
    uint8_t greenGamma;
    uint8_t blueGamma;
    uint8_t refreshValue;
    uint8_t grayMode;
    uint8_t chipType;
    uint16_t screen_read_width;
    uint8_t screen_pixel_type;
    uint8_t phasePosition;
    uint8_t dutyCycle;
    uint8_t screen_light_time;
    uint8_t screen_line_change_time;
    uint8_t screen_low_gray_adjust_value;
    uint8_t screen_sync_enable;
    uint32_t screen_sync_delay;
    uint8_t screen_rgb_total;
    uint8_t screen_output_mode;
    uint8_t screen_output_reverse;
    uint8_t screen_output_table_valid;
    uint8_t screen_output_table[32];
    uint8_t led_driver;
    uint16_t clk_high_start;
    uint16_t clk_high_end;
    uint8_t str_interval;
    uint8_t str_high_end;
    uint8_t str_high_start;
    uint8_t sr_clk_end;
    uint8_t sr_clk_start;
    uint8_t GCLK_division;
    uint16_t turn_back;
    uint16_t refresh_rate;
    uint8_t Nclk;
    uint8_t work_mode_reg7;
    uint16_t oe_extra;
    // Bytes 131-201: what the host keeps with the record.
    uint8_t mBoardcastMac[6];
    uint16_t mDataType; // 0x55AA once set
    uint16_t mBoxScanAddHedght;
    uint8_t mScreenNum;
    uint8_t mSendNum;
    uint8_t mPortNum;
    uint16_t boxNum;
    uint16_t boxIfType;
    uint8_t boxLR;
    uint8_t boxChannel;
    int32_t moduleWidth;
    int32_t moduleHeight;
    int32_t mScreenType;
    int32_t mHueIndex;
    int32_t mRGBSequence;
    int32_t DisplayColor1;
    int32_t DisplayColor2;
    int32_t DisplayColor3;
    int32_t DisplayColor4;
    uint8_t cpuidStr[16];

    // boxPhonyType of a record no scan type was chosen for yet.
    static constexpr uint8_t kNoBoxPhonyType = 255;
    static constexpr size_t kParameterBlockOffset = 22;
    static constexpr size_t kParameterBlockSize = 109;

    // Readies the parameter block as the cards take it (no vertical blanking, the
    // address channel offset from scan width and module height) and copies it to
    // out; returns its length.
    int writeParameterBlock(uint8_t* out);
};
#pragma pack(pop)

static_assert(sizeof(UnitBoxPara) == 202, "UnitBoxPara is a 202-byte record");
static_assert(offsetof(UnitBoxPara, boxScanWidth) == 22, "parameter block starts at 22");
static_assert(offsetof(UnitBoxPara, boxAddrChannelOffset) == 26, "layout");
static_assert(offsetof(UnitBoxPara, boxModuleHeight) == 40, "layout");
static_assert(offsetof(UnitBoxPara, screen_brightness) == 52, "layout");
static_assert(offsetof(UnitBoxPara, screen_read_width) == 63, "layout");
static_assert(offsetof(UnitBoxPara, screen_sync_delay) == 72, "layout");
static_assert(offsetof(UnitBoxPara, screen_output_table) == 80, "layout");
static_assert(offsetof(UnitBoxPara, led_driver) == 112, "layout");
static_assert(offsetof(UnitBoxPara, turn_back) == 123, "layout");
static_assert(offsetof(UnitBoxPara, oe_extra) == 129, "layout");
static_assert(offsetof(UnitBoxPara, mBoardcastMac) == 131, "host part starts at 131");
static_assert(offsetof(UnitBoxPara, boxNum) == 144, "layout");
static_assert(offsetof(UnitBoxPara, moduleWidth) == 150, "layout");
static_assert(offsetof(UnitBoxPara, DisplayColor4) == 182, "layout");
static_assert(offsetof(UnitBoxPara, cpuidStr) == 186, "layout");
static_assert(UnitBoxPara::kParameterBlockOffset + UnitBoxPara::kParameterBlockSize
                  == offsetof(UnitBoxPara, mBoardcastMac),
              "the parameter block ends where the host part begins");

inline int UnitBoxPara::writeParameterBlock(uint8_t* out)
{
    vBlank = 0;
    boxAddrChannelOffset = uint32_t(boxScanWidth * (boxModuleHeight + 1));
    std::memcpy(out, reinterpret_cast<const uint8_t*>(this) + kParameterBlockOffset, kParameterBlockSize);
    return int(kParameterBlockSize);
}

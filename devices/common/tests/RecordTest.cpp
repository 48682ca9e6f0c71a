/*
 * Pins the destructor rules of two interfaces at compile time and the exact bytes of two records
 * at run time.
 */
#include "ICommunication.h"
#include "LedScreenBase.h"
#include "ParSettingParam.h"
#include "SendSelectMode.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// Managers are deleted through their QObject side, transports may be deleted through
// ICommunication.
static_assert(std::is_abstract<LedScreenBase>::value && !std::has_virtual_destructor<LedScreenBase>::value,
              "LedScreenBase is a pure interface without a destructor slot");
static_assert(std::has_virtual_destructor<ICommunication>::value, "transports are deleted polymorphically");

TEST(Records, SendSelectModeStartsAddressingEveryCard)
{
    const SendSelectMode mode;
    // The record is compared as raw memory, so the test also fails if padding or a new field
    // changes its size from seven bytes.
    const uint8_t expected[7] = {1, 255, 255, 255, 0, 1, 0};
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&mode),
                                   reinterpret_cast<const uint8_t*>(&mode) + sizeof mode),
              std::vector<uint8_t>(expected, expected + 7));
}

TEST(Records, ParSettingParamWireFormKeepsLowBytesInOrder)
{
    ParSettingParam p;
    // Values too large for their place are cut to their low bytes: 0x106 goes out as 0x06, 0x12345
    // as 0x45 0x23, and -1 in two bytes as 0xFF 0xFF.
    p.guidValue = 0x106;
    p.brokeLineCount = 2;
    p.modulesAcross = 9;
    p.twinkleStopped = 1;
    p.lineWidth = 0x12345;
    p.dotIndex = -1;
    p.columnWidth = 0x0203;

    // The wire form is 8 + 1 + 10 + 2 + 10 + 2 = 33 bytes, and the fill shows any byte that toWire
    // skips.
    std::vector<uint8_t> wire(ParSettingParam::kWireSize, 0xEE);
    p.toWire(wire.data());

    const std::vector<uint8_t> expected = {
        0x06, 2, 0, 0, 0, 0, 0, 9,  // low bytes of the first eight
        1,                          // twinkleStopped
        0x45, 0x23, 0, 0, 0, 0, 0, 0, 0, 0, // lineWidth .. lineIndex
        0xFF, 0xFF,                 // dotIndex
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // dotRemainder .. factScreenWidth
        0x03, 0x02,                 // columnWidth
    };
    EXPECT_EQ(wire, expected);
}

} // namespace

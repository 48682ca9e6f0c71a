/*
 * Derives a card's address height, scan size, channel offset and frame count from its size, module
 * height and scan type, and tells whether the result can be sent. The address height is worked out
 * first, since the scan size rests on it. A caller that may have to back out keeps a copy of the
 * record from before its change and hands it to undoUnsendable after the calculation.
 */
#include "UnitBoxScanGeometry.h"

#include "BoxPhonyTypeTable.h"

#include <QCoreApplication>
#include <QDebug>

namespace UnitBoxScanGeometry {
namespace {

constexpr int kTypeByModuleHeight = 255; // and 0: the type follows the module height
constexpr int kFramePiece = 1472;        // bytes of picture per frame piece
constexpr int kBytesPerPixel = 4;
constexpr int kMaxChannelOffset = 31;

// Module heights are held as lines less 1, so 15 stands for 16 lines. Heights not listed, such as
// 7, get type 44.
int typeForModuleHeight(int moduleHeight)
{
    switch (moduleHeight) {
    case 3: return 36;
    case 5: return 40;
    case 15: return 48;
    case 31: return 121;
    default: return 44;
    }
}

bool isEmpty(const UnitBoxPara& record)
{
    return record.boxWidth == 0 || record.boxHeight == 0;
}

} // namespace

void calculateBoxAddrHeight(UnitBoxPara& record, const scanPoint_para& mainRecord, int brokenLineCount)
{
    if (record.boxPhonyType == kCustomScanTable) {
        record.mBoxScanAddHedght = mainRecord.blockHeight;
    } else if (record.boxModuleHeight == 0) {
        // A single-line module uses the broken line count itself: 8 gives 8, while 0 or 40 gives
        // 4.
        record.mBoxScanAddHedght = uint16_t(brokenLineCount >= 1 && brokenLineCount <= 32 ? brokenLineCount : 4);
    } else {
        int type = record.boxPhonyType;
        // Only the local type is replaced; the record keeps 0 or 255, which the multiplication
        // below still tells apart.
        if (type == 0 || type == kTypeByModuleHeight)
            type = typeForModuleHeight(record.boxModuleHeight);
        const int height = BoxPhonyTypeTable::getDefaultBoxAddrHeight(type);
        record.mBoxScanAddHedght =
            uint16_t(record.boxPhonyType == kTypeByModuleHeight ? brokenLineCount * height : height);
    }
}

void calculateOffset(UnitBoxPara& record, int mode, const scanPoint_para& mainRecord, int brokenLineCount)
{
    // Zero outputs would divide by zero below; the 1 stays in the record.
    if (record.screen_output_mode == 0)
        record.screen_output_mode = 1;
    const int outputs = record.screen_output_mode;
    calculateBoxAddrHeight(record, mainRecord, brokenLineCount);
    // 64 bits: a product of two 16-bit sizes (times 4) does not fit an int.
    const int64_t width = record.boxWidth;
    const int64_t height = record.boxHeight;
    const int64_t addrHeight = record.mBoxScanAddHedght;
    // Whole-number division comes first: address height 32, module height 15, width 128 and 2
    // outputs give 32 / 16 * 128 / 2 = 128. An address height below the line count gives 0.
    const int64_t scan = addrHeight / (record.boxModuleHeight + 1) * width / outputs;
    // A scan of 0 on a card that has a size leaves the earlier derived values standing.
    if ((mode == 0 || mode == 2) && (scan > 0 || isEmpty(record))) {
        record.boxAddrChannelOffset = uint32_t(width * addrHeight / outputs);
        const int64_t addressRows = addrHeight == 0 ? 0 : height / addrHeight;
        // Height 128, address height 32 and 2 outputs give 4 * 2 - 1 = 7. No full address row
        // gives -1, which wraps to 255 and is then capped at 31.
        const uint8_t channelOffset = uint8_t(addressRows * outputs - 1);
        record.boxChannelOffset = channelOffset > kMaxChannelOffset ? kMaxChannelOffset : channelOffset;
        record.boxScanWidth = uint16_t(scan);
        record.boxScanHeight = uint16_t(scan);
    } else if (mode == 1) {
        record.boxAddrChannelOffset = uint32_t((record.boxModuleHeight + 1) * record.boxScanWidth);
        if (record.boxChannelOffset > kMaxChannelOffset)
            record.boxChannelOffset = kMaxChannelOffset;
    }
    // Rounded up, then stored less 1: 128 x 128 is 65536 bytes, 45 pieces, stored as 44.
    const int64_t pieces = (width * height * kBytesPerPixel + kFramePiece - 1) / kFramePiece;
    record.boxFrameCount = uint16_t(pieces - 1);
}

QString refusalToSend(const UnitBoxPara& record)
{
    if (isEmpty(record) || (record.boxScanWidth > 0 && record.boxScanHeight > 0))
        return QString();
    return QCoreApplication::translate("UnitBoxScanGeometry",
                                       "The parameters were not sent: the scan width or height of the %1 x %2 "
                                       "receiving card works out at 0 with this scan type. Read the parameters back "
                                       "from a card, or load a parameter file, that holds them.")
        .arg(record.boxWidth)
        .arg(record.boxHeight);
}

QString undoUnsendable(UnitBoxPara& record, const UnitBoxPara& before)
{
    const QString why = refusalToSend(record);
    if (!why.isEmpty()) {
        // The message is built before this, as it quotes the refused size. The whole record goes
        // back, including changes made before the calculation.
        record = before;
        qWarning().noquote() << "parameters not sent:" << why;
    }
    return why;
}

} // namespace UnitBoxScanGeometry

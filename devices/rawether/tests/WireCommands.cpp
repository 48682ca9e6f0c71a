/*
 * Drives a link with empty pictures and decodes the command frames that reach the peer, for tests
 * to compare.
 */
#include "WireCommands.h"

#include "FirmwareUpdateThread.h"
#include "LinkCapture.h"
#include "RawEtherLink.h"

#include <QImage>

std::vector<WireCommand> commandsAtPeer(RawEtherLink& link, PacketSocket& peer, size_t count)
{
    std::vector<WireCommand> commands;
    QImage none;
    for (int run = 0; run < 4000 && commands.size() < count; ++run) {
        link.slotSendScreenImage(&none);
        // A picture offered while the last run ends is dropped: the wait is short.
        for (const QByteArray& frame : LinkCapture::frames(peer, 4, 100)) {
            // A frame needs 14 header bytes and 1024 payload bytes, 1038 in all, before any fixed
            // offset below may be read.
            const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
            if (frame.size() < 1038 || bytes[1] != 0 || bytes[9] == 0)
                continue;
            // Little-endian: bytes 1, 2, 0, 0 give 513.
            const unsigned extra = bytes[9] == FirmwareUpdateThread::kBlockCommand
                ? unsigned(bytes[10] | bytes[11] << 8 | bytes[12] << 16 | unsigned(bytes[13]) << 24)
                : bytes[11];
            commands.push_back({bytes[9], bytes[5] | bytes[6] << 8, extra, frame.mid(14, 1024)});
        }
    }
    return commands;
}

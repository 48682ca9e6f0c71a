#pragma once

#include "PacketSocket.h"
#include "WaitUntil.h"

#include <QByteArray>
#include <QImage>

#include <vector>

// Reading what the transport sent, at the peer end of the link.
namespace LinkCapture {

// The next count frames, or fewer when none arrived for timeoutMs.
std::vector<QByteArray> frames(PacketSocket& peer, int count, int timeoutMs = hangDeadlineMs());

// True when no further frame arrives within a short grace period.
bool quiet(PacketSocket& peer);

// Frame count of one run: four leading frames plus the rows of up to 320 pixels.
int framesOfPicture(int width, int height);

// Checks the four leading all-zero frames at first; empty when they are right.
QString checkEmptyFrames(const std::vector<QByteArray>& frames, size_t first);

// Checks the row frames of picture starting at first; empty when they are right.
QString checkRows(const std::vector<QByteArray>& frames, size_t first, const QImage& picture);

// A picture whose every pixel differs from its neighbours.
QImage patternedPicture(int width, int height);

} // namespace LinkCapture

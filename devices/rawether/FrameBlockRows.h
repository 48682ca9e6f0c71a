#pragma once

#include "FrameBlockPicture.h"
#include "IPictureRows.h"
#include "PrintAreaPicture.h"

#include <QImage>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

// The player's frame block as the raw-Ethernet transport's image thread reads it
// while it sends it, in the print size and through the colour tables the screen
// manager last gave; the manager's own thread still opens, closes and looks at it.
// One lock keeps the two threads apart, so a close waits for a picture being
// sent; a new print size and colour tables never wait. Shared by the manager and
// the run that sends it: whichever lets it go last closes the block.
class FrameBlockRows : public IPictureRows {
public:
    explicit FrameBlockRows(std::string blockName);

    // The size and the colour tables (none: the colours as they are) of the
    // pictures read from now on.
    void setPrint(int width, int height, const ColourTables* tables);
    bool read(const std::function<void(const PixelRows&)>& send) override;

    // A picture to hand on as it is (see FrameBlockPicture::take).
    QImage take(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust);
    void close();
    bool isOpen() const;

private:
    mutable std::mutex m_lock; // of the block
    FrameBlockPicture m_block;
    std::mutex m_printLock; // of the print size and colour tables
    int m_width = 0;
    int m_height = 0;
    std::optional<ColourTables> m_tables;
};

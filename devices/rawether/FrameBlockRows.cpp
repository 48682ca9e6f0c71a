/*
 * Guards one frame block for two threads: m_lock is held for a whole read, send included, while
 * m_printLock covers only the copying of the print settings.
 */
#include "FrameBlockRows.h"

FrameBlockRows::FrameBlockRows(std::string blockName) : m_block(std::move(blockName)) {}

void FrameBlockRows::setPrint(int width, int height, const ColourTables* tables)
{
    std::lock_guard<std::mutex> locker(m_printLock);
    m_width = width;
    m_height = height;
    m_tables.reset();
    if (tables)
        m_tables = *tables;
}

bool FrameBlockRows::read(const std::function<void(const PixelRows&)>& send)
{
    // Copied and unlocked before m_lock is taken, so setPrint does not wait behind a picture being
    // sent.
    std::unique_lock<std::mutex> print(m_printLock);
    const int width = m_width;
    const int height = m_height;
    const std::optional<ColourTables> tables = m_tables;
    print.unlock();
    std::function<void(QImage&)> adjust;
    // Holding tables by reference is fine, since adjust is used only during the readRows call
    // below.
    if (tables)
        adjust = [&tables](QImage& taken) { PrintAreaPicture::applyTables(taken, *tables); };
    std::lock_guard<std::mutex> locker(m_lock);
    return m_block.readRows(width, height, adjust, send);
}

QImage FrameBlockRows::take(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust)
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_block.take(printWidth, printHeight, adjust);
}

void FrameBlockRows::close()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_block.close();
}

bool FrameBlockRows::isOpen() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_block.isOpen();
}

#include "LedScreenManager.h"

#include <QMetaMethod>

#include <algorithm>
#include <functional>

void LedScreenManager::sendScreenImage()
{
    if (!printAreaValid())
        resetPrintArea();
    const ColourTables* tables = m_link && !coloursFull() ? &m_colorTables : nullptr;
    if (m_playWin.type == 2 && isSignalConnected(QMetaMethod::fromSignal(&LedScreenManager::signalSendPictureRows))) {
        // The transport reads the frame once, as it sends it: no picture is made here.
        if (!m_link)
            return;
        m_frameBlock->setPrint(m_printWidth, m_printHeight, tables);
        emit signalSendPictureRows(m_frameBlock);
        return;
    }
    QImage picture;
    if (m_playWin.type == 2) {
        // Scaled in the reader's own picture before it is shared: scaled after, it
        // would be copied on every tick.
        std::function<void(QImage&)> adjust;
        if (tables)
            adjust = [tables](QImage& taken) { PrintAreaPicture::applyTables(taken, *tables); };
        picture = m_frameBlock->take(m_printWidth, m_printHeight, adjust);
    } else {
        picture = desktopPicture(tables);
    }
    if (!m_link)
        return;
    emit signalSendScreenImage(&picture);
}

QImage LedScreenManager::desktopPicture(const ColourTables* tables)
{
    if (m_playWin.type == 1) {
        return m_printPicture.fit(grapWindows(m_playWin.x, m_playWin.y, m_playWin.width, m_playWin.height),
                                  QSize(m_printWidth, m_printHeight), tables);
    }
    const QImage grabbed = grapWindows(m_printX, m_printY, m_printWidth, m_printHeight);
    // The grab's own picture goes out as it is where nothing changes it.
    if (!tables)
        return grabbed.convertToFormat(QImage::Format_RGB32);
    return m_printPicture.fit(grabbed, grabbed.size(), tables);
}

bool LedScreenManager::coloursFull() const
{
    return std::all_of(m_colorMax.begin(), m_colorMax.end(), [](int value) { return value == 255; });
}

QImage LedScreenManager::grapWindows(int x, int y, int width, int height)
{
    return m_desktop->grab(x, y, width, height);
}

void LedScreenManager::setPlayWinMode(PlayWinMode mode)
{
    if (m_playWin.type == 2 && mode.type != 2)
        m_frameBlock->close();
    m_playWin = mode;
}

bool LedScreenManager::printAreaValid() const
{
    const auto inRange = [](int value) { return value >= 0 && value <= kMaxPrintCoordinate; };
    return inRange(m_printX) && inRange(m_printY) && inRange(m_printWidth) && inRange(m_printHeight);
}

void LedScreenManager::resetPrintArea()
{
    m_printX = m_printY = 0;
    m_printWidth = 1024;
    m_printHeight = 512;
}

#include "LedScreenManager.h"

void LedScreenManager::sendScreenImage()
{
    if (!printAreaValid())
        resetPrintArea();
    QImage picture;
    if (m_playWin.type == 1) {
        const QImage grabbed = grapWindows(m_playWin.x, m_playWin.y, m_playWin.width, m_playWin.height);
        if (!grabbed.isNull())
            picture = grabbed.scaled(m_printWidth, m_printHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    } else if (m_playWin.type == 2) {
        picture = m_frameBlock.take(m_printWidth, m_printHeight);
    } else {
        picture = grapWindows(m_printX, m_printY, m_printWidth, m_printHeight).convertToFormat(QImage::Format_RGB32);
    }
    if (m_link)
        emit signalSendScreenImage(&picture);
}

QImage LedScreenManager::grapWindows(int x, int y, int width, int height)
{
    return m_desktop->grab(x, y, width, height);
}

void LedScreenManager::setPlayWinMode(PlayWinMode mode)
{
    if (m_playWin.type == 2 && mode.type != 2)
        m_frameBlock.close();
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

#include "LedScreenManager.h"

#include <algorithm>
#include <functional>

void LedScreenManager::sendScreenImage()
{
    if (!printAreaValid())
        resetPrintArea();
    const bool scale = m_link && !coloursFull();
    QImage picture;
    if (m_playWin.type == 2) {
        // Scaled in the reader's own picture before it is shared: scaled after, it
        // would be copied on every tick.
        std::function<void(QImage&)> adjust;
        if (scale)
            adjust = [this](QImage& taken) { scaleColours(taken); };
        picture = m_frameBlock.take(m_printWidth, m_printHeight, adjust);
    } else {
        picture = desktopPicture();
        if (scale)
            scaleColours(picture);
    }
    if (!m_link)
        return;
    emit signalSendScreenImage(&picture);
}

QImage LedScreenManager::desktopPicture()
{
    if (m_playWin.type != 1)
        return grapWindows(m_printX, m_printY, m_printWidth, m_printHeight).convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = grapWindows(m_playWin.x, m_playWin.y, m_playWin.width, m_playWin.height);
    if (grabbed.isNull())
        return grabbed;
    return grabbed.scaled(m_printWidth, m_printHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

bool LedScreenManager::coloursFull() const
{
    return std::all_of(m_colorMax.begin(), m_colorMax.end(), [](int value) { return value == 255; });
}

void LedScreenManager::scaleColours(QImage& picture) const
{
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const auto& red = m_colorTables[0];
    const auto& green = m_colorTables[1];
    const auto& blue = m_colorTables[2];
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = row[x];
            row[x] = qRgb(red[size_t(qRed(pixel))], green[size_t(qGreen(pixel))], blue[size_t(qBlue(pixel))]);
        }
    }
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

/*
 * Answers with a size set earlier, kept in one process-wide static, or else with the primary
 * screen's available area.
 */
#include "WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize& setSize()
{
    // Default-constructed, so invalid: the screen is asked until a size is set.
    static QSize size;
    return size;
}

} // namespace

QSize fullScreenClientSize()
{
    if (setSize().isValid())
        return setSize();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().size() : QSize();
}

void setFullScreenClientSize(const QSize& size)
{
    setSize() = size;
}

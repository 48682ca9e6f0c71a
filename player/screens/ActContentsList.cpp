#include "ActContentsList.h"

#include "WindowGeometry.h"
#include "playback/ActContent.h"
#include "playback/Background.h"

ActContentsList::ActContentsList(const QRect& newRect, const QSize& currentScreen)
    : newRect_(newRect), currentScreen_(currentScreen)
{
}

bool ActContentsList::visit(ActContent* window)
{
    if (Background* background = window->background())
        fit(background->data(), Part::BackgroundWindow);
    fit(window->data(), Part::Window);
    return false;
}

void ActContentsList::fit(WindowData& data, Part part) const
{
    using namespace WindowGeometry;
    if (data.Maximize) {
        moveTo(data, {0, 0});
        data.width = newRect_.width();
        data.height = newRect_.height();
        return;
    }
    if (part == Part::BackgroundWindow) {
        applyFit(data, currentScreen_);
        return;
    }
    // The window itself keeps its bottom at the screen's bottom under rule 5, even
    // when that puts its top above the screen.
    const int rule = applyFit(data, currentScreen_, Rule5Top::Unfloored);
    if (rule == 6 && rectOf(data) == QRect(QPoint(0, 0), currentScreen_))
        data.Maximize = true;
}

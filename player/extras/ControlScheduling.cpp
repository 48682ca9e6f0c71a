/*
 * Shares one SportScoreView among the screens. The view is built from the record and the host's
 * size when first needed, handed out through giveTo, and deleted in stop once the listed holders
 * have been reset. given_ remembers who got it, so that stop and forgetScreen reset no other
 * screen. Without a view the clock calls, showContent and refresh do nothing.
 */
#include "ControlScheduling.h"

#include "ScoreBoardHost.h"
#include "SportScoreView.h"
#include "playback/DisplayDevice.h"

ControlScheduling* ControlScheduling::instance()
{
    static ControlScheduling scheduler;
    return &scheduler;
}

ControlScheduling::~ControlScheduling()
{
    if (view)
        stop();
}

void ControlScheduling::setScreens(QList<DisplayDevice*>* list)
{
    screens = list;
}

void ControlScheduling::setData(ScoreBoardData* record, IScoreBoardHost* boardHost)
{
    data = record;
    host = boardHost;
}

void ControlScheduling::makeView()
{
    if (view)
        return;
    // Without a host the view gets a default QSize, which is invalid rather than 0 x 0.
    const QSize size = host ? host->currentViewSize() : QSize();
    view = new SportScoreView(nullptr, data, size);
}

void ControlScheduling::giveTo(DisplayDevice* screen)
{
    screen->setPickPixmap(view);
    // A screen may be given the view repeatedly but is noted once.
    if (!given_.contains(screen))
        given_.append(screen);
}

void ControlScheduling::giveToChosenScreens()
{
    if (!screens || !data)
        return;
    // 0 stands for all screens, a positive number for the first screen with that id: 2 passes over
    // id 1, hands the view to id 2 and ends. A matching negative id ends the loop with nothing
    // handed out.
    const int number = data->screenNumber;
    for (DisplayDevice* screen : *screens) {
        if (number == 0) {
            giveTo(screen);
        } else if (screen->data().screenId == number) {
            if (number > 0)
                giveTo(screen);
            return;
        }
    }
}

void ControlScheduling::playAll(ScoreBoardData* record)
{
    if (!screens || screens->isEmpty())
        return;
    data = record;
    makeView();
    giveToChosenScreens();
}

void ControlScheduling::playScores()
{
    makeView();
    if (!screens)
        return;
    for (DisplayDevice* screen : *screens)
        giveTo(screen);
}

void ControlScheduling::changeScreen()
{
    if (view) {
        view->stop();
        view->pauseTiming();
    } else {
        makeView();
    }
    giveToChosenScreens();
}

void ControlScheduling::stop()
{
    if (!view)
        return;
    // Each screen takes its tree lock, under which it may be picking from the view:
    // once all are back on their own acts, nothing reads the view any more. Only the
    // listed screens are touched; one removed from the list meanwhile is gone.
    if (screens) {
        for (DisplayDevice* screen : *screens) {
            if (given_.contains(screen))
                screen->resetPickPixmap();
        }
    }
    given_.clear();
    view->stop();
    delete view;
    // Null lets the next makeView build a new view and keeps the other calls off the deleted one.
    view = nullptr;
}

void ControlScheduling::forgetScreen(DisplayDevice* screen)
{
    // removeAll tells whether the screen had the board; one that never did is not reset.
    if (given_.removeAll(screen) > 0)
        screen->resetPickPixmap();
}

void ControlScheduling::showContent()
{
    if (view)
        view->showContent();
}

void ControlScheduling::refresh()
{
    if (!view)
        return;
    view->refresh();
    playScores();
}

void ControlScheduling::playTime()
{
    if (view)
        view->startTiming();
}

void ControlScheduling::pauseTime()
{
    if (view)
        view->pauseTiming();
}

void ControlScheduling::resetTime()
{
    if (view)
        view->resetTiming();
}

void ControlScheduling::restartTime()
{
    if (view) {
        view->pauseTiming();
        view->startTiming();
    }
}

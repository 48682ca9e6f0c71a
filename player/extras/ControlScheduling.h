#pragma once

#include <QList>
#include <QObject>

class DisplayDevice;
class IScoreBoardHost;
class SportScoreView;
struct ScoreBoardData;

// The one score board: makes and owns its view, hands the view to the screens as
// their picture source, works its clock and takes it off the screens again. All of
// it runs on the GUI thread, called by the score manager dialog.
class ControlScheduling : public QObject {
public:
    static ControlScheduling* instance();
    ~ControlScheduling() override;

    // The main window's screens, in screen order; not owned.
    void setScreens(QList<DisplayDevice*>* screens);
    // The dialog's record and the host that sizes the board; neither is owned.
    void setData(ScoreBoardData* data, IScoreBoardHost* host);

    // Makes the view when there is none and hands it to the screen(s) chosen by the
    // record's screenNumber; nothing without screens.
    void playAll(ScoreBoardData* data);
    // Makes the view when there is none and hands it to every listed screen.
    void playScores();
    // Content off (or a new view), then handed to the chosen screen(s).
    void changeScreen();
    // The screens that had the board get their own acts back; the view is deleted.
    void stop();
    // A screen that leaves the program gets its own acts back, if it had the board,
    // and is forgotten: a screen made later in its place never counts as given.
    void forgetScreen(DisplayDevice* screen);
    void showContent();
    // The record changed: the view re-reads it and every listed screen shows it.
    void refresh();
    void playTime();
    void pauseTime();
    void resetTime();
    void restartTime();

    SportScoreView* currentView() const { return view; }

private:
    ControlScheduling() = default;
    void makeView();
    void giveTo(DisplayDevice* screen);
    void giveToChosenScreens();

    ScoreBoardData* data = nullptr;
    IScoreBoardHost* host = nullptr;
    SportScoreView* view = nullptr;
    QList<DisplayDevice*>* screens = nullptr;
    // The screens the view was handed to since it was made.
    QList<DisplayDevice*> given_;
};

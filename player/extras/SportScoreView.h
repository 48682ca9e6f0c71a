#pragma once

#include "BoardPictureWriter.h"
#include "ScoreBoardData.h"
#include "ScoreBoardPainter.h"
#include "playback/IPickPixmap.h"

#include <QImage>
#include <QTime>
#include <QWidget>

#include <mutex>

class QTimer;

// The score board as a picture source of LED screens, and its game clock.
//
// A screen given the view (DisplayDevice::setPickPixmap) asks it for every frame on
// the engine thread. The dialog's record and the clock live on the GUI thread; after
// every change the GUI side publishes a copy of the record (clock text included)
// under the board lock. pick renders from the latest copy only when it changed and
// copies it into the screen's surface; the changed picture goes to "score.png" in
// the temporary documents folder on a writer thread, so no screen waits for the disk.
// The widget is never shown: it is the clock timer's parent and carries the board's
// size.
class SportScoreView : public QWidget, public IPickPixmap {
    Q_OBJECT
public:
    // What pick returns when the screen may present its surface.
    static constexpr int kPicked = 30;

    // data: the dialog's record, not owned (null: nothing is drawn, the clock does not
    // step). boardSize: the size of the board's picture.
    SportScoreView(QWidget* parent, ScoreBoardData* data, const QSize& boardSize);
    ~SportScoreView() override;

    // Engine thread: draws the board into the surface's top-left part; the rest of the
    // surface keeps what it held. With the content off the surface is left alone.
    int pick(DisplaySub* target) override;

    // GUI thread. The record changed: re-read the clock settings unless the clock runs.
    void refresh();
    void showContent();
    void startTiming();
    void pauseTiming();
    void resetTiming();
    void endTiming();
    // Content off, "score.png" deleted once a write under way is done, clock ended.
    void stop();
    // Returns once the latest rendered board is in "score.png".
    void waitForPicture();

    bool isContentShown() const { return contentShown; }
    bool isTiming() const { return running; }

    // "score.png" in the temporary documents folder.
    static QString pictureFilePath();

public slots:
    void stepTiming();

private:
    void readClockSettings();
    void writeCounters();
    void publish();
    // Under the board lock: renders the published copy when it changed.
    void renderPublished();
    void copyInto(DisplaySub* target) const;

    ScoreBoardData* data;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    QTimer* timer = nullptr;
    int interval = 1000;
    bool contentShown = false;
    bool running = false;
    QTime total;
    QTime current{0, 0, 0};
    QString totalText;

    // Shared with pick, guarded by boardLock_.
    mutable std::mutex boardLock_;
    ScoreBoardData published_;
    bool publishedShown_ = false;
    bool changed_ = true;
    QImage board_; // the surface's format, ready for the copy
    ScoreBoardPainter painter_;
    const QSize boardSize_;
    BoardPictureWriter pictureWriter_;
};

#pragma once

#include "IPlayBar.h"
#include "PlayModes.h"

#include <QBasicTimer>
#include <QString>
#include <QWidget>

class QGridLayout;
class QLCDNumber;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The classic play bar: play, previous act, next act, stop, pause or continue, show
// or hide the output windows, and a clock of the play time. It decides nothing about
// playing: each button emits a signal the main window carries out. Its one choice is
// what the pause button does, which follows the last play state it was told. The
// main window keeps it hidden behind the P7 bar; its play state, clock and record
// blink still follow while hidden. GUI thread only.
class controlPlayWidget : public QWidget, public IPlayBar {
    Q_OBJECT
public:
    static constexpr int kBlinkIntervalMs = 1000;

    explicit controlPlayWidget(QWidget* parent = nullptr);

    PlayStatus playStatus() const { return m_playStatus; }
    QString timeText() const { return m_timeText; }
    bool blinkOn() const { return m_blinkOn; }
    bool blinking() const { return m_blinkTimer.isActive(); }

signals:
    void allPlaySignal();
    void allStopSignal();
    void signalChangePlayMode(PLAYER_PLAY_MODE mode);
    void prevActPlaySignal();
    void nextActPlaySignal();
    void pauseAllSignal();
    void continueAllSignal();
    void allScreenVisibleSignal();
    void signalPauseOrContinue(int state);
    void signalStopRecord();
    void signalPauseTimer(QString text);

public slots:
    void slotAllPlayClicked();
    void slotPreFragmentPlay();
    void slotPauseWindows();
    void slotNextFragmentPlay();
    void slotAllScreenStop();
    void changePlayStatus(PlayStatus status);
    void slotAllScreenVisible();
    void slotControlBtnClicked();
    void slotRecordPauseOrPlay();
    void slotScreenRecordStop();
    void slotUpdataLCDTime(QString text);
    // True (re)starts the record blink, false stops it.
    void beginRecord(bool on) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Form {
        QGridLayout* mainLayout = nullptr;
        QToolButton* toolButton_play = nullptr;
        QToolButton* toolButton_previous = nullptr;
        QToolButton* toolButton_next = nullptr;
        // Named the other way round from what they do: "toolButton_pause" stops,
        // "toolButton_stop" pauses or continues.
        QToolButton* toolButton_pause = nullptr;
        QToolButton* toolButton_stop = nullptr;
        QWidget* widget_LCD = nullptr;
        QLCDNumber* label_LCD = nullptr;
        QWidget* widget_setting = nullptr;
        QPushButton* pBtn_setting = nullptr;
        QPushButton* pBtn_lock = nullptr;
        QToolButton* toolButton_screenDisplay = nullptr;
        QWidget* widget_show = nullptr;
        QPushButton* pBtn_min = nullptr;
        QPushButton* pBtn_showAttr = nullptr;

        void setupUi(QWidget* bar);
        void retranslateUi(QWidget* bar);
    };
    void showTime(const QString& text);

    PlayStatus m_playStatus = StatusStopped;
    Form ui;
    bool m_showEditorNext = true;
    bool m_blinkOn = false;
    bool m_recordRunning = false;
    QBasicTimer m_blinkTimer;
    QString m_timeText;
};

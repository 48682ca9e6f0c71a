#pragma once

#include "QtDialogs.h"
#include "overlay/PPTPlaySettings.h"

#include <QString>
#include <QWidget>

class IPPTPlayer;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// A PowerPoint show over the screens for a while, outside any program: the
// operator collects presentations, chooses automatic or manual advance, looping
// and fitting, and starts or stops the show of the chosen one. The showing is the
// player's; row i of the list and entry i of the player's list name the same file,
// so the row number is the index the player plays. While a show runs the main
// window's music pauses. GUI thread only.
class PlayPPTWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayPPTWidget(QWidget* parent = nullptr);

    // The file chooser; the Qt dialogs unless a test puts its own in.
    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    // Not owned; null changes nothing.
    void setPPTPlayer(IPPTPlayer* player);
    // Back to the first state: the list emptied (and the player's with it).
    void clearTempPPTList();

signals:
    void signalStopTempPPT();
    void signalPauseMusic();
    void signalContinueMusic();

public slots:
    void slotAddTempPPT();
    void slotDeleteTempPPT();
    void slotPlayTempPPT();
    void slotStopTempPPT();
    void slotSlideTimeChanged(int seconds);
    void slotPlaySettingChanged(int state);
    void slotPPTSettingChanged();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Any timer event is the auto-play check.
    void timerEvent(QTimerEvent* event) override;

    // The auto-play check's timer; a test drives its own clock through these.
    virtual int startSlideTimer(int milliseconds);
    virtual void killSlideTimer(int timerId);

private:
    void buildForm();
    void setUpTable();
    void retranslate();
    void setButtons(bool add, bool remove, bool play, bool stop);
    // The radio buttons, the check boxes and, with "Auto Play", the slide time.
    void setSettingsEnabled(bool enabled);
    void removeRow(int row);
    void stopSlideTimer();

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    IPPTPlayer* m_player = nullptr;
    PPTPlaySettings m_settings;
    QString m_lastDir;
    int m_timerId = -1;

    QGroupBox* groupBox_pptList = nullptr;
    QGroupBox* groupBox_pptControl = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_add = nullptr;
    QPushButton* pBtn_play = nullptr;
    QPushButton* pBtn_delete = nullptr;
    QPushButton* pBtn_stop = nullptr;
    QRadioButton* radioBtn_autoPlay = nullptr;
    QRadioButton* radioBtn_manualPlay = nullptr;
    QWidget* widget_slideTime = nullptr;
    QSpinBox* spinBox_slideTime = nullptr;
    QCheckBox* checkBox_adaptSize = nullptr;
    QCheckBox* checkBox_escStop = nullptr;
};

#pragma once

#include "BackupState.h"
#include "IRecordWindow.h"

#include <QWidget>

#include <functional>
#include <memory>

class Externaldisk;
class IClock;
class IDriveList;
class PlayerBkPro;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
struct RECORD_INFO;
namespace dialogs {
class IDialogs;
}

// The "Record Setting" window: the output folder, Start and Stop of a recording
// of all screens with its elapsed time, and the USB panel that copies a
// recording onto a drive as "KV_P7.bp".
class RecordMediaWidget : public QWidget, public IRecordWindow {
    Q_OBJECT
public:
    // An empty mountTable watches no drives (tests).
    RecordMediaWidget(const IDriveList& drives, const IClock& clock, dialogs::IDialogs& dialogs,
                      const QString& mountTable = QStringLiteral("/proc/self/mounts"), QWidget* parent = nullptr);
    ~RecordMediaWidget() override;

    // Whether the current screen has something to play; nothing without it.
    void setPlayableCheck(std::function<bool()> check) { m_playable = std::move(check); }
    // Binds the window to the configuration's record and names a new file.
    void setOutputFileName(RECORD_INFO* info);

    int recordType() const override;
    bool recordsOnPlay() const override { return isVisible() && m_recording; }
    bool isRecording() const { return m_recording; }
    QString outputDir() const { return m_outputDir; }
    QString lcdText() const { return m_lcdText; }
    Externaldisk* usbPanel() const { return m_usbPanel; }
    PlayerBkPro* exportWorker() const { return m_exportWorker.get(); }
    QToolButton* startButton() const { return m_btnStart; }
    QToolButton* stopButton() const { return m_btnStop; }

    // Starts the copy of the recording onto the panel's drive; false, after telling
    // why, when there is nothing to copy or too little space.
    bool exportRecordToUsb(const QString& path);

signals:
    void signalAllScreenPlay();
    void signalAllScreenPause();
    void signalAllScreenStop();
    void signalAllScreenPlayAndRecord();
    void signalRecordStart();
    void signalRecordPlay();
    void signalRecordPause();
    void signalRecordStop();
    void signalRecordWidgetClose();

public slots:
    void slotAllScreenPlayAndRecord();
    void slotRecordStop();
    void slotOutputPathChanged();
    void slotRecordLightChanged();
    void slotExportKVP7FileToUSB();
    void slotCallbackUSBPlayer(BACKUP_STATE state);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void nameNewFile();
    void reset();
    void showTime();
    void showInformation(const QString& text);

    const IClock& m_clock;
    dialogs::IDialogs& m_dialogs;
    std::function<bool()> m_playable;
    Externaldisk* m_usbPanel = nullptr;
    QTimer* m_clockTimer = nullptr;
    std::unique_ptr<PlayerBkPro> m_exportWorker;
    QString m_outputDir;
    RECORD_INFO* m_recordInfo = nullptr;
    bool m_recording = false;
    bool m_running = false;
    bool m_lightOn = false;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    QString m_lcdText = QStringLiteral("00:00:00");

    QLabel* label_output = nullptr;
    QLineEdit* lineEdit_outputPath = nullptr;
    QToolButton* m_btnOutput = nullptr;
    QToolButton* m_btnStart = nullptr;
    QToolButton* m_btnPause = nullptr;
    QToolButton* m_btnStop = nullptr;
    QLabel* label_recordStatus = nullptr;
    QLCDNumber* lcdNumber = nullptr;
    class QGroupBox* groupBox_record = nullptr;
    class QGroupBox* groupBox_export = nullptr;
};

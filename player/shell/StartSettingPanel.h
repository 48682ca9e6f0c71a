#pragma once

#include "QtDialogs.h"
#include "StartSettingForm.h"

#include <QWidget>

#include <string>

class QTime;
class QTreeWidgetItem;
struct LEDGlobalData;

// "Soft Settings": edits the player's live start settings. Every control writes
// its setting the moment it changes, so readers of the record see the change at
// once; closing (there is no cancel; Escape closes it too) copies every control
// once more and emits sendStartStruct() for the main window to apply and save them. The panel does
// not own the record; it edits nothing until bound with setStartSetting.
class StartSettingPanel : public QWidget {
    Q_OBJECT
public:
    explicit StartSettingPanel(QWidget* parent = nullptr);
    ~StartSettingPanel() override;

    // Where the folder choosers ask; Qt's dialogs until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    // Binds the panel to the record and shows its values; filling the controls
    // writes nothing back.
    void setStartSetting(LEDGlobalData* settings);
    LEDGlobalData* startSetting() const { return m_settings; }

signals:
    void sendStartStruct();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotAutoStartBySystem(int state);
    void slotAutoPlayBySoftStart(int state);
    void slotMinBySoftStart(int state);
    void slotSaveProWhenExit(int state);
    void slotSupportUSBPlay(int state);
    void slotSupportUSBCopy(int state);
    void slotUSBCopyDir();
    void slotRecordPlayLog(int state);
    void slotSelectLogPath();
    void slotScreenTopMost(int state);
    void slotHideScreenOnStart(int state);
    void slotBeyondScreenSize(int state);
    void slotAllowDragScreen(int state);
    void slotRecordScreenPosition(int state);
    void slotChangeSizeByDrag(int state);
    void slotRestartOnTime(int state);
    void slotBackupProOnTime(int state);
    void slotBackupIntervalChanged(int value);
    void slotStartSoftOnTime(int state);
    void slotExitSoftOnTime(int state);
    void slotRestartTimeChanged(const QTime& time);
    void slotStartTimeChanged(const QTime& time);
    void slotExitTimeChanged(const QTime& time);
    void slotAutoStartBySoftCrash(int state);
    void slotAutoHideMouse(int state);
    void slotTreeItemClicked(QTreeWidgetItem* item, int column);
    void slotScrollBarChanged(int value);

private:
    using FlagSlot = void (StartSettingPanel::*)(int);
    using TimeSlot = void (StartSettingPanel::*)(const QTime&);
    struct FlagControl {
        QCheckBox* box;
        bool LEDGlobalData::*member;
        FlagSlot slot;
    };
    struct TimeControl {
        QTimeEdit* edit;
        std::string LEDGlobalData::*member;
        TimeSlot slot;
    };
    // Widgets that are enabled while a setting is on.
    struct EnabledBy {
        QWidget* widget;
        bool LEDGlobalData::*member;
    };
    // One list per kind of control serves binding, connecting and closing.
    QVector<FlagControl> flagControls() const;
    QVector<TimeControl> timeControls() const;
    QVector<EnabledBy> enabledBy() const;
    QVector<QWidget*> sections() const;

    void initSectionTree();
    void retranslateSectionTree();
    // Fixed at the size the sections need in the language shown, scrolling down only
    // where the desktop is lower.
    void fitToSections();
    void connectWidgets();
    void disconnectWidgets();
    void enableDependents();
    void setFlag(bool LEDGlobalData::*member, int state);
    void setTime(std::string LEDGlobalData::*member, const QTime& time);
    void updateCopyPath(bool copying);
    void copyControls();

    StartSettingForm ui;
    LEDGlobalData* m_settings = nullptr;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
};

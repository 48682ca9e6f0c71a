#pragma once

#include "RemovableDrive.h"
#include "UsbDisk.h"

#include <QDialog>
#include <QVector>

class DriveWatch;
class IDriveList;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace dialogs {
class IDialogs;
}

// Lists the removable drives that hold a medium and lets the operator pick one.
// Mode "KV_P7": a panel offering a recording for export; mode "KV_Backup": a
// dialog that also offers the kind of list file; any other mode shows all rows.
// The list follows drives as they arrive and go; each keeps the sizes it was
// first measured with.
class Externaldisk : public QDialog {
    Q_OBJECT
public:
    // An empty mountTable watches nothing (tests call addUsbDisk and removeUsbDisk).
    Externaldisk(const QString& mode, const IDriveList& drives, dialogs::IDialogs& dialogs,
                 const QString& mountTable = QStringLiteral("/proc/self/mounts"), QWidget* parent = nullptr);
    ~Externaldisk() override;

    void addUsbDisk(const RemovableDrive& drive);
    void addUsbDisk(const QString& path) { addUsbDisk(queryDiskSpace(path)); }
    void removeUsbDisk(const QString& path);

    UsbDisk currentDisk() const { return m_currentDisk; }
    bool hasUsbDisk() const;
    QVector<UsbDisk> usbDisks() const { return m_usbDisks; }
    // The list file the USB export writes: 0 "UpdateProgram", 1 "UpdateProject", 2 "SpotsProgram".
    int backupMode() const;
    QString exportFilePath() const;
    void setExportFilePath(const QString& path);

    // The sizes of the volume at path; 0 when they cannot be read.
    static RemovableDrive queryDiskSpace(const QString& path);
    // The "*.bp" file created last in the folder, or the first listed; "" without one.
    static QString newestRecording(const QString& folder);

signals:
    void signalExportKVP7FileToUSB();
    // A drive arrived or went: the recording window and the main window act on it too.
    void usbDiskArrived(const QString& path);
    void usbDiskRemoved(const QString& path);

public slots:
    void slotBtnOkClicked();
    void slotBtnCancelClicked();
    void slotUSBIndexChanged(const QString& text);
    void slotUpTimeStateChage();
    void slotExportFileChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void applyMode(const QString& mode);

    dialogs::IDialogs& m_dialogs;
    QVector<UsbDisk> m_usbDisks;
    UsbDisk m_currentDisk;
    QString m_exportFile;
    DriveWatch* m_watch = nullptr;

    QWidget* widget_backupMode = nullptr;
    QComboBox* comboBox_mode = nullptr;
    QCheckBox* checkBox_updateTime = nullptr;
    QWidget* widget_drive = nullptr;
    QComboBox* comboBox = nullptr;
    QWidget* widget_file = nullptr;
    QLineEdit* lineEdit_selectFile = nullptr;
    QToolButton* pBtn_exportFile = nullptr;
    QWidget* widget_checkTime = nullptr;
    QDateTimeEdit* dateTimeEdit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* pBtn_export = nullptr;
    QList<QPair<QWidget*, const char*>> m_labels;
};

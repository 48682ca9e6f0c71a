#pragma once

#include "QtDialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Asks where a backup of the current project goes: a parent folder (the desktop at
// first), a folder name and a prefix for name clashes. OK is refused with a warning
// while the parent folder does not exist. After exec() returned 1 the caller takes
// backupFolderPath(), which makes a folder that did not exist before. Choosers and
// the warning go through dialogs::IDialogs (setDialogs in tests).
class BackupPathDlg : public QDialog {
    Q_OBJECT
public:
    explicit BackupPathDlg(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // The new backup folder, made on disk, in native separators with a trailing
    // separator; empty when every numbered name is taken or the folder cannot be
    // made, so that nothing lands in an older backup.
    QString backupFolderPath() const;

public slots:
    void slotSelectBackupPath();
    void slotOKBtnCliced();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    QString freeBackupName() const;

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    QLabel* label_backupPath = nullptr;
    QLineEdit* lineEdit_backupPath = nullptr;
    QToolButton* pBtn_selectPath = nullptr;
    QLabel* label_backupName = nullptr;
    QLineEdit* lineEdit_backupName = nullptr;
    QLabel* label_info = nullptr;
    QLineEdit* lineEdit_prefix = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
};

#pragma once

#include "QtDialogs.h"

#include <QWidget>

#include <functional>

class CoverFlow;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The window in which the operator picks the LED screen's background picture: one
// of the built-in pictures in a cover flow (default mode) or an own picture file
// (customised mode, the cover flow hidden under an overlay). One instance for the
// application: instance() makes it, release() destroys it. It only reports by
// signals; the main window applies, stores and marks the project changed.
//
// Stored state: the default index (last confirmed built-in picture) and the custom
// path (last confirmed own picture). Closing reports the stored state, not what the
// controls show. The picture chooser starts in the pictures folder without touching
// the stored path, so a cancelled chooser leaves the stored picture in place.
class BgPixSettingPanel : public QWidget {
    Q_OBJECT
public:
    static BgPixSettingPanel* instance();
    static void release();

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    // Where ClearImage reads the global player's background picture path; the main
    // window sets it (empty path until then).
    void setGlobalPlayerBackPixPathSource(std::function<QString()> source);

    // Index 0 or more sets the default index, a non-empty path the custom path. Silent.
    void setCurrentBackPix(int index, const QString& path);
    // Shows default mode centred on index (index 0 or more), then customised mode with
    // path (path not empty; wins). Emits nothing and runs no check-box slot.
    void setBackPixMode(int index, const QString& path);

signals:
    void currentCenterPixChanged(int index);
    // (index, empty) for a built-in picture, (-1, path) for an own one; close true
    // for a confirmed choice, false to apply the picture only.
    void signalBackPixChanged(int index, QString path, bool close);
    void LEDScreenBackPixChanged(QString pth);

public slots:
    void slotCurrentSelected(int index);
    void slotChangeAttributes();
    void slotSelectPicture();
    void slotClearPath();
    void slotDefaultChecked(int state);
    void slotCustomizedChecked(int state);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    BgPixSettingPanel();

    void buildForm();
    void setTexts();
    void loadBuiltInPictures();
    void showCustomizedControls(bool customized);
    void setModeChecks(bool customized);
    void reportStoredChoice();

    static BgPixSettingPanel* instance_;

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    std::function<QString()> globalPlayerBackPixPath_;

    QCheckBox* checkBox = nullptr;
    QGroupBox* groupBox = nullptr;
    CoverFlow* coverFlow_ = nullptr;
    QCheckBox* checkBox_2 = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLineEdit* lineEdit = nullptr;
    QToolButton* toolButton = nullptr;
    QToolButton* toolButton_2 = nullptr;
    QPushButton* pushButton = nullptr;
    QWidget* overlay_ = nullptr;

    int defaultIndex_ = 1;
    QString customPath_;
};

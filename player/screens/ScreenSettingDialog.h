#pragma once

#include "LedScreenInfo.h"

#include <QDialog>
#include <QList>

// What the main window needs of the screen settings dialog: its table of screens,
// its screen count and the two signals it sends besides accepted() and rejected().
// The dialog itself derives from this class.
class ScreenSettingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    virtual void clearScreenTable() = 0;
    // One row per record: number, X, Y, width, height.
    virtual void setScreenTable(const QList<LedScreenInfo>& screens) = 0;
    // Without running the dialog's own reaction to a count change.
    virtual void setLedScreenCount(int count) = 0;
    virtual int ledScreenCount() const = 0;

signals:
    // The screen settings were saved (true) or changed without saving (false).
    void signalHasSaved(bool saved);
    // The count was changed without being applied.
    void signalRestoreScreenList();
};

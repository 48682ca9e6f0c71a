#pragma once

#include "NestedLoopDeletion.h"
#include "PlayWinMode.h"
#include "PlayWinPrintForm.h"

#include <QWidget>

#include <functional>
#include <memory>

class CentralHub;
class ImageWidget;

// The window in which the operator picks the output area on the PC screen. Every
// change goes at once to the raw-Ethernet screen manager, whatever the working
// mode. The caller makes it without parent, sets its flags, shows it and fixes
// its size; retire() closes it.
class PlayWinPrint : public QWidget {
    Q_OBJECT
public:
    // Makes the overlay of one pick; the default freezes the real desktop.
    using OverlayMaker = std::function<std::unique_ptr<ImageWidget>()>;

    explicit PlayWinPrint(QWidget* parent = nullptr);
    explicit PlayWinPrint(OverlayMaker makeOverlay, QWidget* parent = nullptr);
    ~PlayWinPrint() override;

    const PlayWinPrintForm& form() const { return m_form; }
    // Hides the picker and deletes it once the operator's pick, if one runs, has ended.
    void retire();

public slots:
    void slotScreenShot();
    void slotStartXChange(int startX);
    void slotStartYChange(int startY);
    void slotWidthChange(int width);
    void slotHeightChange(int height);
    void slotClickOk();
    void slotClickCancel();

private:
    void connectControls();
    void disconnectControls();
    void showRecord();
    // Hands the record over as the desktop rectangle to capture.
    void sendDesktopRect();

    PlayWinPrintForm m_form;
    CentralHub* m_server = nullptr;
    OverlayMaker m_makeOverlay;
    std::unique_ptr<ImageWidget> m_overlay;
    int m_desktopWidth = 0;
    int m_desktopHeight = 0;
    PlayWinMode m_mode;
    dialogs::NestedLoopDeletion m_deletion{*this};
};

#pragma once

#include "HotkeyPlayInfo.h"
#include "HotkeysMessageForm.h"
#include "SystemClock.h"

#include <QWidget>

class ClockTimer;
class IClock;
class QPropertyAnimation;

// The small frameless window that reminds the operator of the global hot keys and
// names the act that plays. popUp shows it at full opacity; ten seconds later it
// fades out over three seconds and hides itself. A popUp while it is shown or
// fading starts afresh. The wait runs on the clock given, the fade on Qt's
// animation timer. GUI thread only.
class DlgHotkeysAwoke : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownMs = 10000;
    static constexpr int kFadeMs = 3000;

    explicit DlgHotkeysAwoke(QWidget* parent = nullptr, const IClock& clock = SystemClock::instance());
    ~DlgHotkeysAwoke() override;

    void popUp();
    void setPlayInfo(HotkeyPlayInfo info);
    const HotkeysMessageForm& form() const { return ui; }
    ClockTimer* fadeTimer() const { return m_timer; }
    QPropertyAnimation* fadeAnimation() const { return m_fade; }

public slots:
    // Starts the fade.
    void slotFadeHide();
    void slotHide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The pop-up is as large as its texts need; the user cannot resize it.
    void fitToTexts();

    HotkeysMessageForm ui;
    ClockTimer* m_timer;
    QPropertyAnimation* m_fade;
};

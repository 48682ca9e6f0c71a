#pragma once

#include "SettledGesture.h"

class QAbstractSlider;

// A slider's value once it has settled, for controls that send what they show at
// once: a change made by the keyboard, the wheel or the program is reported as it
// happens; one made with the mouse when the button is let go, after the slider has
// taken the release. A click beside the handle is then one step and one report, and
// a drag one report of where it ended, even when what the report starts puts up a
// window that would otherwise take the release and leave the slider stepping on.
class SliderSettledValue : public SettledGesture {
    Q_OBJECT
public:
    // Watches slider, whose child it becomes.
    explicit SliderSettledValue(QAbstractSlider* slider);
    void goBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void valueChanged(int value);
    void pressEnded();

    QAbstractSlider* m_slider;
    int m_before;
    bool m_pressed = false;
    bool m_changedWhilePressed = false;
};

#pragma once

#include "records/SingleLineTxtData.h"
#include "records/WindowData.h"
#include "runtime/ElementManager.h"
#include "runtime/IElement.h"

class DisplayDevice;

// The notice: one line of text shown in a window of a screen's global act, over
// whatever the screen plays. The host fills the two records from the notice
// settings, then shows or hides it on one screen or on all of them.
class Notice : public IElement<DisplayDevice> {
public:
    explicit Notice(ElementManager<DisplayDevice>& screens);

    WindowData& windowData() { return window_; }
    SingleLineTxtData& textData() { return text_; }

    // index -1: every screen; otherwise the screen at that place, if any. Returns 0.
    int show(int index, int value);
    void hide(int index);

    bool visit(DisplayDevice* screen) override;

private:
    void apply();
    void showOn(DisplayDevice& screen);
    void hideOn(DisplayDevice& screen);

    ElementManager<DisplayDevice>& screens_;
    WindowData window_;
    SingleLineTxtData text_;
    int target_ = -1;
    bool showing_ = false;
    int value_ = 0;
};

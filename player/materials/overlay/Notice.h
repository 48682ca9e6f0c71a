#pragma once

#include "overlay/NotifyData.h"
#include "runtime/ElementManager.h"
#include "runtime/IElement.h"

class DisplayDevice;

// The notice: one line of text shown in a window of a screen's global act, over
// whatever the screen plays. The notice settings window edits the record in place
// on the GUI thread; show and moveShown copy it into the screens' window under their
// tree locks, so the engine never reads the record being edited.
class Notice : public IElement<DisplayDevice> {
public:
    explicit Notice(ElementManager<DisplayDevice>& screens);

    NotifyData& notifyData() { return data_; }
    WindowData& windowData() { return data_.window(); }
    SingleLineTxtData& textData() { return data_.text(); }

    // index -1: every screen; otherwise the screen at that place, if any. Returns 0.
    virtual int show(int index, int value);
    virtual void hide(int index);
    // The screens that show the notice take the record's place and size at once; the
    // text plays on where it is.
    virtual void moveShown();

    bool visit(DisplayDevice* screen) override;

private:
    void apply();
    void showOn(DisplayDevice& screen);
    void hideOn(DisplayDevice& screen);
    void moveOn(DisplayDevice& screen);

    ElementManager<DisplayDevice>& screens_;
    NotifyData data_;
    int target_ = -1;
    bool showing_ = false;
    int value_ = 0;
};

/*
 * Supplies the surroundings that the project code expects, without a real player. The root
 * registers itself as the system root for as long as it lives and only records the screens it is
 * told of. The model owns the screens and the timed commands and takes the screens apart at its
 * end.
 */
#pragma once

#include "ManualClock.h"
#include "MessageEngine.h"
#include "playback/DisplayDevice.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "system/CommandTimer.h"

#include <string>
#include <vector>

// The system root and its host: notes the screens that loading hands over.
class ProjectRoot : public ISystemRoot, public UIControlPanel {
public:
    ProjectRoot() { setSystemRoot(this); }
    ~ProjectRoot() override { setSystemRoot(nullptr); }
    UIControlPanel* host() override { return this; }
    LedSysConfig& config() override { return config_; }
    void screenCreated(DisplayDevice* screen) override { screens.push_back(screen); }
    // The play state, recording and command callbacks do nothing, since these tests play nothing.
    int actPlayStateChanged(Act*, bool) override { return 0; }
    void recordingStopped() override {}
    void runTimedCommand(timingtask_data*) override {}

    std::vector<DisplayDevice*> screens;

private:
    LedSysConfig config_;
};

// The program model as the screen manager holds it: screens and timed commands.
struct Model {
    explicit Model(IMessageEngine& engine) : engine(engine) {}
    ~Model()
    {
        while (DisplayDevice* screen = screens.first()) {
            // The extra reference keeps the screen alive through its removal, so it can still be
            // cleared once it is out of the list. The loop ends when first gives null.
            screen->addRef();
            screens.remove(screen);
            screen->clear();
            screen->release();
        }
    }

    DisplayDevice* addScreen(const std::string& uid)
    {
        auto* screen = new DisplayDevice;
        screen->init(&engine, nullptr);
        screen->data().uid = uid;
        screens.append(screen);
        return screen;
    }

    IMessageEngine& engine;
    ElementManager<DisplayDevice> screens;
    // Built from the screens, so it has to stay declared after them.
    CommandTimer commands{screens};
};

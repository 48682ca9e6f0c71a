#pragma once

#include "playback/ActContent.h"

// What a window shows under its material: a plain colour, or a list of background
// materials that loops for as long as the window plays.
class Background : public ActContent {
public:
    // Binds it to the window's act and record.
    void bind(IMessageEngine* engine, Act* act, const WindowData* windowData);
    // Plays this material next; when the act plays, at once.
    int setBackgroundMaterial(Material* material);
    // Follows the window record: nothing, the plain colour, or the looping materials.
    int refresh();
    // Wraps without counting passes and without asking the act.
    Material* nextMaterial() override;
    // The plain colour, or the looping material's picture.
    int addLayers(FrameComposer::Layers& layers) override;
};

#pragma once

// The events the playback objects post to each other through the engine (a
// window's wrap, 2, is a direct call). The numbers are part of the engine contract.
enum PlaybackEvent : int {
    kMaterialFinished = 1, // material → its window
    kWindowWrapped = 2,    // window → its act, called directly
    kActOver = 5,          // act → its screen
    kPlayAct = 16,         // act → its screen
    kOutputFailed = 17,    // recording output → everyone
    kPlayWindow = 18,      // window → its act
    kTransitionOver = 20,  // window → itself
    kNextMaterial = 21,    // act → each window
    kPreviousMaterial = 22,
};

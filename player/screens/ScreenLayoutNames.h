#pragma once

// The screen layout files in the data folder, root "RectConfig": the player's own,
// written whenever screen sizes are applied, and the start layout, read at start
// when the player has not written its own yet.
namespace ScreenLayoutNames {

constexpr const char* kPlayerLayout = "ledScreen.kvrctcfg";
constexpr const char* kStartLayout = "ledconfig.kvprj";

} // namespace ScreenLayoutNames

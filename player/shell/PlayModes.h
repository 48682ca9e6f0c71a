#pragma once

// The play state the play bars show.
enum PlayStatus { StatusPlaying = 0, StatusPaused = 1, StatusStopped = 2, StatusPreviewing = 3 };

// The layouts of the main window: editing, playing, minimised, editor shown, editor hidden.
enum PLAYER_PLAY_MODE { ModeEditing = 0, ModePlaying = 1, ModeMinimize = 2, ModeShowEditor = 3, ModeHideEditor = 4 };

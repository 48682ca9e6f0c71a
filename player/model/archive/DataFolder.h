#pragma once

#include <QString>

// The player's data folder, "KVLEDDataV5" under the user's documents. Paths that
// the player kept on fixed Windows drives live under it.
QString dataFolderPath();

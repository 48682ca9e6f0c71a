#pragma once

#include <QString>

// The player's data folder, "KVLEDDataV5" under the user's documents. Paths that
// the player kept on fixed Windows drives live under it.
QString dataFolderPath();

// The folder in which play logs are exported to spreadsheets, "Log/PlayLog" under
// the data folder, in native separators with a trailing one; made when missing.
QString getPlayLogDirPath();

// The data folder in native separators with a trailing one; made when missing.
QString getDataDirPath();

// The folder for the player's passing documents, "tempDocFolder" under the data
// folder, in native separators with a trailing one; made when missing.
QString getTempDocDirPath();

// The user's pictures folder in native separators, without a trailing one; named only,
// never made: a start folder for file dialogs.
QString getPicturesPath();

// The user's music folder in native separators with a trailing one; made when missing.
QString getMusicPath();

// The user's movies folder, as getPicturesPath.
QString getMoviesPath();

// The folder that the editor's file choosers start in, "Resource" under the data
// folder, in native separators with a trailing one; made when missing.
QString getResourceDirPath();

// Folders under the data folder, in native separators with a trailing one; each is
// made, with its parents, when missing.
QString getBackupDirPath();        // "backup": project backups and exports
QString getUnnamedDirPath();       // "unnamed": the default project
QString getLogDirPath();           // "Log"
QString getMultiLineTextDirPath(); // "multilinetxt": the editor's multi-line texts
QString getOutputDirPath();        // "output": recordings and USB output
QString getTempletDirPath();       // "templets": the user's act templates

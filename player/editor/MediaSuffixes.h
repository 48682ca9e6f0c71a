#pragma once

#include <QString>
#include <QStringList>

// The file suffixes the editor accepts for media files, and the material kind a
// suffix stands for. Suffixes are the part of a file name after its last dot.
namespace MediaSuffixes {

const QStringList& pictures();
const QStringList& gifs();
const QStringList& videos();
const QStringList& flash();
const QStringList& documents();
const QStringList& sheets();
const QStringList& presentations();

// The video patterns of the file choosers, as the player has always offered them
// (both cases of most suffixes, some twice).
QString videoFilterPatterns();

// First match in the order picture 11, GIF 14, video 21, Flash 20, document 16,
// spreadsheet 17, presentation 18; 0 for any other suffix.
int kindOf(const QString& suffix, Qt::CaseSensitivity sensitivity);

} // namespace MediaSuffixes

#pragma once

#include <QString>

// Removes the folder tree, first copying every file whose name holds ".kvattr" into
// keepFolder under its own name (a file of that name already there stays). A
// symbolic link is removed itself, never what it points to, and nothing outside
// the folder is touched. False at the first entry or folder that cannot be
// removed, at the first attribute file that cannot be kept (it stays), and for an
// empty path or one that is no folder.
bool removeDirKeepingAttrFiles(const QString& folder, const QString& keepFolder);

// The same removal without keeping anything.
bool removeDirTree(const QString& folder);

// True for a real folder (no link, reached through no link of its own) that holds
// no link at any depth: whatever is written under it stays under it.
bool isLinkFreeFolder(const QString& folder);

#pragma once

#include <QString>

// Where a save may write. A save replaces the file at its path and, through a
// symbolic link, the file the link leads to (QSaveFile reads the link and renames
// its temporary over the link's target). A link that another user planted, in a
// folder where others may make names (/tmp), would choose which of this user's
// files the save replaces: so a link is followed only when it belongs to this user
// and stands in a folder nobody else can write into. A file of another user in
// such a folder is not replaced either: its owner put it there, and the folder's
// sticky bit would refuse the rename at the very end, with no reason given.
class SaveTarget {
public:
    // Each reason is in English, for the log; shown, when given, gets the same in
    // the program's language, for the user.

    // Why a save to path is not to be made, naming the link or file and its owner;
    // empty when it may be.
    static QString refusal(const QString& path, QString* shown = nullptr);

    // Why a save to path failed where its folder tells it (this user cannot make
    // names in it); empty when it tells nothing.
    static QString whyNotWritten(const QString& path, QString* shown = nullptr);
};

#pragma once

#include <QString>
#include <QStringList>

#include <string>

struct TableData;

// Gives a copied rich-text material (type 13) its own RTF file and picture folders:
// for "dir/name.rtf" the copy gets "dir/namecpyd.rtf" and the folder "dir/namecpyd"
// with the page ("Common") and strip ("MoveUpConnect") pictures, and its picture
// lists are pointed there. Copy failures are written to the standard output only;
// the record keeps its new paths either way.
class RichTextCopy {
public:
    static void duplicate(TableData& copy);

    // Copies the files (not the sub-folders) of one folder into a new folder.
    static void copyFolder(const QString& source, const QString& destination);
    // The entries of a folder, "." and ".." left out; false when there is no such folder.
    static bool listFolder(const QString& folder, QStringList& names);
    static void copyFiles(const QString& source, const QString& destination, const QStringList& names);
    // The path with its last folder component named `name` renamed to `newName`;
    // a parent folder of the same name and the file name stay as they are.
    static std::string renameFolder(const std::string& path, const std::string& name, const std::string& newName);
};

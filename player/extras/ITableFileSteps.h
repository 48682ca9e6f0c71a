#pragma once

#include <QString>

class TableEdit;

// The table file and the table's pictures, as the editor's Generate, closing and
// opening call them. The editor decides when each step runs; the steps read and
// fill the editor (path, picture lists, modified flag) through its accessors.
class ITableFileSteps {
public:
    virtual ~ITableFileSteps() = default;

    // Reads the table file at path into the editor; false when it could not be
    // read, which leaves an empty table.
    virtual bool loadTableFile(TableEdit& editor, const QString& path) = 0;
    // Asks for a table file and reads it; marks the table modified.
    virtual void chooseTableFile(TableEdit& editor) = 0;
    // Asks for a path, writes the file there and clears modified; a cancel leaves
    // the editor's path empty. True when the file was written.
    virtual bool saveTableFile(TableEdit& editor) = 0;
    // As saveTableFile, always proposing a new file in the last folder.
    virtual bool saveTableFileAs(TableEdit& editor) = 0;
    // Writes the file to path without asking; a failure is told and gives false,
    // and so does a stop by the user, untold (the file stays as it was).
    virtual bool writeTableFile(TableEdit& editor, const QString& path) = 0;

    virtual void clearPageFolders(TableEdit& editor) = 0;
    virtual void renderScrollPictures(TableEdit& editor) = 0;
    // Cut the table into page pictures; may throw std::exception when rendering fails.
    virtual void cutPagesWithHead(TableEdit& editor) = 0;
    virtual void cutPagesWithoutHead(TableEdit& editor) = 0;
};

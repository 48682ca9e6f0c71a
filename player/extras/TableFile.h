#pragma once

#include "TableSpan.h"

#include <QCoreApplication>
#include <QString>

class TableEdit;

namespace dialogs {
class IDialogs;
}

// The editor's table file: reading, writing and the open, save and save-as choosers.
// Keeps the merged ranges recorded by the last write.
class TableFile {
    Q_DECLARE_TR_FUNCTIONS(TableFile)
public:
    explicit TableFile(dialogs::IDialogs& dialogs);

    // Reads path into the editor; an unreadable file leaves an empty table without a
    // file (it is never written back) and false.
    bool load(TableEdit& editor, const QString& path);
    // Writes the table to path through a temporary; a failure is told and returns
    // false, and so does a stop by the user, untold, leaving the file as it was.
    bool write(TableEdit& editor, const QString& path);
    // The open chooser, then the reader; marks the table modified.
    void open(TableEdit& editor);
    // The save chooser (proposing the table's file), then the writer; true when written.
    bool save(TableEdit& editor);
    // As save, always proposing a new file in the last folder.
    bool saveAs(TableEdit& editor);

    const TableSpans& spans() const { return spans_; }

private:
    bool saveThrough(TableEdit& editor, const QString& caption, const QString& proposal);

    dialogs::IDialogs& dialogs_;
    TableSpans spans_;
};

#pragma once

#include "ITableFileSteps.h"
#include "TableFile.h"

namespace dialogs {
class IDialogs;
}

// The table editor's file and picture steps: the table file with its choosers, and
// the pictures rendered from the editor's table.
class TableFileSteps : public ITableFileSteps {
public:
    explicit TableFileSteps(dialogs::IDialogs& dialogs);

    bool loadTableFile(TableEdit& editor, const QString& path) override;
    void chooseTableFile(TableEdit& editor) override;
    bool saveTableFile(TableEdit& editor) override;
    bool saveTableFileAs(TableEdit& editor) override;
    bool writeTableFile(TableEdit& editor, const QString& path) override;

    void clearPageFolders(TableEdit& editor) override;
    void renderScrollPictures(TableEdit& editor) override;
    void cutPagesWithHead(TableEdit& editor) override;
    void cutPagesWithoutHead(TableEdit& editor) override;

    // The merged ranges recorded by the last write.
    const TableSpans& spans() const { return file_.spans(); }

private:
    TableFile file_;
};

#pragma once

#include "ITableFileSteps.h"
#include "ITablePageSize.h"
#include "ModalAnswer.h"
#include "RecordingDialogs.h"
#include "TableEdit.h"
#include "TestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// The program editor's answer for the page size.
class FixedPageSize : public ITablePageSize {
public:
    QSize currentWindowSize() const override { return size; }
    QSize size{256, 128};
};

// Records the file and picture steps in the order the editor calls them. A save
// "chooses" savePath (empty: the chooser was cancelled) and writes when writable;
// loading fails unless readable; cutting pages throws when failCut is set.
class RecordingFileSteps : public ITableFileSteps {
public:
    bool loadTableFile(TableEdit&, const QString& path) override
    {
        calls << QStringLiteral("load ") + path;
        return readable;
    }
    void chooseTableFile(TableEdit&) override { calls << QStringLiteral("choose"); }
    bool saveTableFile(TableEdit& editor) override
    {
        calls << QStringLiteral("save");
        return save(editor);
    }
    bool saveTableFileAs(TableEdit& editor) override
    {
        calls << QStringLiteral("save as");
        return save(editor);
    }
    bool writeTableFile(TableEdit&, const QString& path) override
    {
        calls << QStringLiteral("write ") + path;
        return writable;
    }
    void clearPageFolders(TableEdit&) override { calls << QStringLiteral("clear"); }
    void renderScrollPictures(TableEdit&) override { calls << QStringLiteral("scroll"); }
    void cutPagesWithHead(TableEdit&) override { cut(QStringLiteral("pages with head")); }
    void cutPagesWithoutHead(TableEdit&) override { cut(QStringLiteral("pages")); }

    QStringList calls;
    QString savePath;
    bool readable = true;
    bool writable = true;
    bool failCut = false;

private:
    bool save(TableEdit& editor)
    {
        editor.setTablePath(savePath);
        if (savePath.isEmpty() || !writable)
            return false;
        editor.setModified(false);
        return true;
    }
    void cut(const QString& name)
    {
        calls << name;
        if (failCut)
            throw std::runtime_error("no picture");
    }
};

class TableEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication<QApplication>();
        editor = std::make_unique<TableEdit>(dialogs, pageSize, steps);
    }

    template <typename W>
    W* widget(const char* name) const
    {
        W* found = editor->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableWidget* table() const { return editor->table(); }
    void select(int top, int left, int bottom, int right) const
    {
        table()->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
    // Clicks a button of the dialog that the next modal run shows, after set has set its choices.
    static void answerWith(const char* button, std::function<void(QWidget*)> set = {})
    {
        answerNextDialog([button, set](QWidget* dialog) {
            if (set)
                set(dialog);
            dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        });
    }

    dialogs::RecordingDialogs dialogs;
    FixedPageSize pageSize;
    RecordingFileSteps steps;
    std::unique_ptr<TableEdit> editor;
};

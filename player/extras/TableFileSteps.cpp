/*
 * Passes the editor's steps on to the classes that do them. The one TableFile member lives as long
 * as this object, so the ranges of the last write stay available between calls. Each picture step
 * makes a fresh TablePictures instead, which works out its folder from the table path the editor
 * has then.
 */
#include "TableFileSteps.h"

#include "TablePictures.h"

TableFileSteps::TableFileSteps(dialogs::IDialogs& dialogs) : file_(dialogs) {}

bool TableFileSteps::loadTableFile(TableEdit& editor, const QString& path)
{
    return file_.load(editor, path);
}

void TableFileSteps::chooseTableFile(TableEdit& editor)
{
    file_.open(editor);
}

bool TableFileSteps::saveTableFile(TableEdit& editor)
{
    return file_.save(editor);
}

bool TableFileSteps::saveTableFileAs(TableEdit& editor)
{
    return file_.saveAs(editor);
}

bool TableFileSteps::writeTableFile(TableEdit& editor, const QString& path)
{
    return file_.write(editor, path);
}

void TableFileSteps::clearPageFolders(TableEdit& editor)
{
    TablePictures(editor).clearFolders();
}

void TableFileSteps::renderScrollPictures(TableEdit& editor)
{
    TablePictures(editor).renderScrollPictures();
}

void TableFileSteps::cutPagesWithHead(TableEdit& editor)
{
    TablePictures(editor).cutPages(true);
}

void TableFileSteps::cutPagesWithoutHead(TableEdit& editor)
{
    TablePictures(editor).cutPages(false);
}

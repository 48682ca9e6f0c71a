#pragma once

#include "TablePages.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <functional>

class QTableWidget;
class TableEdit;

// Renders the editor's table into the pictures a table material plays: page
// pictures of the program window's size, the head rows on top of each, into the
// picture folder's "Common", and one picture of the whole table cut into page-high
// strips for scrolling upwards, into "MoveUpConnect". The pictures are drawn by the
// editor's own table widget, sized, with rows and columns hidden, to each picture.
// Each step of the work is told to the editor (workGoesOn); once the user stopped
// it, the rendering ends, and the pictures of the step it was in are not listed.
class TablePictures {
public:
    explicit TablePictures(TableEdit& editor);

    // Deletes the pictures of an earlier generation.
    void clearFolders() const;
    // The strips, listed in the editor; a page size of 0 or less, or a first column
    // wider than the page, makes none.
    void renderScrollPictures();
    // Cuts the table into pages, appends the rows that fill the last one and renders
    // them. Throws std::invalid_argument for a page size of 0 or less.
    void cutPages(bool withHead);
    // The page pictures, listed in the editor; without pages the list stays as it was.
    void renderPages(const QVector<TablePage>& pages);

private:
    void applyRenderingLook();
    void showAllRows();
    void appendEmptyRows(int count);
    // Told before each band of a table drawn; false stops the drawing.
    using BandDone = std::function<bool(int band)>;
    static int bandsOf(int height);
    // The table widget sized to width x height, drawn with its container; null
    // when bandDone stopped it.
    QImage renderTable(int width, int height, const BandDone& bandDone = {});
    // Writes a picture into folder's sub-folder under its number; gives its path
    // even when it could not be written.
    QString writeNumbered(const QImage& picture, const char* subFolder, int number) const;

    TableEdit& editor_;
    QTableWidget* table_;
    QString folder_;
};

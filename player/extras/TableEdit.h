#pragma once

#include "OfficeConverter.h"
#include "TableEditForm.h"

#include <QDialog>
#include <QMetaObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class DeleteColumnWindow;
class IClock;
class ITableFileSteps;
class ITablePageSize;
class InsertRowWindow;
class LineWidget;
class QFont;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QStringListModel;
class QTableWidgetItem;
class QSqlDatabase;
class SelectTableItemWindow;
class SelectTableNdsWindow;
class TableSqlEditWindow;
class WorkbookReader;
struct WorkbookCell;
class Worksheet;

namespace dialogs {
class IDialogs;
}

// The table editor: a grid of text cells with their fonts, colours, alignment,
// sizes and merged areas, from which a table file and the pictures of a table
// material are made. The table lives in the form's QTableWidget. The program
// editor makes one per use, runs it modally and reads the results after Accepted.
//
// The table file and the rendering of pictures are the file steps' work; the
// editor calls them in the order Generate and closing need. Writing and rendering
// a long table take long: they run as one work with a progress window whose Stop
// ends it, and the editor neither closes nor ends meanwhile (a close asked for
// stops the work). A write stopped leaves the table file as it was.
class TableEdit : public QDialog {
    Q_OBJECT
public:
    TableEdit(dialogs::IDialogs& dialogs, ITablePageSize& pageSize, ITableFileSteps& fileSteps,
              QWidget* parent = nullptr);
    ~TableEdit() override;

    // Loads the table material's file; closing then writes it back and renders without
    // asking. A file that could not be read is never written back: the table is then
    // handled as a new one.
    void openTableFile(const QString& path);

    const QStringList& pagePictures() const { return pagePictures_; }
    const QStringList& scrollPictures() const { return scrollPictures_; }
    const QString& tablePath() const { return tablePath_; }
    bool isHeaderShown() const;
    // The number shown as line width plus the heights of the chosen number of head rows.
    int headerHeight() const;

    // What the file steps read and fill.
    QTableWidget* table() const { return ui_.tableWidget; }
    const TableEditForm& form() const { return ui_; }
    bool modified() const { return modified_; }
    void setModified(bool on) { modified_ = on; }
    bool openedForEdit() const { return openedForEdit_; }
    // After a file failed to load, however it was loaded: the table shown is not that
    // file's, so closing never writes it back and treats the table as a new one.
    void forgetTableFile();
    void setTablePath(const QString& path) { tablePath_ = path; }
    void setPagePictures(const QStringList& paths) { pagePictures_ = paths; }
    void setScrollPictures(const QStringList& paths) { scrollPictures_ = paths; }
    int headerRowNum() const { return headerRowNum_; }
    void setHeaderRowNum(int rows) { headerRowNum_ = rows; }
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int width) { lineWidth_ = width; }
    // Loaded settings: shown on their widgets without marking the table modified.
    void setHeaderShown(bool shown);
    void setGridColor(const QString& colour);
    void setTableColor(const QString& colour);
    void setTableBack(const QString& colour);
    void setTableName(const QString& name);
    const QString& gridColor() const { return gridColor_; }
    const QString& tableName() const { return tableName_; }
    const QString& tableColor() const { return tableColor_; }
    const QString& tableBack() const { return tableBack_; }
    const QString& lastFolder() const { return lastFolder_; }
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    // The program window's size, which the page pictures are scaled to.
    QSize currentWindowSize() const;
    void hidePageGuide();

    // Helpers of loading and importing.
    // Without a clock the progress window shows without waiting for it to settle.
    void setClock(const IClock* clock) { clock_ = clock; }
    void showProgress(int count);
    void closeProgress();
    // The long work of writing the table file and rendering its pictures.
    enum class Work { WritingTable, RenderingPictures };
    // For long work: step done of total of what it does, shown in the progress
    // window, with the editor kept responsive. False once the user stopped the
    // work, which then ends at once; true whenever none runs.
    bool workGoesOn(Work what, int done, int total);
    // For a step of long work that cannot report: runs job in a thread of its own
    // and waits for it with the progress window as it stands, responsive; false once
    // the user stopped the work (job still ran to its end). Outside of work, runs it.
    bool workWaitsFor(const std::function<void()>& job);
    // A warning about the work: shown once the work has ended and its progress
    // window is gone, at once outside of work.
    void warnAfterWork(const QString& title, const QString& text);
    // 1 Access, 2 ODBC, 3 SQL Server; -1 when not accepted.
    int chooseDatabaseSource();
    // The chosen row of names (0 when none is current), -1 when not accepted. Mode 1 shows the Access hint.
    int chooseTableItem(const QStringList& names, int mode);
    void updatePageGuide();

    // The spreadsheet import's converter (LibreOffice); the default runs "soffice" from PATH.
    void setConverterSettings(const ConverterSettings& settings);
    // Replaces the table by the sheet's used range, as the sheet members describe it;
    // false only without a table.
    bool ReadDataToTable(const Worksheet& sheet, QTableWidget* table);
    // The used range of the last spreadsheet import (1-based sheet row and column).
    int sheetFirstRow() const { return sheetFirstRow_; }
    int sheetFirstColumn() const { return sheetFirstColumn_; }
    int sheetRowCount() const { return sheetRowCount_; }
    int sheetColumnCount() const { return sheetColumnCount_; }

public slots:
    void slotLoadTabs();
    void slotLoadExcel();
    void slotLoadAccess();
    void slotSaveTabs();
    void slotSaveAsTabs();
    void slotGenerateProgram();
    void slotTableNameChanged(const QString& text);
    void slotLineWidthChange(const QString& text);
    void slotLineColorChange();
    void slotTableTextColorChange();
    void slotTableBackColorChange();
    void slotTableColumnWidthChange(int width);
    void slotTableRowHeightChange(int height);
    void slotItemFontChange(const QString& family);
    void slotItemNameSizeChange(const QString& size);
    void slotItemBoldChange(bool on);
    void slotItemItalicChange(bool on);
    void slotItemUnderlineChange(bool on);
    void slotItemLeftTextChange(bool on);
    void slotItemCenterTextChange(bool on);
    void slotItemRightTextChange(bool on);
    void slotItemTextColorChange();
    void slotItemBackColorChange();
    void slotNewItem();
    void slotDeleteItem();
    void slotMergeTable();
    void slotUnmergeTable();
    void slotAutoSizeTable();
    void slotSelectedItemChanged();
    void slotSelectItemChange(QTableWidgetItem* item);
    void slotDisplayHeaderChange(int state);
    void setTextEditSize(QSize size);
    void slotUpdateProgress(int value);
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The three alignments a cell can have.
    static constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr int kAlignCentre = Qt::AlignHCenter | Qt::AlignVCenter;
    static constexpr int kAlignRight = Qt::AlignRight | Qt::AlignVCenter;

    void initUi();
    void initTable();
    void initSettingWidgets();
    void initButtons();
    void connectSignals();
    void connectFormatSignals();
    void disconnectFormatSignals();

    static QFont defaultCellFont();
    // A cell as the editor makes it: empty, font, the table's colours, centred.
    QTableWidgetItem* newCell(const QFont& font) const;
    void fillRow(int row, const QFont& font);
    void fillColumn(int column, const QFont& font);
    static void numberColumnHeads(QTableWidget* table);
    // Removes every cell, head, row and column.
    static void clearTable(QTableWidget* table);
    // After merging, splitting or inserting: back to the top, marked, page guide anew.
    void finishReshape();
    // Runs steps as one long work, whose progress window comes with their first
    // report (after any chooser they ask); false when the user stopped it.
    bool asWork(const std::function<void()>& steps);
    bool workStopped() const;
    // The scroll pictures, then the pages.
    void renderPictures();

    // Formatting helpers: one for the font properties and one for alignment.
    template <typename Change>
    bool changeSelectedFonts(Change change);
    void showFontButtons(const QFont& font);
    void alignSelected(int alignment, QPushButton* button, bool on);
    void colourSelected(void (QTableWidgetItem::*paint)(const QBrush&), const QString& start, QPushButton* button);
    void colourAllCells(void (QTableWidgetItem::*paint)(const QBrush&), const QString& colour);
    void showColour(QPushButton* button, const QString& colour);
    void showGridColour();
    bool chooseTableColour(QWidget* parent, QString& colour, QPushButton* button);

    // An imported table is a new one: it is never saved over the file the editor had open.
    void startUntitled();

    // Steps of the spreadsheet import.
    bool checkOfficeInstalled();
    // The chosen worksheet, or false when the import ends (told, cancelled).
    bool chooseWorksheet(const QString& path, Worksheet& sheet);
    void importCell(const WorkbookCell& cell, int row, int column, QTableWidget* table);

    // Steps of the database import: the connection string of the chosen source (empty: the import
    // ends), then the table chosen from the opened database.
    QString databaseConnectionString(int source);
    void importDatabase(int source, const QString& connectionString);
    void importDatabaseTable(QSqlDatabase& database, int source);

    // Steps of Insert.
    void prepareInsertDialog(bool tableHasRows);
    void newTableFromDialog();
    void insertFromDialog();

    dialogs::IDialogs& dialogs_;
    ITablePageSize& pageSize_;
    ITableFileSteps& fileSteps_;
    const IClock* clock_ = nullptr;
    TableEditForm ui_;

    int headerRowNum_ = 1;
    int lineWidth_ = 2;
    QString gridColor_;
    QString tableName_;
    QString tableColor_;
    QString tableBack_;
    QStringList pagePictures_;
    QStringList scrollPictures_;
    QString lastFolder_;
    QString tablePath_;
    int pageWidth_ = -1;
    int pageHeight_ = -1;
    bool modified_ = false;
    bool openedForEdit_ = false;
    LineWidget* pageGuide_ = nullptr;

    ConverterSettings converterSettings_;
    // Kept between imports: LibreOffice starts faster on the profile it made before.
    std::unique_ptr<WorkbookReader> workbookReader_;
    int sheetFirstRow_ = 0;
    int sheetFirstColumn_ = 0;
    int sheetRowCount_ = 0;
    int sheetColumnCount_ = 0;

    QVector<QMetaObject::Connection> connections_;
    QVector<QMetaObject::Connection> formatConnections_;

    std::unique_ptr<InsertRowWindow> insertWindow_;
    std::unique_ptr<DeleteColumnWindow> deleteWindow_;
    std::unique_ptr<QStringListModel> tableNames_; // before its chooser, which goes first
    std::unique_ptr<SelectTableItemWindow> tableChooser_;
    std::unique_ptr<SelectTableNdsWindow> sourceChooser_;
    std::unique_ptr<TableSqlEditWindow> sqlLogin_;
    std::unique_ptr<QDialog> progressWindow_;
    // While long work runs; its progress window from its first report on.
    bool working_ = false;
    std::unique_ptr<QProgressDialog> work_;
    // Title and text of each warning met during the work.
    QVector<QPair<QString, QString>> warningsAfterWork_;
    QProgressBar* progressBar_ = nullptr;
};

#pragma once

#include "CustomUnitBoxRecord.h"
#include "QtDialogs.h"
#include "ui_CustomUnitBox.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QModelIndex;
class QStandardItemModel;

// Tracing a custom unit box: on a grid of rows x columns the operator marks the
// cells in the order the card's data reach the pixels; each marked cell shows its
// step number. OK writes the trace into the caller's record (not owned) and sends
// the row table of it to the active device manager; nothing is written or sent
// without a marked cell. The trace is kept as 1-based (column, row) points.
class CustomUnitBox : public QDialog {
    Q_OBJECT
public:
    explicit CustomUnitBox(QWidget* parent = nullptr);
    ~CustomUnitBox() override;

    void addScanMode(const QString& text);
    // Shows the record, marking its points that fall inside its grid, and edits it on OK.
    void setCustomUnitBox(CustomUnitBoxRecord* record);
    // Marks the cell at column x, row y (1-based) as a click would.
    void markCell(int x, int y);

    // Where the cancel question is asked; not owned. Qt's message boxes by default.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }

    const QList<QPoint>& points() const { return m_points; }
    QStandardItemModel* gridModel() const { return m_model; }
    const Ui::CustomUnitBox& form() const { return ui; }

public slots:
    void slotResetDescribleDots();
    void slotBackOneDot();
    void enableCustomUnitbox(bool enabled);
    void itemClicked(const QModelIndex& cell);
    void cancel();
    void complete();
    void setRows(int rows);
    void setColumns(int columns);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpGrid();
    void connectControls();
    // Gives every cell its item, centred and not editable, and the sizes and header.
    void styleCells();
    void sendRowTable();

    Ui::CustomUnitBox ui;
    QStandardItemModel* m_model = nullptr;
    int m_rows = 64;
    int m_columns = 64;
    QList<QPoint> m_points;
    CustomUnitBoxRecord* m_record = nullptr;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
};

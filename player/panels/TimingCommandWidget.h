#pragma once

#include "BrightCurveDialog.h"
#include "QtDialogs.h"

#include <QWidget>

#include <vector>

class CommandEditDialog;
class CommandTimer;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class SwitchButton;
struct timingtask_data;

// Lists the command timer's timed device commands, one row per command (a Set
// Brightness group, one task per curve point, is one row), and creates, edits,
// deletes and clears them straight in the timer. The enable switch is read only
// when the window closes: it then enables or disables timed commands and arms
// every listed one.
class TimingCommandWidget : public QWidget {
    Q_OBJECT
public:
    explicit TimingCommandWidget(QWidget* parent = nullptr);

    // A null timer keeps the one set before.
    void setCommandTimer(CommandTimer* timer);
    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // Appends a row for record; used by the walk over the timer's groups.
    void appendRow(timingtask_data* record);

public slots:
    void slotNewCmdTask();
    void slotEditCmdTask();
    void slotDeleteCmdTask();
    void slotClearCmdTask();
    void slotRefershTableTree();
    void slotItemDoubleClicked(QTableWidgetItem* item);
    void slotSelectedItemChanged();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void ensureEditor();
    timingtask_data* rowRecord(int row) const;
    std::vector<timingtask_data*> groupOf(timingtask_data* record);
    void writeRow(int row, timingtask_data* record);
    timingtask_data* makeGroup(const timingtask_data& pattern, const BrightCurveDialog::Curve& curve);
    timingtask_data* makeSingle(const timingtask_data& pattern);
    timingtask_data* replaceAfterEdit(timingtask_data* record, int oldKind);
    void removeRecord(timingtask_data* record, int kind);
    void removeRow(int row);
    void renumberRows();
    void armListedTasks();
    bool hasSelection() const;

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    CommandTimer* commandTimer_ = nullptr;
    CommandEditDialog* editor_ = nullptr;
    SwitchButton* switch_ = nullptr;

    QLabel* label = nullptr;
    QWidget* widget_enable = nullptr;
    QToolButton* pBtn_add = nullptr;
    QToolButton* pBtn_edit = nullptr;
    QToolButton* pBtn_delete = nullptr;
    QToolButton* pBtn_clear = nullptr;
    QTableWidget* tableWidget = nullptr;
};

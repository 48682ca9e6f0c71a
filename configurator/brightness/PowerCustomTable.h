#pragma once

#include "PowerCustomTableForm.h"
#include "PowerTaskEntry.h"

#include <QList>
#include <QWidget>

class PowerCustomEditDialog;

// The timed power tasks of the current multi-function card, as the power panel
// keeps them: the panel fills the table from the card's status records, builds
// the task-list command from it and decides when Send may be used. Edit Task runs
// the task editor on a copy of the list; only OK brings the edits back. The table
// itself never talks to the card.
class PowerCustomTable : public QWidget {
    Q_OBJECT
public:
    explicit PowerCustomTable(QWidget* parent = nullptr);
    ~PowerCustomTable() override;

    QList<PowerTaskEntry> taskList() const { return m_taskList; }
    // Replaces the list and its rows; toEditor also hands the list to the editor.
    void setTaskList(const QList<PowerTaskEntry>& tasks, bool toEditor);
    // The editor's "Clear Task" question: true when the list was emptied.
    bool clearTaskList();
    void setSendEnabled(bool enabled);

    const PowerCustomTableForm& form() const { return ui; }
    PowerCustomEditDialog* editor() const { return m_editor; }

signals:
    void m_signalSendPowerTaskList();
    void m_signalClearTaskList();

public slots:
    void m_slotShowTaskEditWidget();

protected:
    void changeEvent(QEvent* event) override;

private:
    PowerCustomTableForm ui;
    PowerCustomEditDialog* m_editor = nullptr; // a child of the table
    QList<PowerTaskEntry> m_taskList;
};

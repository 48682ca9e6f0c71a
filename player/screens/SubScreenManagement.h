#pragma once

#include "records/AssistantScreenData.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class IAssistantHost;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class ScreenAssitant;

// The window in which the operator sets up the assistant screens: how many
// (0 to 4), and per row its rectangle, source screen, rotation and scaling mode.
// Changing the count makes or removes assistants at once; edits in the cells reach
// the assistant-screen manager only on "Apply". Row r stands for assistantID r + 1.
class SubScreenManagement : public QWidget {
    Q_OBJECT
public:
    explicit SubScreenManagement(IAssistantHost& host, QWidget* parent = nullptr);
    // Also ends the assistant-screen manager.
    ~SubScreenManagement() override;

    QComboBox* countBox() const { return comboBox_subScreenCount; }
    QTableWidget* table() const { return tableWidget; }
    QPushButton* applyButton() const { return pBtn_apply; }

    // Table columns.
    enum Column { ColNo, ColX, ColY, ColWidth, ColHeight, ColSource, ColRotate, ColDiscounted, ColumnCount };

public slots:
    void slotAddSubScreen(int count);
    void slotApplySubScreenSetting();
    void slotChangeAssistantMainLEDCount();
    void slotInitUI(QList<AssistantScreenData>* dataLst);

protected:
    void changeEvent(QEvent* event) override;

private:
    ScreenAssitant* manager();
    QStringList screenIdList();
    void buildForm();
    void setUpTable();
    // The title, captions and column headings in the language chosen.
    void retranslate();
    void appendRow(const AssistantScreenData& values);
    void addDefaultRow();
    void connectCountBox();
    void fillSourceBox(QComboBox* box);
    int spinValue(int row, Column column) const;
    QComboBox* comboAt(int row, Column column) const;

    IAssistantHost& host_;
    QComboBox* comboBox_subScreenCount = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_apply = nullptr;
    QLabel* label_count = nullptr;
};

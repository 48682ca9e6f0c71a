#pragma once

#include "LedScreenInfo.h"
#include "ScreenSettingDialog.h"

#include <QList>
#include <QModelIndex>

class IScreenHost;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class ScreenSettingCallBack;

// "Multi Screen": the operator sets how many LED screens the player drives and
// where each lies on the desktop, and whether the screens may be dragged and stay
// on top. It works on the screen configuration; the main window saves.
class HardwareSetting : public ScreenSettingDialog {
    Q_OBJECT
public:
    explicit HardwareSetting(IScreenHost& host, QWidget* parent = nullptr);
    ~HardwareSetting() override;

    // Sets the count box without changing the number of screens.
    void setLedScreenCount(int count) override;
    int ledScreenCount() const override;
    // Empties the table, headers included.
    void clearScreenTable() override;
    // Fills the emptied table from the records; nothing for none.
    void setScreenTable(const QList<LedScreenInfo>& records) override;

    QSpinBox* countBox() const { return mLedScreenCountSpinBox; }
    QTableView* table() const { return mLedScreentableView; }
    QStandardItemModel* model() const { return model_; }
    QSpinBox* startXBox() const { return spinBoxStartX; }
    QSpinBox* startYBox() const { return spinBoxStartY; }
    QSpinBox* widthBox() const { return spinBoxWidth; }
    QSpinBox* heightBox() const { return spinBoxHeight; }
    QPushButton* applyButton() const { return btnApplay; }
    QPushButton* okButton() const { return toolButton_3; }
    QCheckBox* lockBox() const { return checkBoxScreenMove; }
    QCheckBox* topBox() const { return checkBoxTopScreen; }

public slots:
    void slotLedScreenCountChanged();
    void markCSScreenListItem(const QModelIndex& index);
    void slotOKAndClose();
    void slotApplaySize();
    void slotCheckX(int value);
    void slotCheckY(int value);
    void slotCheckHeight(int value);
    void slotCheckWidth(int value);

private:
    enum Column { NameColumn, XColumn, YColumn, WidthColumn, HeightColumn, ColumnCount };

    void buildForm();
    void setHeaders();
    void setColumnWidths();
    // Writes the record into the row, which is made when missing.
    void setRow(int row, const LedScreenInfo& record);
    int cellValue(int row, Column column) const;
    // The table's current row takes the value, as the operator types it.
    void writeCurrentCell(Column column, int value);
    void refreshRecords();
    void addScreens(int from, int to);
    void removeScreens(int from, int to);
    // "Lock Screen" and "Top Screen" to the main window.
    void applyScreenOptions();

    IScreenHost& host_;
    QStandardItemModel* model_ = nullptr;
    QList<LedScreenInfo> records_;
    ScreenSettingCallBack* callback_ = nullptr;
    int currentRow_ = 0;

    QSpinBox* mLedScreenCountSpinBox = nullptr;
    QTableView* mLedScreentableView = nullptr;
    QSpinBox* spinBoxStartX = nullptr;
    QSpinBox* spinBoxStartY = nullptr;
    QSpinBox* spinBoxWidth = nullptr;
    QSpinBox* spinBoxHeight = nullptr;
    QPushButton* btnApplay = nullptr;
    QPushButton* toolButton_3 = nullptr;
    QPushButton* toolButton_2 = nullptr;
    QCheckBox* checkBoxScreenMove = nullptr;
    QCheckBox* checkBoxTopScreen = nullptr;
};

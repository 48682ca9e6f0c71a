#pragma once

#include "RecvCardPosInoListInSend.h"
#include "SendCardPortShip.h"
#include "StandardSettingForm.h"
#include "UnitBoxTable.h"

#include <QColor>
#include <QList>
#include <QVector>
#include <QWidget>

class LineWidget;
class QTableWidgetItem;
class QXmlStreamReader;
class QXmlStreamWriter;
struct SendCardInfo;

// The editor of one screen's standard connection: a grid of equal cells, one a
// receiving card, which the operator assigns to a sending card and port in the
// order the cable runs (clicks, drags or a preset serpentine). Each cell shows
// its card, port and number along the port; an overlay draws the cable order.
// The build turns the cells into the receiving-card lists per sending card and
// port and into each port's area. The working mode and the sending-card list are
// taken from the hub once, at construction. GUI thread only.
class StandardConnectSetting : public QWidget {
    Q_OBJECT
public:
    explicit StandardConnectSetting(QWidget* parent = nullptr);
    ~StandardConnectSetting() override;

    // The reader stands on the start of "StandaedCSetting"; reads to its end.
    void loadFromXml(QXmlStreamReader* reader);
    void saveToXml(QXmlStreamWriter* writer) const;

    // This screen's cards merged into the list of the screens before it, the
    // cards of every port numbered in cable order; rebuilds the port areas.
    QList<RecvCardPosInoListInSend> calcUnitBoxInfoList();
    QList<SendCardPortShip> getSendCardPortMapShipList() const { return m_portMapShipList; }
    void setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list);
    void setUnitBoxSize(int width, int height);
    void changeSendNum(int oldSendNum, int newSendNum);
    void updateSendCardButtons();

    const StandardSettingForm& form() const { return m_ui; }
    const QList<UnitBoxTableInfo>& unitBoxTableList() const { return m_unitBoxTableList.records(); }
    LineWidget* lineWidget() const { return m_lineWidget; }

    int m_screenIndex = 0;

public slots:
    void slotBtnSendClick1() { clickSendButton(1); }
    void slotBtnSendClick2() { clickSendButton(2); }
    void slotBtnSendClick3() { clickSendButton(3); }
    void slotBtnSendClick4() { clickSendButton(4); }
    void slotBtnSendClick5() { clickSendButton(5); }
    void slotBtnSendClick6() { clickSendButton(6); }
    void slotBtnSendClick7() { clickSendButton(7); }
    void slotBtnSendClick8() { clickSendButton(8); }
    void slotBtnSendClick9() { clickSendButton(9); }
    void slotBtnSendClick10() { clickSendButton(10); }
    void slotBtnPortClick1() { clickPortButton(1); }
    void slotBtnPortClick2() { clickPortButton(2); }
    void slotBtnPortClick3() { clickPortButton(3); }
    void slotBtnPortClick4() { clickPortButton(4); }
    void slotEditfinish();
    void slotTableWidgetItemClick(QTableWidgetItem* item);
    void slotTableWidgetItemSelect();
    void slotChackBankChange(int state);
    void slotSelectColumn(int column);
    void slotSelectRow(int row);
    void slotBtnRestAll();
    void slotBtnBack();
    void slotBtnClearPort();
    void drawLine();
    void updateTableWidget();
    void slotSizeEditFilnish();
    void slotApplySizeAll();
    void slotApplySizePort();
    void on_stuTableWidget_customContextMenuRequested(const QPoint& pos);
    void SetCommonConnect();
    void InsertOrExtractColRow(bool checked);
    void slotXEditfinish();
    void slotYEditfinish();

private:
    // The insert-or-extract settings as the form holds them; all 0 while off.
    struct InsertOrExtract {
        bool enabled = false;
        int column = 0; // 0 insert, 1 extract
        int columnCount = 0;
        int row = 0;
        int rowCount = 0;
    };

    void clickSendButton(int button);
    void clickPortButton(int button);
    void selectSendCard(int index);
    // A click's effect on the records and buttons, without refreshing the cells.
    void assignCell(int row, int column);
    UnitBoxTableInfo newRecord(int row, int column) const;
    int currentRecord() const;
    void applyPreset(int key);
    void resizeGrid();
    void connectEditing();
    void setEditingBlocked(bool blocked);
    void connectScrollBars(bool connected);

    QString cellText(const UnitBoxTableInfo* record) const;
    int numberOffset(int sendNum, int portNum) const;
    QColor sendCardColor(int sendNum) const;
    QColor portColor(int portNum) const;

    InsertOrExtract insertOrExtract() const;
    QList<RecvCardPosInfo> gridBoxes(const InsertOrExtract& shift) const;
    SendCardPortShip portArea(const RecvCardPosInoListInSend& entry, const QList<RecvCardPosInfo>& grid) const;
    void shiftWithinPorts(QList<RecvCardPosInoListInSend>& groups) const;
    void checkScreenSize(bool horizontal);
    // A whole column (or row) selected from its header: its cells painted, one size box enabled.
    void selectLine(bool column, int index);

    StandardSettingForm m_ui;
    UnitBoxTable m_unitBoxTableList;
    int m_currentSendNum = 0;
    int m_currentPortNum = 0;
    QList<SendCardInfo*>* m_sendCardList = nullptr;
    int m_workingMode = 0;
    QVector<QColor> m_sendCardColors;
    QVector<QColor> m_portColors;
    LineWidget* m_lineWidget = nullptr;
    QList<RecvCardPosInoListInSend> m_preUnitBoxInfoList;
    QList<RecvCardPosInoListInSend> m_ownUnitBoxInfoList;
    QList<SendCardPortShip> m_portMapShipList;
    int m_selectedRow = -1;
    int m_selectedColumn = -1;
    bool m_rowSelected = false;
    bool m_columnSelected = false;
    int m_insertColCount = 0;
    int m_insertRowCount = 0;
};

#pragma once

#include "ComplexEditForm.h"
#include "ComplexSettingForm.h"
#include "RecvCardPosInoListInSend.h"
#include "SendCardPortShip.h"

#include <QList>
#include <QWidget>

#include <memory>

class QDialog;
class QXmlStreamReader;
class QXmlStreamWriter;
struct SendCardInfo;

// The editor of one screen's complex connection: a free list of receiving
// cards, one table row each (sending card and port from 1, the card's number as
// entered, its rectangle in pixels). The compute numbers the cards of every
// port in row order, after the screens before this one, and works out each
// port's area from the active manager's sending cards. The table is the
// working copy; it is what a save writes. One parentless dialog, owned here,
// adds and edits rows; it carries one form at a time. GUI thread only.
class ComplexConnectSetting : public QWidget {
    Q_OBJECT
public:
    explicit ComplexConnectSetting(QWidget* parent = nullptr);
    ~ComplexConnectSetting() override;

    void setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list);
    // The screens before merged with this screen's cards, numbered in chains and
    // placed relative to their port's area; renews the port maps when the
    // active manager has a sending-card list.
    QList<RecvCardPosInoListInSend> calcUnitBoxInfoList();
    QList<SendCardPortShip> getSendCardPortMapShipList() const { return m_portMapShipList; }
    // Rows on sending card oldAddr (from 0) move to newAddr.
    void changeSendNum(int oldAddr, int newAddr);

    // The reader stands on the start of "ComplexCSetting"; reads to its end.
    void loadFromXml(QXmlStreamReader* reader);
    void saveToXml(QXmlStreamWriter* writer) const;

    const ComplexSettingForm& form() const { return m_ui; }
    QDialog* unitBoxDialog() const { return m_unitBoxDialog.get(); }
    const ComplexEditForm* addForm() const { return m_addForm.get(); }
    const ComplexEditForm* editForm() const { return m_editForm.get(); }
    const QList<RecvCardPosInoListInSend>& ownUnitBoxInfoList() const { return m_ownUnitBoxInfoList; }

    int m_screenIndex = 0;

public slots:
    void slotUpdataToUnitBoxList();
    void slotUpdataFromUnitBoxList();
    void slotAddUnitBoxDialog();
    void slotAddUnitBox();
    void slotDelateUnitBox();
    void slotClearUnitBox();
    void slotEditUnitBoxDialog();
    void slotCloseUnitBoxDialog();

private:
    // The row as a record: sending card and port from 0, the card number as entered.
    RecvCardPosInfo rowRecord(int row) const;
    int cell(int row, int column) const;
    void appendRow(const RecvCardPosInfo& record);
    bool hasRow(int sendNum, int portNum, int num) const;
    // A fresh form on the dialog; the one before is deleted first.
    ComplexEditForm& newDialogForm(std::unique_ptr<ComplexEditForm>& form);
    void buildOwnGroups();
    void buildPortMaps(const QList<SendCardInfo*>& cards, const QList<RecvCardPosInoListInSend>& groups);

    ComplexSettingForm m_ui;
    // Declared before the forms, so that the forms leave it before it goes.
    std::unique_ptr<QDialog> m_unitBoxDialog;
    std::unique_ptr<ComplexEditForm> m_addForm;
    std::unique_ptr<ComplexEditForm> m_editForm;
    QList<RecvCardPosInoListInSend> m_preUnitBoxInfoList;
    QList<RecvCardPosInoListInSend> m_ownUnitBoxInfoList;
    QList<SendCardPortShip> m_portMapShipList;
    int m_workingMode = 0;
};

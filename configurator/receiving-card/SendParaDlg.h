#pragma once

#include "SendSelectMode.h"
#include "ui_SendParaDlg.h"

#include <QDialog>
#include <QStringList>

// Chooses what the receiving-card panel sends next and where to: a parameter
// group and a sending card (by its address), port and receiving card, each or
// all ("All", 255).
// Edits the caller's selection record (not owned) in place as the lists change;
// Send accepts. A send that carries a data-group order allows only group 4. In
// working mode 0 there is no sending card or port to choose.
class SendParaDlg : public QDialog {
    Q_OBJECT
public:
    enum ParaGroup { AllParameters, ScreenParameters, ReceiveCardPosition, RoutingType, PortAndScreenParameters };

    explicit SendParaDlg(int mode, QWidget* parent = nullptr);
    ~SendParaDlg() override;

    // Call before setSelectRecord: with dataGroupOnly only group 4 can be sent.
    void setParaGroups(bool dataGroupOnly);
    // The sending cards' addresses, in list order, after "All"; the record takes the chosen address.
    void fillSendCards(const QStringList& sendCards);
    void setSelectRecord(SendSelectMode* record);

    const Ui::SendParaDlg& form() const { return ui; }

public slots:
    void indexChange(int index);

private:
    Ui::SendParaDlg ui;
    bool m_dataGroupOnly = false;
    SendSelectMode* m_record = nullptr;
};

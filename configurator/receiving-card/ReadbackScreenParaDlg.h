#pragma once

#include "SendSelectMode.h"
#include "ui_ReadbackScreenParaDlg.h"

#include <QDialog>
#include <QStringList>

// Narrows a read-back of receiving-card parameters to one sending card, port and
// receiving card. Edits the caller's selection record (not owned) in place: taking
// it marks it as a selection, Readback writes the three choices into it and
// accepts; the sending card goes in as its address. In working mode 0 there is no
// sending card or port to choose.
class ReadbackScreenParaDlg : public QDialog {
    Q_OBJECT
public:
    explicit ReadbackScreenParaDlg(int mode, QWidget* parent = nullptr);
    ~ReadbackScreenParaDlg() override;

    // The sending cards' addresses, in list order.
    void fillSendCards(const QStringList& sendCards);
    void setSelectRecord(SendSelectMode* record);

    const Ui::ReadbackScreenParaDlg& form() const { return ui; }

public slots:
    void startReadbackPara();

private:
    Ui::ReadbackScreenParaDlg ui;
    SendSelectMode* m_record = nullptr;
};

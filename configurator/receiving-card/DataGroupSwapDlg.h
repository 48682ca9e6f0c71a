#pragma once

#include "QtDialogs.h"
#include "ui_DataGroupSwapDlg.h"

#include <QDialog>
#include <QString>

// The order in which a receiving card's 24 data groups feed its outputs: a table
// of 24 group numbers, each checked to lie in 1 to 24 (repeats are allowed), and
// its sequence text, the 24 numbers separated by single blanks. Send hands the
// text on through sendData and keeps the dialog open; Apply accepts it. Talks to
// no device itself.
class DataGroupSwapDlg : public QDialog {
    Q_OBJECT
public:
    explicit DataGroupSwapDlg(QWidget* parent = nullptr);
    ~DataGroupSwapDlg() override;

    void setSwapEnabled(bool enabled);
    bool isSwapEnabled() const { return m_enabled; }
    // Fills the table from the first 24 numbers of text, only while the swap is enabled.
    void loadSequence(const QString& text);
    QString sequenceText() const;

    // Where the boxes are shown; not owned. Qt's message boxes by default.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }

    const Ui::DataGroupSwapDlg& form() const { return ui; }

signals:
    void sendData(QString sequence);

public slots:
    void slotSelectDataSwapMode(int index);
    void itemValChange(int row, int column);
    void slotEnableSend(bool enabled);
    void sendDataGroupSwap(bool checked);
    void slotApplyDataSwap();
    void slotCancelSetting();

private:
    void setUpTable();
    void connectControls();
    void setGroupText(int row, const QString& text);
    // False, with the offending cell red and the operator told, when a group number is out of range.
    bool checkedGroup(int row, int column);
    // The check before Apply and Send; false when they must not go on.
    bool checkSequence();

    Ui::DataGroupSwapDlg ui;
    bool m_enabled = false;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
};

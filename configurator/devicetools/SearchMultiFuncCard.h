#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class CentralHub;
class FindUpdateDialog;
class SendSettingDialog;
struct SearchMultiFuncCardForm;

namespace dialogs {
class IDialogs;
}

// The window in which the operator chooses how multi-function cards are reached
// (raw Ethernet, serial port, serial port behind sending cards), searches for
// them and confirms. The searches and card lists are the card manager's; every
// report makes this window re-read the manager's whole list.
class SearchMultiFuncCard : public QDialog {
    Q_OBJECT
public:
    explicit SearchMultiFuncCard(QWidget* parent = nullptr);
    ~SearchMultiFuncCard() override;

    // Where the network warning goes; the Qt message boxes until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    SendSettingDialog* sendSettingPanel() const { return m_panel; }
    FindUpdateDialog* progressDialog() const { return m_progress; }

    void clearSendCardTable();
    void clearFuncCardTables();

public slots:
    void slotChangeSendMode();
    void slotChangeNetDevice(int index);
    void slotStartSearchMulFuncCard();
    void slotFindSendCard();
    void slotFindFuncCardBySendCard();
    void slotStartFindDevice();
    void slotStopFindDevice();
    void slotUpdateMulFuncCardInfo();
    void slotRecviveFuncCardBySendCard();
    void slotUpdateSendCardInfo();
    void slotFindMulFuncCardOK();

signals:
    void signalFindMulFuncCardOK();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static QStringList cardTableTitles();
    void showLinkState();
    void retitleSettingBox();
    void fitToTexts();
    void fillNetDeviceList();
    void showNetworkSetting();
    void showSerialSetting();
    void ensureSendSettingPanel();
    void ensureProgressDialog();
    void startProgress(int findType);
    void clearLog();
    void appendLog(const QString& line);
    void logRepeatedMacs();

    std::unique_ptr<SearchMultiFuncCardForm> m_form;
    CentralHub* m_hub = nullptr;
    SendSettingDialog* m_panel = nullptr;
    FindUpdateDialog* m_progress = nullptr;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    dialogs::IDialogs* m_dialogs = nullptr;
    // The chosen adapter's link, as the raw-Ethernet link reports it (0 when off).
    int m_linkStatus = 0;
    QSize m_formSize;
};

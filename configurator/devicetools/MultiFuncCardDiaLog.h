#pragma once

#include "CommMode.h"
#include "LocalMulFuncCardInfo.h"
#include "MulFuncCardCMD.h"

#include <QDialog>

#include <memory>

class CentralHub;
class MultiFuncCardAudioWidget;
class MultiFuncCardMonitorWidget;
class PowerManagementWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RenameDialog;
class SearchMultiFuncCard;
struct MultiFuncCardDiaLogForm;

namespace dialogs {
class IDialogs;
}

// The configuration program's window for multi-function cards: the known cards
// in a tree shaped by how they are reached, search, rename and refresh, and the
// power, monitor and audio panels for the selected card. All card traffic goes
// through the hub's card manager; its device file is written on close.
class MultiFuncCardDiaLog : public QDialog {
    Q_OBJECT
public:
    // How long "Refresh" waits: for the sending cards before the card search,
    // and for the cards before the tree is reloaded.
    struct RefreshDelays {
        int sendCardsMs = 1000;
        int cardsMs = 2000;
        int cardsViaSendCardsMs = 4000;
    };

    explicit MultiFuncCardDiaLog(QWidget* parent = nullptr);
    ~MultiFuncCardDiaLog() override;

    void setRefreshDelays(const RefreshDelays& delays) { m_delays = delays; }
    // Where the warnings go; the Qt message boxes until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    SearchMultiFuncCard* searchWindow() const { return m_search; }
    RenameDialog* renameDialog() const { return m_rename; }
    PowerManagementWidget* powerPanel() const { return m_power; }
    MultiFuncCardMonitorWidget* monitorPanel() const { return m_monitor; }
    MultiFuncCardAudioWidget* audioPanel() const { return m_audio; }

public slots:
    void openSearchMulFuncCardDlg();
    void slotGetFoundMulFuncCard();
    void slotTreeWidgetItemClicked(QTreeWidgetItem* item, int column);
    void slotSubWidgetManage();
    void slotRecvReturnRet(MulFuncCardCMD code, unsigned char* data, int len);
    void slotUpdateCardName();
    void slotAutoRefreshDevice();
    void slotRefreshLoadFuncCard();
    void autoFindMulFuncCard();
    // Saves the device file, stops the monitor's refresh and gives the hub its
    // work mode back, however the dialog is closed.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initUi();
    void retranslate();
    // Fixes the size the form asks for, grown to what the largest panel's texts
    // need, within the desktop.
    void fitToTexts();
    void initConnect();
    void buildTree(CommMode commMode);
    void showNetFuncCardTree();
    void showComFuncCardTree();
    void showSendCardFuncCardTree();
    QString getCurFuncCardName() const;
    void setFuncCardName(const QString& name);
    void updatePowerWidget();
    void updateAudioWidget();
    void enableSettings(bool enabled);
    void tellForeignCardFiles();
    QTreeWidgetItem* addCardItem(QTreeWidgetItem* parent, const LocalMulFuncCardInfo& card, const QString& shown);

    std::unique_ptr<MultiFuncCardDiaLogForm> m_form;
    QSize m_formSize;
    CentralHub* m_hub = nullptr;
    SearchMultiFuncCard* m_search = nullptr;
    PowerManagementWidget* m_power = nullptr;
    MultiFuncCardMonitorWidget* m_monitor = nullptr;
    MultiFuncCardAudioWidget* m_audio = nullptr;
    RenameDialog* m_rename = nullptr;
    LocalMulFuncCardInfo m_currentCard;
    int m_currentSendCardAddr = 0;
    QString m_netDevName;
    RefreshDelays m_delays;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    dialogs::IDialogs* m_dialogs = nullptr;
    bool m_toldForeignFiles = false;
};

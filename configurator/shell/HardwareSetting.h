#pragma once

#include "AcceptorSettingPanel.h"
#include "HardwareSettingForm.h"
#include "PasswordMode.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class CentralHub;
class DisplayAllList;
class HardwareSendSetting;
class LedScreenBase;
class PassWordInputBox;
class RawEtherLink;
class QStandardItemModel;
class SearchProgress;
class SingleShotTimer;
struct SendCardInfo;
struct UnitBoxPara;

// The configurator's "Screen Setting" dialog: the operator's switch between the
// hub's working modes (raw Ethernet, sending card, player box, W1 player box),
// the network adapter, frame rate and print area of raw-Ethernet operation, its
// receiving-card search, and the sending-card search window of the other modes.
// The progress steps run on the timer given (Qt's when null). After the second
// access code it opens the receiving-card parameter panel, filled for the chosen
// device, one panel at a time.
class HardwareSetting : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSearchSeconds = 5;
    static constexpr int kLinkLookMs = 1000;

    explicit HardwareSetting(QWidget* parent = nullptr, SingleShotTimer* timer = nullptr);
    ~HardwareSetting() override;

    void setSendModeByWorkingMode(int workingMode);
    // The raw-Ethernet manager's print area into the four fields.
    void refreshPrintArea();
    void recvUnitBox(QList<UnitBoxPara*>* list);

    const HardwareSettingForm& form() const { return ui; }
    HardwareSendSetting* sendSearch() const { return m_sendSearch; }
    const SearchProgress& progress() const { return *m_progress; }
    QStandardItemModel* cardModel() const { return m_cardModel; }
    int selectedRecvIndex() const { return m_selectedRecvIndex; }
    DisplayAllList* cardInfoList() const { return m_cardInfoList; }
    PassWordInputBox* accessPrompt() const { return m_accessPrompt; }
    // The parameter panel last opened; null once it is gone.
    AcceptorSettingPanel* parameterPanel() const { return m_panel; }
    // Whether the current player box has a connection file in the data folder.
    bool playerBoxConnectFileExists() const;

signals:
    // A new parameter panel, before it is filled: the controller gives it the
    // player's arrangement path and follows its print area.
    void parameterPanelOpened(AcceptorSettingPanel* panel);

public slots:
    void updateNetworkDeviceInfo(bool rescan);
    void slotFrameComboModified(int index);
    void slotPsdValidate();
    void slotSkipNext(PasswordMode mode);
    void findAllCard();
    void saveAsAllCard();
    void markCurrentStandradItem(QModelIndex index);
    void SetUnitBoxPara();
    void slotOKAndClose() { close(); }
    void slotClose() { close(); }
    void cardUpdateDialogClose();
    void slotUpdateProgress();
    void slotStopFindCard();
    void slotDisplaySendHardWare();
    void slotReatchHardWareWindow();
    void slotChangeNetDevice(int index);
    void slotFindRecvCardNum(int);
    void slotResetUdpMode();
    // The panel chose box item of the W1 list: its receiving card is shown.
    void slotReloadRecvParaW1(int item);
    // The panel closed: the box list kept at its opening goes back to the player-box manager.
    void slotReatchSendCard();
    void slotPrintSizeChange(int);
    void slotColorChange(int order);
    void slotShowPrintSize(int state);
    void slotShowCardInfo();
    void updateNetDevice();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The refresh rates and the card table's header, which the form does not hold.
    void retranslateAddedTexts();
    // The adapter's link state in the state label, kept for the next language;
    // states other than no link, gigabit, slower and of unknown speed leave the label as it is.
    void showLinkState(int state);
    void showChosenAdapter(const RawEtherLink& link);
    // The entry of an adapter taken, chosen now, shown as any chosen one.
    void keepAdapterInUse(const RawEtherLink& link);
    void unmarkTakenAdapter();
    void showAdapterState(const RawEtherLink& link);
    // The link of the adapter the list shows, as it is now; no link while none is shown.
    int shownLinkState() const;
    // While the dialog shows, its link state and the adapter's trouble follow the
    // chosen adapter's link every second.
    void followLink();
    LedScreenBase* manager() const;
    void showPage(QWidget* page, QWidget* hidden);
    // The dialog at its least size, or larger where a page's texts need it, within
    // the desktop's available area.
    void fitToTexts();
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 475;
    void loadPrintArea(LedScreenBase* source);
    void makeNonModal();
    void addReceivingCardRow(const UnitBoxPara& record);
    void openParameterPanel();
    void fillPanelFromPlayerBox(const QString& parameterPath);
    UnitBoxPara* playerBoxRecordToShow(const QList<UnitBoxPara*>& cards) const;
    void setBoxLinkWorkMode(int mode);

    HardwareSettingForm ui;
    std::unique_ptr<SingleShotTimer> m_ownTimer;
    SingleShotTimer& m_timer;
    SearchProgress* m_progress;
    bool m_followingLink = false;
    QStandardItemModel* m_cardModel = nullptr;
    int m_recvRowCount = 0;
    int m_lastRecvRow = 0;
    int m_selectedRecvIndex = 0;
    int m_linkState = 0;
    CentralHub* m_hub = nullptr;
    QString m_saveFolder;
    HardwareSendSetting* m_sendSearch = nullptr;
    DisplayAllList* m_cardInfoList = nullptr;
    PassWordInputBox* m_accessPrompt = nullptr;
    QPointer<AcceptorSettingPanel> m_panel;
    // The active manager's box list when the panel opened; not owned.
    QList<SendCardInfo*>* m_keptSendCardList = nullptr;
};

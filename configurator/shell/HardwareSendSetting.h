#pragma once

#include "HardwareSendSettingForm.h"

#include <QAbstractSocket>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class CentralHub;
class DisplayAllList;
class LedScreenBase;
class MediaCrate;
class QTimer;
class SearchProgress;
class SingleShotTimer;
struct SendCardInfo;
struct UnitBoxCountInfo;
struct UnitBoxPara;

// The search page of the hardware setting dialog for sending cards (working mode
// 1) and player boxes (2, and W1 boxes in 13): finds them through the active
// manager under a progress dialog, lists them, and makes the chosen box the
// current one of the player-box manager and its transport. In W1 mode a 500 ms
// check keeps the link to that box while the parameter panel asks for it. The
// progress steps run on the timer given (Qt's when null).
class HardwareSendSetting : public QWidget {
    Q_OBJECT
public:
    static constexpr int kConnectCheckMs = 500;
    static constexpr int kSearchSeconds = 5;
    static constexpr int kW1SearchSeconds = 10;

    explicit HardwareSendSetting(QWidget* parent = nullptr, SingleShotTimer* timer = nullptr);
    ~HardwareSendSetting() override;

    // The find button's text for the mode chosen: sourceText translated in
    // context, now and again at every language change.
    void setFindButtonText(const char* context, const char* sourceText);
    // Headers, widths and rows for the hub's working mode.
    void applyWorkingMode();
    QString currentBoxId() const { return m_currentBoxId; }
    // The identifier of entry i of the player-box list; empty when there is none.
    QString boxIdAt(int i) const;
    int selectedSendRow() const;
    int selectedRecvRow() const;
    void selectSendCardByItemW1(int index);
    void setConnectCheck(bool on) { m_connectCheckOn = on; }
    bool connectCheckOn() const { return m_connectCheckOn; }
    bool recvCardsSearched() const { return m_recvCardsSearched; }
    void clearRecvCardsSearched() { m_recvCardsSearched = false; }

    const HardwareSendSettingForm& form() const { return ui; }
    const SearchProgress& progress() const { return *m_progress; }
    QTimer* connectTimer() const { return m_connectTimer; }

signals:
    void signalFindSendCard();
    void reatchHardWareWindow();

public slots:
    void slotFindSendCard();
    void slotFindSendCardSlot();
    void slotStopFindSendCard();
    void slotFindRecvCard();
    void slotStopFindRecvCard();
    void cardUpdateDialogClose();
    void slotTableSendSelect();
    void slotDisplayAllList();
    void slotFlushSendCard(int);
    void slotFlushRecvCard(int);
    void slotUpdateProgress();
    void changStatus(QAbstractSocket::SocketState state);
    void readssss();
    void checkConnect();
    void stopCheckConnect() { m_connectCheckOn = false; }

protected:
    void changeEvent(QEvent* event) override;

private:
    LedScreenBase* manager() const;
    MediaCrate* boxes() const;
    int workingMode() const;
    bool boxMode() const;
    int searchSeconds() const;
    bool olderScheme() const { return m_minVersion < m_boxVersion; }
    int stopFindCode() const { return olderScheme() ? 2 : 6; }
    void applyHeaders();
    void emptyTables();
    void ensureProgress(void (HardwareSendSetting::*stop)());
    void fillSendTableFromBoxes();
    void fillSendTableFromManager();
    void addSendCardRow(const SendCardInfo* card);
    QString boxName(const SendCardInfo& card) const;
    void rebuildSendCardTable(const QList<SendCardInfo*>* list);
    void refreshRecvCardTable();
    QList<UnitBoxCountInfo*> countRecords() const;
    void updateThreshold();
    void showRecvCardSummary(const QList<UnitBoxPara*>* list);
    void selectCurrentBox();
    // Makes entry row of the player-box list the current box; false when there is none.
    bool takeBoxOfRow(int row);
    void startConnectCheck();
    void loadSelectedBoxUnitBoxes();
    int currentOrFirstRow() const;
    void resetW1Flow();

    HardwareSendSettingForm ui;
    std::unique_ptr<SingleShotTimer> m_ownTimer;
    SearchProgress* m_progress;
    CentralHub* m_hub;
    bool m_boxSearch = true;
    QList<SendCardInfo*>* m_sendCardList = nullptr;
    int m_sendRowCount = 0;
    int m_lastSendRow = 0;
    bool m_recvCardsSearched = false;
    QString m_deviceWord;
    QString m_currentBoxId;
    int m_minVersion = 0;
    int m_boxVersion;
    DisplayAllList* m_allListWindow = nullptr;
    QTimer* m_connectTimer = nullptr;
    QString m_currentBoxIp;
    bool m_connectCheckOn = false;
    const char* m_findContext = nullptr;
    const char* m_findText = nullptr;
};

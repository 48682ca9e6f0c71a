#pragma once

#include "BrighManageForm.h"
#include "NestedLoopDeletion.h"
#include "PlayerBoxInfo.h"
#include "PlayerCommandScope.h"
#include "WorkingMode.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

class CentralHub;
class SingleShotTimer;
struct SendCardInfo;

namespace dialogs {
class IDialogs;
}

// Switches the LED screens on and off and sets their brightness. With sending
// cards an action is one call on the active device manager; with network player
// boxes the window lists the boxes and walks the checked ones, one step every
// few seconds: point the transport at a box, send, move on (in working mode 2
// the brightness only: the boxes' power is not switched there). Its slots also work
// while it is hidden: the application controller drives the player's power and
// brightness commands through a hidden one, marked unattended.
class BrighManage : public QDialog {
    Q_OBJECT
public:
    explicit BrighManage(QWidget* parent = nullptr);
    // Delayed steps go through timer, messages through messages; both outlive the window.
    BrighManage(SingleShotTimer& timer, dialogs::IDialogs& messages, QWidget* parent = nullptr);
    ~BrighManage() override;

    const BrighManageForm& form() const { return m_form; }
    // The row the running player-box action stands at; 0 when none runs.
    int currentRow() const { return m_currentRow; }
    // Hides the window and deletes it once no message box it opened is still up.
    void retire();
    // Its actions are the player's commands, with nobody waiting on them here:
    // every step they take, its timed walk over the boxes too, sends unattended,
    // and what they cannot do is logged, never put up in a box.
    void markUnattended() { m_unattended = true; }

public slots:
    void btnOpenClicked();
    void btnShutDownClicked();
    void ScrollRelease(int brightness);
    void ScrollRelease();
    void btnSelectAllClicked();
    void btnInvertClicked();
    void btnClearClicked();
    void btnCloseClicked();
    void slotBtnLoadClicked();
    void slotLoadSendCard();
    void enterPlayerOpen();
    void enterPlayerShutDown();
    void enterPlayerBirChange();
    void enterPlayerOpenIP();
    void enterPlayerBirChangeIP();
    void enterPlayerShutDownIP();
    void slotTableWidgetSelectChange();
    void slotLoadPlayer();

private:
    enum class Action { Open, ShutDown, Brightness };
    static constexpr int kReadScrollBar = -1;

    void setUpTable();
    bool playerBoxMode() const;
    void startSearch(int loadDelayMs);
    void fillRow(int row, const PlayerBoxInfo& box);
    void setCell(int row, int column, const QString& text);
    QString rowAddress(int row) const;
    bool rowChecked(int row) const;
    int checkedRowFrom(int row) const;
    void forEachCheck(const std::function<Qt::CheckState(Qt::CheckState)>& change);

    // Nothing is sent while a card firmware update runs: said, and a moved bar goes back.
    bool refusedWhileFirmwareUpdates();
    // Nothing is sent, for want of a ticked or a listed box: said.
    void tellNoBox();
    // Whether the action is one the boxes of this mode are never sent.
    bool powerNotSwitchedHere(Action action) const;
    void tellPowerNotSwitched();
    // For the brightness action: the value to send, or kReadScrollBar.
    void enter(Action action, int brightness = kReadScrollBar);
    void sendStep(Action action);
    void advanceStep(Action action);
    enum class Step { Send, Advance };
    void later(Action action, Step step);
    // Marks the frames started while it lives as the player's, when the action is.
    std::optional<PlayerCommandScope> playersMark() const;
    void pointTransportAt(int row);
    void deviceCall(Action action);
    void managerCall(Action action);
    void showBrightness(int value);
    int brightnessValue() const;
    void writeRowResult(Action action, int row);
    QString rowResultText(Action action) const;
    void boxesSilent(const QStringList& hosts);
    void endAction();
    void setActionsEnabled(bool enabled);

    BrighManageForm m_form;
    SingleShotTimer& m_timer;
    dialogs::IDialogs& m_messages;
    WorkingMode m_workingMode = WorkingSendingCard;
    CentralHub* m_server = nullptr;
    int m_stepDelay = 3000;
    QList<SendCardInfo*>* m_sendCardList = nullptr;
    QList<PlayerBoxInfo> m_playerBoxList;
    int m_currentRow = 0;
    // kReadScrollBar: the brightness action reads the scroll bar at its send step.
    int m_brightness = kReadScrollBar;
    bool m_actionRunning = false;
    bool m_unattended = false;
    // An action asked for before the first box list came waits for it.
    bool m_listLoaded = false;
    // The searches started, the latest last.
    int m_search = 0;
    // The boxes known before the search: one that does not answer it is named.
    QStringList m_knownBeforeSearch;
    std::function<void()> m_waitingAction;
    // A row written at a send, by the address it went to, until the batches it
    // went in ended: its row, column and what it showed before.
    struct Unconfirmed {
        int row;
        int column;
        QString before;
    };
    // By box address; a box may have both its columns written before its run ends.
    QMultiMap<QString, Unconfirmed> m_unconfirmed;
    dialogs::NestedLoopDeletion m_deletion{*this};
};

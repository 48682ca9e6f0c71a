#pragma once

#include "ClusterScreenInfo.h"
#include "NestedLoopDeletion.h"
#include "PlayerBoxFtpLogin.h"
#include "PlayerBoxInfo.h"
#include "WorkingMode.h"

#include <QBasicTimer>
#include <QDialog>
#include <QList>
#include <QString>

class CentralHub;
class PassWordInputBox;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class SocketLink;

// The player-box cluster dialog: lists the boxes of the player's checked screens,
// proves their passwords and sends each screen's project folder to its boxes by
// FTP, one box at a time, following every upload once a second. A box whose
// upload fails or cannot start is marked, and the send goes on with the next; the
// send's end names every box that did not get its project. Works on player boxes
// (working mode 2): it switches the hub to them and back to the mode it found when
// it closes or is retired. GUI thread.
class ClusterManagement : public QDialog {
    Q_OBJECT
public:
    explicit ClusterManagement(QWidget* parent = nullptr);
    ~ClusterManagement() override;

    // The window is no longer wanted: hidden now, deleted once no password prompt
    // or message box it opened runs any more.
    void retire();

    // One check box per screen, checked by the stored screen mask (all when none is).
    void setScreenList(const QList<ClusterScreenInfo>& screens);
    QList<ClusterScreenInfo> screenList() const { return m_screens; }
    // Sends the project of folder to the boxes of the table; an empty folder is refused.
    void setupLoadPath(const QString& folder);
    QString loadPath() const { return m_loadPath; }
    int savedWorkingMode() const { return m_savedWorkingMode; }
    int screenMask() const { return m_screenMask; }
    QTableWidget* table() const { return m_table; }
    bool isSending() const { return m_sendTimer.isActive(); }

    // One step of the sending: starts at most one upload or closes at most one.
    void sendNextProject();
    // What the send timer does each second: follows the upload that runs.
    void pollSending();
    // The bytes of one second as the speed label shows them.
    static QString speedText(qint64 bytes);

signals:
    void signalSendData(int screens);
    void signalSendToUSB(int screens);

public slots:
    void slotBtnSelectAllClicked();
    void slotBtnInvertClicked();
    void slotBtnCLearClicked();
    void slotBtnRelevancvClicked();
    void slotBtnRefreshClicked();
    void slotBtnSendClicked();
    void slotBtnCloseClicked();
    void slotScreenCheckBoxChange();
    void slotBtnCancelClicked();
    void slotLoadSendCard();
    void slotRelevanceEditOver();
    void slotBtnRefreshed();
    void slotBtnExportClicked();
    // Escape leaves the window as "Close" does.
    void reject() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The hub's link to the boxes the uploads go through; null when there is none.
    virtual SocketLink* link() const;

private:
    struct GridPlace {
        int row;
        int column;
        int columns;
    };

    void buildForm();
    // The window at its form's size, or as much of it as the desktop's available
    // area has room for where its layout allows.
    void fitToDesktop();
    static constexpr int kWidth = 868;
    static constexpr int kHeight = 530;
    QPushButton* addButton(QGridLayout* grid, const char* name, const QString& text, GridPlace place,
                           void (ClusterManagement::*slot)());
    QWidget* buildTable();
    QWidget* buildProgress();
    void startSearch(int delayMs);
    void clearTable();
    void addScreenRows(const QString& screen);
    void setRowState(int row, const QString& state);
    QString rowState(int row) const;
    void setAllRows(const QString& state);
    // Whether at least one box of the table is proved, asking the operator for the others.
    bool checkPasswords();
    // The boxes' proved passwords into the table's and the manager's records.
    void storeProved(const QList<PlayerBoxInfo>& proved);
    // The source folder of a screen, or empty when its name leads out of the project.
    QString screenSource(const QString& screen) const;
    void setLocked(bool locked);
    // The row's box does not get its project: marked, and named in the send's account.
    void boxMissed(int row, const QString& reason);
    // The upload that runs failed: its box is missed, the send goes on.
    void uploadFailed(const QString& reason);
    // After a failed or cancelled upload of a large project.
    void endLargeTransferUnfinished();
    void endSending();
    // After the send: one message naming every box that did not get its project.
    void tellBoxesMissed();
    void restoreWorkingMode();
    void makeDialogWindow();

    CentralHub* m_hub;
    WorkingMode m_savedWorkingMode;
    QList<ClusterScreenInfo> m_screens;
    QList<QCheckBox*> m_screenBoxes;
    int m_screenMask = 0;
    // The boxes of the table's rows, in row order (copies of the manager's records).
    QList<PlayerBoxInfo> m_sendList;
    QString m_loadPath;
    PlayerBoxFtpLogin m_login;
    QBasicTimer m_sendTimer;
    qint64 m_lastSent = 0;
    bool m_largeTransfer = false;
    // The boxes of this send that did not get their project, each with why.
    QStringList m_missed;
    bool m_workingModeRestored = false;
    PassWordInputBox* m_accessBox = nullptr;
    dialogs::NestedLoopDeletion m_deletion{*this};

    QPushButton* m_btnSelect = nullptr;
    QPushButton* m_btnInvert = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnRelevancv = nullptr;
    QPushButton* m_btnRefresh = nullptr;
    QGroupBox* m_groupScreens = nullptr;
    QVBoxLayout* m_screenLayout = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QWidget* m_widgetProgress = nullptr;
    QLabel* m_labProgress = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_labSpeed = nullptr;
    QPushButton* m_btnClose = nullptr;
};

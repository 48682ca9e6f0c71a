#pragma once

#include "NestedLoopDeletion.h"
#include "WorkingMode.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CentralHub;
class QMessageBox;
struct FirmwareUpdateForm;

namespace dialogs {
class IDialogs;
}

// The card firmware window: switches the hub to sending cards on the serial
// line or to raw Ethernet, finds the cards, reads the target version from the
// image's header and hands the image to the manager's firmware update, then
// follows its thread to the result. The transfer and every check of the image
// against the cards are the managers'. Tells its opener when it closes, which
// deletes it: a close that comes while it waits (its card search, a notice) is
// put off until the wait is over; once closed it shows nothing more. A
// raw-Ethernet update keeps its adapter chosen; one whose adapter is lost waits
// for it, and may be given up by closing the window: it is cut short.
class FirmwareUpdate : public QWidget {
    Q_OBJECT
public:
    // Runs the event loop for the given milliseconds; the card search waits with it.
    using EventWait = std::function<void(int ms)>;

    explicit FirmwareUpdate(QWidget* parent = nullptr);
    ~FirmwareUpdate() override;

    void setEventWait(EventWait wait);
    // Where the image file is chosen; not owned; null: Qt's file dialog.
    void setDialogs(dialogs::IDialogs* dialogs);

    // The adapter's link state as shown, by the transport's status; empty for a
    // status that has no text (the label keeps what it shows).
    static QString linkStateText(int status);
    // Header bytes 9 to 11 in hexadecimal, "1.a.1f"; empty when the file has no whole header.
    static QString targetVersionOf(const QString& path);

signals:
    void signalClosed();

public slots:
    void slotSetupUpdateMode();
    void slotFindCard();
    void slotCardCount(int count);
    void slotSelectFirmwareFile();
    void slotStartUpdateFirmware();
    void slotUpdatePregress(int done, int total);
    void slotUpdateFinished(int first, int second);
    // Which sending cards the update reached, by address; told with its end.
    void slotUpdateReport(const QList<int>& updated, const QList<int>& failed, const QList<int>& notTried);
    void slotClose();
    void slotChangeNetDevice(int index);
    void slotUpgradeFileSize(int size);
    void slotSetProcessMaxValue(int maximum);
    void slotCardChangeSend() {}
    void slotCardChangeRecv() {}

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The raw-Ethernet adapter lost (problem given) or back: told while an update runs.
    void slotAdapterChanged(const QString& problem);

private:
    void initConnect();
    void initNetworkAdapters();
    void showLinkState(int index);
    void enableAdapterControls(bool enabled);
    void enableCardControls(bool enabled);
    void enableActions(bool enabled);
    void clearCardLabels();
    void searchSendingCards();
    void searchReceivingCards();
    // Asks before an image whose header check value does not match its contents.
    bool confirmImageCheck(const QString& path);
    int startManagerUpdate(const QString& path);
    void reportRefusal(int result);
    template <typename Thread>
    void followThread(Thread* thread);
    void showCardList();
    // While the adapter is lost the warning line says why, and Close gives up the
    // update; once it is back the update goes on and Close is locked again. The
    // link state follows.
    void showAdapterProblem();
    // The end of a raw-Ethernet update whose commands all went out, told as far as it is known.
    QString rawUpdateEnd(int blocks) const;
    // A warning box titled "Zerur" with a "Yes" button, run until answered.
    void showNotice(const QString& text);
    dialogs::IDialogs& dialogs();

    std::unique_ptr<FirmwareUpdateForm> m_form;
    CentralHub* m_hub = nullptr;
    WorkingMode m_productMode = WorkingRawEthernet;
    QString m_imagePath;
    QString m_targetVersion;
    int m_searchStep = 0;
    QString m_cardReport;
    QString m_warning; // the warning line's own text
    bool m_rawUpdateRuns = false;
    bool m_adapterLost = false; // while a raw update runs
    bool m_adapterLostInUpdate = false; // at any time in the raw update that runs
    int m_linkLossesAtStart = 0; // of the transport, as the raw update started
    bool m_closed = false;
    QPointer<QMessageBox> m_notice;
    EventWait m_wait;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    dialogs::IDialogs* m_dialogs = nullptr;
    dialogs::NestedLoopDeletion m_deletion{*this};
};

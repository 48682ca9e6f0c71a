#pragma once

#include "AdapterDirectory.h"
#include "ICommunication.h"
#include "IPictureRows.h"
#include "IRawEtherControl.h"
#include "PcapAdapter.h"
#include "Step4ColorData.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

class ImageSendThread;
class RecvPackageThread;
struct UnitBoxPara;

// The raw-Ethernet transport: sends on the Ethernet adapter chosen by its
// interface name, opened with libpcap while its link runs; receives frames in its
// receive thread and sends everything through its image thread, commands queued
// by sendPackage between the picture rows. It never moves to another adapter by
// itself: while the chosen one has no link or is missing, nothing is sent, and the
// log says so once. Only where nothing was ever chosen does its link watch take an
// adapter by itself, and only the one Ethernet adapter with a link: where several
// have one, nothing is sent until the user chooses. An adapter so taken is in use
// but no choice: it is not saved as one (adapterWasTaken).
class RawEtherLink : public QObject, public ICommunication, public IRawEtherControl {
    Q_OBJECT
public:
    static constexpr int kLinkWatchMs = 5000;

    // The interface table and the capture device list default to the system's.
    explicit RawEtherLink(std::unique_ptr<INetInterfaceTable> interfaces = nullptr,
                          std::unique_ptr<ICaptureDeviceList> captureDevices = nullptr,
                          int linkWatchMs = kLinkWatchMs, QObject* parent = nullptr);
    ~RawEtherLink() override;

    // Queues a command frame for the image thread: 0, or -1 when its payload is
    // missing, or while a card firmware update runs for any command but the update's own.
    int sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra) override;
    int waitingCommands() const override;
    QString sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra) override;
    QString sendCommandFirst(const uchar* data, uint length, uchar command, uchar card, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int) override {}
    // While a picture, the closing ones among them, is on its way out.
    bool hasUnwrittenFrames() const override;

    void setBlurBuffer(uchar*) {}
    void setGreenBuffer(uchar*) {}
    void setRedBuffer(uchar*) {}
    void setImageTateCount(int) {}
    void setUnitBoxList(QList<UnitBoxPara*>*) {}
    void setStep4ColorData(Step4ColorData) {}

    int InitHardware();
    // The system's interface table: 0, or 1 when it cannot be read.
    int getNetcardStatus(QVector<NetIfRecord>& records) const;
    int matchmac(const QString& mac) const;
    QString getMACAdress(const QString& adapterName) const;
    QString getNetCardMac(const QString& deviceText) const;
    bool getNetCardStatus(const QString& adapterName) const;
    int getCurrectNetcardStatus(int i) const;
    // The chosen adapter's link as it is now, listed or not; no link while none is chosen.
    int chosenAdapterLink() const;
    int getValidNetcardCount() const;
    // Why no adapter is listed, for the operator; empty while one is.
    QString noAdapterReason() const;
    // Capture index of valid adapter i; -1 without valid adapters.
    int getNetIndex(int i) const;
    QString getNetDevName(int i) const;
    // Capture index of the chosen adapter when last seen.
    int getNetDevNum() const override;
    // Position of the chosen adapter among the valid adapters; 0 when not among them.
    int getNetDevFixNum() const;
    // Interface name of the chosen adapter; empty while none was chosen.
    QString getCurrectNetDevName() const override;
    bool adapterWasTaken() const override { return m_taken; }
    void getLocalHostMac(uchar* out) const override;
    // The chosen adapter as the configuration names it; initNetWorkLoad opens it.
    // While a card firmware update runs, every change of the adapter is refused.
    void setLoadNetDevName(const QString& name) override;
    void initNetWorkLoad(int index) override;
    // Chooses valid adapter i (a list's entry); i negative opens the chosen one anew.
    void networkDevicesOpen(int i);
    // Chooses the adapter called name and opens it while its link runs; choosing
    // the adapter in use again changes nothing. Names other than an Ethernet
    // adapter's are refused, and any other while a card firmware update runs: false.
    bool chooseAdapter(const QString& name);
    // Why nothing goes out on the chosen adapter; empty while it is open.
    QString adapterProblem() const override;
    int linkLosses() const override { return m_adapter.linkLosses(); }
    void refreshNetDevice() override;
    void updateNetDevList() override;
    void setFindStart() override;
    void setFindStop() override;
    void setRecvBufA(uchar* destination, int length, bool exact) override;
    void setRecvBufB(uchar* destination, int length, bool exact) override;
    void addExitImage(QImage* picture) override;
    void setIsExit(bool exit) override;
    void setImageThreadLocked() override;
    void setImageThreadUnLocked() override;

public slots:
    void checkNetDevice();
    void slotSendScreenImage(QImage* picture);
    // The image thread reads the picture from rows as it sends it; skipped as a picture is.
    void slotSendPictureRows(std::shared_ptr<IPictureRows> rows);

signals:
    // A received frame of length bytes waits in buffer A (buffer 0) or B (1).
    void sendNetFrameSignal(int length, int buffer);
    // The progress of the queued commands; not while a card firmware update runs.
    void signalProcessRatio(int max, int ratio);
    void signalProcessFinished();
    void signalInformation(const QString& title, const QString& text);
    // Why nothing goes out on the chosen adapter, in the window's language, told
    // once as it changes (the adapter lost, its link gone); empty once it sends again.
    void adapterProblemChanged(const QString& problem);

private:
    // Empty once a command sent now went out, else why not.
    QString sentNowOrWhy(int result) const;
    // Commands other than the update's own are refused while it runs.
    bool refusedWhileFirmwareUpdates(uchar command);
    // Whether a change to the adapter asked is refused: a card firmware update runs.
    bool adapterKeptForUpdate(const QString& asked) const;

    // What the link last said of the chosen adapter.
    enum class Told {
        Nothing,
        Sending,
        NothingChosen,
        ChoiceNeeded,
        NoneListed, // nothing chosen, and no adapter can be listed to choose from
        Missing,
        NotEthernet,
        LinkDown,
        CannotOpen
    };

    // Opens the chosen adapter while it can carry frames, closes it while it cannot.
    void followChosenAdapter();
    // Nothing chosen yet: the one Ethernet adapter with a link is taken into use,
    // when it is listed; with none or several, nothing is taken.
    void takeTheOnlyAdapterWithLink();
    bool openChosen(int ifIndex);
    void closeAdapter();
    // Tells the state once, in the log in English whatever the window's language.
    void tell(Told state);
    // Why nothing goes out, in the window's language or in English; empty while sending.
    QString problem(bool translated) const;
    static const char* problemSource(Told state);
    // Why no adapter is listed, in the window's language or in English; empty while one is.
    QString noAdapterText(bool translated) const;
    const char* noAdapterSource() const;
    void adoptAdapterInUse();

    PcapAdapter m_adapter;
    AdapterDirectory m_directory;
    RecvPackageThread* m_recvThread = nullptr;
    ImageSendThread* m_imageThread = nullptr;
    uchar m_localAddress[6] = {0xDA, 0x01, 0x02, 0x03, 0x04, 0x05};
    int m_adapterInUse = 0;
    QString m_chosen;
    // m_chosen was taken as the only adapter with a link, not chosen.
    bool m_taken = false;
    bool m_open = false;
    int m_openIfIndex = -1; // the system's index of the interface opened, or tried
    Told m_told = Told::Nothing;
    QTimer m_linkWatch;
};

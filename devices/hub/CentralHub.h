#pragma once

#include "CommMode.h"
#include "WorkingMode.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class AuxBoard;
class IDisplayList;
class LedScreenBase;
class LedScreenManager;
class MediaCrate;
class PatternStage;
class ProgressPane;
class RawEtherLink;
class SerialLink;
class SocketLink;
class TransmitterDeck;
class QXmlStreamReader;

namespace dialogs {
class IDialogs;
}

// The one object through which the configuration program reaches LED hardware:
// owns the three device managers, the three transports (each made on first
// use), the test-pattern controller and the progress pane, takes the
// multi-function card manager on demand, makes one manager active by working
// mode and keeps "ledconfig.kvprj". GUI thread only.
class CentralHub : public QObject {
    Q_OBJECT
public:
    static CentralHub* instance();
    static void destroyInstance();
    // The folder the data root is made under; empty (the default) means the
    // user's documents. Takes effect for the paths asked for afterwards.
    static void setDocumentsFolder(const QString& folder);

    // How the hub makes its raw-Ethernet and serial transports; an empty maker
    // (the default) makes one on the system's adapters and ports. Takes effect
    // for the transports made afterwards, so tests can choose their adapters,
    // ports and waits.
    struct TransportMakers {
        std::function<std::unique_ptr<RawEtherLink>()> rawEther;
        std::function<std::unique_ptr<SerialLink>()> serial;
    };
    static void setTransportMakers(TransportMakers makers);
    // Where the test-pattern stage of a hub made afterwards finds the monitors;
    // an empty maker (the default) means Qt's screens.
    static void setDisplayListMaker(std::function<std::unique_ptr<IDisplayList>()> maker);

    ~CentralHub() override;

    LedScreenBase* getLedScreenBase() const { return m_active; }
    LedScreenManager* getLedScreenManager() const { return m_ledScreenManager; }
    TransmitterDeck* getTransmitterDeck() const { return m_transmitterDeck; }
    MediaCrate* getMediaCrateManager() const { return m_mediaCrate; }
    AuxBoard* getMultiFuncCardManager() const { return m_auxBoard; }
    RawEtherLink* getRawEtherLink() const { return m_rawEtherLink; }
    SerialLink* getSerialLink() const { return m_serialLink; }
    SocketLink* getSocketLink() const { return m_socketLink; }
    PatternStage* getPatternStage() const { return m_patternStage; }
    WorkingMode getWorkingMode() const { return m_workingMode; }
    // Whether a card firmware update runs on the transport of the working mode's
    // manager: nothing else is sent on it meanwhile.
    bool firmwareUpdateRuns() const;
    CommMode getCommunicationMode() const { return m_commMode; }
    CommMode getCommondMode() const { return m_commMode; }

    // Folders, each ending with a separator and made when missing.
    QString getRootPath() const;
    QString getLedScreenDir() const;
    QString getMultiFuncCardDir() const;
    QString getPlayerBoxConnectDir() const;
    QString getPlayerBoxUnitBoxDir() const;
    QString getDebugLogPath() const;
    QString getApplicationPath() const;

    // Makes the manager of mode active, binds its transport and wires the
    // signals between them and the progress pane; 8 binds the multi-function
    // card manager by comm and keeps the active manager; other modes only store the number.
    void setWorkingMode(WorkingMode mode, CommMode comm);
    void backupWorkmode();
    void resetWorkMode();
    void initFuncCardManager();

    void setTestWindowSize(QSize size);
    // The desktop rectangle the active manager's receiving cards cover; at (0, 0)
    // with width and height -1 when there are none.
    QRect getScreenGeometry();

    // "ledconfig.kvprj": a file that cannot be opened is ignored; a file that
    // cannot be written is told in a warning box.
    void loadConfig(QString path);
    // Reads the active manager's part of the data root's "ledconfig.kvprj" again,
    // leaving the working mode and the screen state as they are.
    void reloadConfig();
    void saveConfig(QString path);
    void showLoadConfig();

    // Where messages for the operator are shown; not owned, null restores Qt's message boxes.
    void setDialogs(dialogs::IDialogs* dialogs);
    // The dialogs set, else Qt's message boxes; the configuration program's windows tell through them too.
    dialogs::IDialogs& dialogs();

signals:
    void signalSendMode(int mode);
    void signalLoadConfigToInterface(QList<QString>& lines);

private:
    CentralHub();

    QString dataFolder(const QString& relative) const;
    void readConfigFile(const QString& path, bool deviceInterfaceOnly);
    void readConfigChild(QXmlStreamReader& xml);

    // Made when missing, with their operator messages wired.
    RawEtherLink* rawEtherLink();
    SerialLink* serialLink();
    SocketLink* socketLink();
    // Drops every connection the transport sends; its operator messages stay wired.
    template <typename Link>
    void dropConnections(Link* link);
    template <typename Link>
    void wireInformation(Link* link);

    // The raw-Ethernet transport, made when missing, freshly bound to its manager.
    RawEtherLink* bindRawEthernetManager();
    void switchToRawEthernet();
    void switchToSendingCard();
    void switchToPlayerBox(WorkingMode mode);
    void switchAuxCard(CommMode comm);
    void connectProgress(QObject* sender);

    static CentralHub* s_instance;
    static QString s_documentsFolder;
    static TransportMakers s_transportMakers;
    static std::function<std::unique_ptr<IDisplayList>()> s_displayListMaker;

    LedScreenBase* m_active = nullptr;
    LedScreenManager* m_ledScreenManager = nullptr;
    TransmitterDeck* m_transmitterDeck = nullptr;
    AuxBoard* m_auxBoard = nullptr;
    MediaCrate* m_mediaCrate = nullptr;
    RawEtherLink* m_rawEtherLink = nullptr;
    SerialLink* m_serialLink = nullptr;
    SocketLink* m_socketLink = nullptr;
    PatternStage* m_patternStage = nullptr;
    CommMode m_commMode = CommSerialViaSendCard;
    WorkingMode m_workingMode = WorkingSendingCard;
    CommMode m_savedCommMode = CommRawEthernet;
    WorkingMode m_savedWorkingMode = WorkingRawEthernet;
    ProgressPane* m_progressPane = nullptr;
    int m_lastMode = -1;
    bool m_firstSwitch = true;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    dialogs::IDialogs* m_dialogs = nullptr;
};

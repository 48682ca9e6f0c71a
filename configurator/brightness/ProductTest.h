#pragma once

#include "NestedLoopDeletion.h"
#include "ProductTestForm.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class CentralHub;
class PatternStage;
class TransmitterDeck;
struct SendCardInfo;
struct UnitBoxPara;

// The production test panel, shown by the hardware setting dialog. One for the
// program. It finds the sending card on the serial line, applies the parameter
// file to it or to the receiving cards behind it, tests the link and puts test
// patterns on the screen. Its sequences wait by running the event loop with the
// buttons locked, so the manager's replies arrive in the middle of them. GUI thread only.
class ProductTest : public QWidget {
    Q_OBJECT
public:
    // The sequences' periods in ms; the limits of the replies scale with the cards.
    struct Periods {
        int search = 1500;         // a sending-card search
        int patternStep = 1500;    // the colour and one-key pattern steps
        int searchRefresh = 500;   // the found count during a search; 0 or less: none
        int frameInterval = 80;    // between two link-test frames
        int perSendCard = 1000;    // after the sending-card parameters, per card
        int replyPerCard = 10000;  // the longest wait for a send or save reply, per card
        int oneKeyPause = 3100;    // the one-key screen test
        int longTimeStart = 200;   // before a long-time test's frames
        int closePortDelay = 500;  // after a long-time test on the sending tab
    };

    static ProductTest* instance();
    static void destroyInstance();
    ~ProductTest() override;

    const ProductTestForm& form() const { return m_form; }
    ProductTestForm& form() { return m_form; }
    void setPeriods(const Periods& periods) { m_periods = periods; }
    QString parameterFile() const { return m_parameterFile; }
    bool cardFound() const { return m_cardFound; }

public slots:
    void slotClose();
    void slotOneKeyTest();
    void slotModeChanged(int index);
    void slotReceiveCardFind();
    void slotSendCardFind();
    void slotConfigFileSelection();
    void disableOperation(bool disable);
    void slotSendAndSaveParameters();
    void slotBeginRecevCardColorTest();
    void slotBeginSendCardColorTest();
    void slotOneKeyDisplayStopped();
    void slotTestColor(bool on);
    void sendCardCommunicateTest();
    void recvCardCommunicateTest();
    void showCommTestRst(int received);
    void setUnitBoxParaOK();
    void saveUnitBoxParaOK();
    // A send or save ended without a card's answer: its account goes into the
    // messages, and the wait for it ends.
    void unitBoxParaFailed(const QString& account);
    void showRecvLontTimeTestRst(int received);
    void showSendLontTimeTestRst(int sent);
    void longTimeTest();
    void closeComPort();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    ProductTest();

    void connectForm();
    int currentTab() const;
    ProductTestCardTab& cardTab(int index);
    ProductTestCardTab& currentCardTab() { return cardTab(currentTab()); }

    // The message box.
    void writeLine(const QString& message);
    void clearLog();
    void resetColourButtons();
    void updateFoundCount(int count);

    // Waits that run the event loop; false when the panel was closed during the
    // wait, which then ends at once. The panel goes once its waits are over.
    bool waitUntil(int ms, const std::function<bool()>& done);
    bool pause(int ms);

    void setSearchState(bool searching);
    void startSearchRefresh();
    void stopSearchRefresh();
    // A search of the sending-card search period: false when the panel was closed during it.
    bool searchSendCards();
    int sendCardCount() const;
    int recvCardCount() const;
    void resetFindLabel();
    void resetApplyLabel();
    void endOperation();
    // "ledconfig.kvprj" in the data folder.
    QString defaultFile() const;
    // Takes the file as the parameter file and loads it into the hub, the
    // manager's records cleared first when asked.
    void loadParameterFile(const QString& path, bool clearFirst);

    void radioStep(bool enabled);
    void colourTest(QPushButton* button);
    void startOneKeyScreenTest();
    void communicateTest(QPushButton* button);
    void oneKeyTail();
    void copyFirstCardParameters();
    void sendAndSaveToSendCards();
    void sendToRecvCards();
    QRect unitBoxRect() const;
    void setLongTimeCount(int line, int count);

    ProductTestForm m_form;
    Periods m_periods;
    CentralHub* m_hub;
    TransmitterDeck* m_deck;
    PatternStage* m_stage;
    bool m_locked = false;
    QString m_rootPath;
    QString m_parameterFile;
    bool m_colourTestRunning = false;
    bool m_oneKeyRunning = false;
    bool m_cardFound = false;
    QElapsedTimer m_searchClock;
    int m_searchTimer = 0;
    int m_patternStep = 0;
    QTimer m_patternTimer;
    QList<UnitBoxPara*>* m_recvCards = nullptr;
    QList<SendCardInfo*>* m_sendCards = nullptr;
    int m_packagesPlanned = 0;
    bool m_sendDone = false;
    bool m_saveDone = false;
    bool m_batchFailed = false;
    bool m_alternating = false;
    QString m_longTimeLog;
    bool m_longTimeRunning = false;
    bool m_showResult = false;
    int m_packagesReceived = 0;
    dialogs::NestedLoopDeletion m_deletion{*this};
};

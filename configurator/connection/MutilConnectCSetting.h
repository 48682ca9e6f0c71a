#pragma once

#include "MutilConnectCSettingForm.h"
#include "SendCardPortShip.h"

#include <QList>
#include <QWidget>

#include <memory>

class ConnectionMapHost;
class QXmlStreamReader;
class QXmlStreamWriter;
class ScreenConnectSetting;

// The connection map of every screen the configurator drives: which receiving
// card sits where behind which sending card and port, one screen a tab, each
// tab a standard grid or a complex list (ScreenConnectSetting). An apply
// numbers every screen's chains from 0 and hands the port maps to the
// sending-card manager (working mode 1) and the receiving cards of all screens,
// as one list, to the host panel, which passes them to the active manager. A
// tab change lets the tab continue the numbering of the one left of it, for
// the editors only. The screens live in the tab widget and go with it, or when
// a load or Config removes them. GUI thread only.
class MutilConnectCSetting : public QWidget {
    Q_OBJECT
public:
    explicit MutilConnectCSetting(QWidget* parent = nullptr);
    ~MutilConnectCSetting() override;

    // The panel that takes the receiving cards and shows them; none leaves them here.
    void setHost(ConnectionMapHost* host);

    // Reads the children of "MutilConnection" (the reader on its start tag), then applies.
    void loadFromXml(QXmlStreamReader* reader);
    // Inside the element the caller opened: DisPlayConnect, ScreenCount and one
    // Connection per screen.
    void saveToXml(QXmlStreamWriter* writer) const;
    void applyConnectInfo();
    void refreshStandardTables();
    void setUnitBoxSize(int width, int height);
    bool isDisplayConnect() const;
    // Whether the connection is the operator's: loaded, or touched in the editor.
    // Until then it is the standard grid the editor starts with.
    bool isOperatorsConnection() const { return m_operators; }

    int screenCount() const { return m_screens.size(); }
    ScreenConnectSetting* screen(int index) const { return m_screens.at(index); }
    const MutilConnectCSettingForm& form() const { return *m_ui; }
    const QList<SendCardPortShip>& portMapShipList() const { return m_portMapShipList; }

signals:
    // Each gesture of the operator's in the editor, and each connection loaded.
    void operatorsConnectionTaken();

public slots:
    void slotSettingScreen();
    void slotDisplayConnect(int state);
    void slotCurrectTabWidgetChange(int);
    void updateRadioBtnStatus(int type);
    void changeScreenType(int type);
    void updateScreenConnectInfo(int oldAddr, int newAddr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new screen with its tab; its type reaches the radio buttons.
    ScreenConnectSetting* addScreen(const QString& title);
    void removeAllScreens();
    ScreenConnectSetting* currentScreen() const;
    void followTabChanges(bool follow);
    // Watches the operator's presses and keys on widget and every widget in it.
    void watchGestures(QWidget* widget);
    void takeAsOperators();

    std::unique_ptr<MutilConnectCSettingForm> m_ui;
    QList<SendCardPortShip> m_portMapShipList;
    QList<ScreenConnectSetting*> m_screens;
    ConnectionMapHost* m_host = nullptr;
    bool m_operators = false;
};

#pragma once

#include "RecvCardPosInoListInSend.h"
#include "ScreenConnectSettingForm.h"
#include "SendCardPortShip.h"

#include <QList>
#include <QWidget>

class ComplexConnectSetting;
class ConnectionMapHost;
class QXmlStreamReader;
class QXmlStreamWriter;
class StandardConnectSetting;

// The connection editor of one screen, one tab of the multi-screen map: it owns
// a standard grid (type 0) and a complex list (type 1), shows the one of its
// type and hides the other, and forwards the map's requests to the one that
// counts. Switching loses neither editor's content; the element "Connection"
// always holds both. A file may carry another type: it is kept and reported,
// and then neither editor counts unless one is shown. GUI thread only.
class ScreenConnectSetting : public QWidget {
    Q_OBJECT
public:
    explicit ScreenConnectSetting(QWidget* parent = nullptr);
    ~ScreenConnectSetting() override;

    int connectType() const { return m_connectType; }
    void setScreenIndex(int index);
    // The groups of the screens before this one; each editor continues their chains.
    void setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list);
    // The shown editor's groups, on a hidden tab those of the type's editor.
    QList<RecvCardPosInoListInSend> getUnitBoxInfoList();
    // The port maps of the same editor, as its last compute left them.
    QList<SendCardPortShip> getSendCardPortMapShipList() const;
    QList<RecvCardPosInoListInSend> getUnitBoxInfoListOfType();
    void refreshStandardTable();
    void setUnitBoxSize(int width, int height);
    // A sending card's address changed: both editors follow it.
    void updateConnectInfo(int oldAddr, int newAddr);

    // The reader stands on the start of "Connection"; reads to its end.
    void loadFromXml(QXmlStreamReader* reader);
    // The content of "Connection"; the caller writes its tags.
    void saveToXml(QXmlStreamWriter* writer) const;

    StandardConnectSetting* standardSetting() const { return m_standardSetting; }
    ComplexConnectSetting* complexSetting() const { return m_complexSetting; }
    const ScreenConnectSettingForm& form() const { return m_ui; }
    // Where the coordinates are shown; the multi-screen map passes on its own.
    void setHost(ConnectionMapHost* host) { m_host = host; }

signals:
    void screenType(int type);

public slots:
    // The forms with an argument suit a button's clicked(bool), which they ignore.
    void slotDisplayStandardSetting(bool);
    void slotDisplayStandardSetting();
    void slotDisplayComplexSetting(bool);
    void slotDisplayComplexSetting();
    // Shows the receiving cards' coordinates when state is not 0.
    void slotDisplayConnect(int state);
    void switchScreenType(int type);

private:
    static constexpr int kStandard = 0;
    static constexpr int kComplex = 1;

    // The shown editor's type, else m_connectType.
    int activeType() const;
    QList<RecvCardPosInoListInSend> unitBoxInfoListOf(int type);
    // Shows the editor of the type in the screen's place and hides the other.
    void display(int type);

    ScreenConnectSettingForm m_ui;
    StandardConnectSetting* m_standardSetting = nullptr;
    ComplexConnectSetting* m_complexSetting = nullptr;
    QList<RecvCardPosInoListInSend> m_preUnitBoxInfoList;
    int m_connectType = kStandard;
    ConnectionMapHost* m_host = nullptr;
};

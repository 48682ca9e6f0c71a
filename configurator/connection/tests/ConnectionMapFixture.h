/*
 * Gives the map tests a hub, a map whose host records its calls, and builders for the XML the map
 * reads. The builders nest: the cards or the cell go inside a connection, and loadMap puts the
 * root element around the connections. The hub is started during set-up, but a test has to call
 * makeMap before it loads, saves or reads tab titles, since those use the map without checking
 * that there is one.
 */
#pragma once

// Screens and the multi-screen map on the hub in working mode 1 (no cards
// searched), with a host that records what the map hands over.
#include "ComplexConnectSetting.h"
#include "ConnectionMapHost.h"
#include "MutilConnectCSetting.h"
#include "ScreenConnectSetting.h"
#include "StandardGridFixture.h"

#include <QTabWidget>

namespace ConnectionMap {

using StandardGrid::readXml;
using StandardGrid::xmlOf;

// Keeps the calls in order, so a test can check how many there were as well as what the last one
// held.
class RecordingHost : public ConnectionMapHost {
public:
    void updateUnitBoxList(QList<RecvCardPosInoListInSend> list) override { lists.append(list); }
    void displayCoordinate(bool state) override { displays.append(state); }

    QList<QList<RecvCardPosInoListInSend>> lists;
    QList<bool> displays;
};

// Cards at 32-pixel steps along one row, as the complex list's element holds them.
inline QString complexCards(int send, int port, int cards)
{
    // Spelled just as the editor saves its cards, so a test can look for the same text in a saved
    // map. Three cards stand at x 0, 32 and 64.
    QString xml = "<ComplexCSetting>";
    for (int num = 0; num < cards; ++num)
        xml += QString("<UnitBoxInfo><num>%1</num><sendNum>%2</sendNum><portNum>%3</portNum><startX>%4</startX>"
                       "<startY>0</startY><width>32</width><height>32</height></UnitBoxInfo>")
                   .arg(num)
                   .arg(send)
                   .arg(port)
                   .arg(32 * num);
    return xml + "</ComplexCSetting>";
}

// One assigned cell of a 2 x 1 grid.
inline QString standardCell(int send, int port)
{
    // The only record sits in column 1, so column 0 is unassigned. Width and height are left out
    // of the element.
    return QString("<StandaedCSetting><columns>2</columns><rows>1</rows><UnitBoxTableInfoList><UnitBoxTableInfo>"
                   "<num>0</num><sendNum>%1</sendNum><portNum>%2</portNum><tableX>1</tableX><tableY>0</tableY>"
                   "</UnitBoxTableInfo></UnitBoxTableInfoList></StandaedCSetting>")
        .arg(send)
        .arg(port);
}

// Type 0 is a standard screen and type 1 a complex one. The content may be empty.
inline QString connection(int type, const QString& content)
{
    return QString("<Connection><connectType>%1</connectType>%2</Connection>").arg(type).arg(content);
}

class MapFixture : public StandardGrid::GridFixture {
protected:
    void SetUp() override { startHub(WorkingSendingCard, CommSerialDirect); }

    void TearDown() override
    {
        // The map has to go first, while what the base fixture tears down still exists.
        map.reset();
        GridFixture::TearDown();
    }

    MutilConnectCSetting& makeMap()
    {
        // A second call in one test replaces the earlier map with a fresh one.
        map = std::make_unique<MutilConnectCSetting>();
        map->setHost(&host);
        map->resize(1400, 900);
        return *map;
    }

    void loadMap(const QString& content)
    {
        readXml("<MutilConnection>" + content + "</MutilConnection>",
                [&](QXmlStreamReader* reader) { map->loadFromXml(reader); });
    }

    QString savedMap() const
    {
        return xmlOf([&](QXmlStreamWriter* writer) {
            // The map writes only its content, so the root element is added around it here.
            writer->writeStartElement("MutilConnection");
            map->saveToXml(writer);
            writer->writeEndElement();
        });
    }

    QStringList tabTitles() const
    {
        QStringList titles;
        for (int tab = 0; tab < map->form().tabWidget->count(); ++tab)
            titles << map->form().tabWidget->tabText(tab);
        return titles;
    }

    // Declared before the map, and so destroyed after it, because the map is given a pointer to
    // this host.
    RecordingHost host;
    std::unique_ptr<MutilConnectCSetting> map;
};

} // namespace ConnectionMap

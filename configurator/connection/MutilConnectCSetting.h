#pragma once

#include <QStringList>
#include <QWidget>

class QXmlStreamReader;
class QXmlStreamWriter;

// The multi-screen connection editor: which receiving card sits where behind
// which sending card and port, one screen a tab. Until the screens can be edited
// here, the connections read from a parameter file are kept as they were read
// and written back unchanged.
class MutilConnectCSetting : public QWidget {
    Q_OBJECT
public:
    explicit MutilConnectCSetting(QWidget* parent = nullptr);

    // Hands the unit boxes and port maps of every screen to the device manager.
    void applyConnectInfo();
    // Re-applies the standard grid of every screen.
    void refreshStandardTables();
    // Inside the element the caller opened: DisPlayConnect, ScreenCount and one
    // Connection per screen.
    void saveToXml(QXmlStreamWriter* writer) const;
    // Reads the children of the element the reader stands on, then applies them.
    void loadFromXml(QXmlStreamReader* reader);
    int screenCount() const { return m_connections.size(); }
    // Whether the receiving cards' places are shown on the screen.
    bool isDisplayConnect() const { return m_displayConnect; }
    // The receiving-card size the standard grids of the W1 boxes lay out.
    void setUnitBoxSize(int width, int height);

public slots:
    void updateScreenConnectInfo(int oldAddress, int newAddress);

private:
    bool m_displayConnect = false;
    QStringList m_connections;
};

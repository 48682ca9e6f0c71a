// The manager's sub-tree of the hub's configuration file: the adapter it sends
// on, the print area and the current receiving-card record.
#include "LedScreenManager.h"

#include "IRawEtherControl.h"
#include "UnitBoxXml.h"
#include "VersionSummary.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>

namespace {

const QString kElement = QStringLiteral("LedScreenManager");
// Written by the sending-card manager; its record is read the same way.
const QString kSendManagerElement = QStringLiteral("LedSendManager");
const QString kUnitBoxList = QStringLiteral("UnitBoxList");
const QString kUnitBoxList2 = QStringLiteral("UnitBoxList2");
const QString kUnitBox = QStringLiteral("UnitBox");
const QString kNetDevNum = QStringLiteral("netdevnum");
const QString kNetDevName = QStringLiteral("netdevname");
const QString kPrintX = QStringLiteral("PrintX");
const QString kPrintY = QStringLiteral("PrintY");
const QString kPrintWidth = QStringLiteral("PrintWidth");
const QString kPrintHeight = QStringLiteral("PrintHeight");
constexpr uint16_t kRecordSet = 0x55AA;

// A text that is not a 32-bit decimal number reads as 0.
int readNumber(QXmlStreamReader& reader)
{
    return reader.readElementText().trimmed().toInt();
}

} // namespace

void LedScreenManager::SaveToFile(QXmlStreamWriter* writer)
{
    if (!writer)
        return;
    // An adapter taken as the only one with a link is no choice: the saved one
    // stays (none at a first start), and the next start takes afresh.
    if (m_raw && !m_raw->adapterWasTaken()) {
        m_netDevNum = m_raw->getNetDevNum();
        m_netDevName = m_raw->getCurrectNetDevName();
    }
    writer->writeStartElement(kElement);
    writer->writeTextElement(kNetDevNum, QString::number(m_netDevNum));
    writer->writeTextElement(kNetDevName, m_netDevName);
    writer->writeTextElement(kPrintX, QString::number(m_printX));
    writer->writeTextElement(kPrintY, QString::number(m_printY));
    writer->writeTextElement(kPrintWidth, QString::number(m_printWidth));
    writer->writeTextElement(kPrintHeight, QString::number(m_printHeight));
    writer->writeStartElement(kUnitBoxList);
    subSaveUnitBoxParaToFile(writer);
    writer->writeEndElement();
    writer->writeEndElement();
}

void LedScreenManager::LoadFromFile(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    while (reader->readNextStartElement()) {
        if (reader->name() != kElement && reader->name() != kSendManagerElement) {
            reader->skipCurrentElement();
            continue;
        }
        clearUnitBoxList();
        readManagerElement(*reader);
    }
    if (m_raw) {
        // The name says which adapter: one of another system (an old Windows
        // adapter's) is missing here, and nothing is sent until one is chosen.
        m_raw->setLoadNetDevName(m_netDevName);
        m_raw->initNetWorkLoad(m_netDevNum);
        if (m_unitBoxes) {
            for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
                m_raw->getLocalHostMac(record->mHostMac);
        }
    }
    setColorDataFromParas();
    updateCalculateScreenPosition();
}

void LedScreenManager::readManagerElement(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == kNetDevNum)
            m_netDevNum = readNumber(reader);
        else if (name == kPrintX)
            m_printX = readNumber(reader);
        else if (name == kPrintY)
            m_printY = readNumber(reader);
        else if (name == kPrintWidth)
            m_printWidth = readNumber(reader);
        else if (name == kPrintHeight)
            m_printHeight = readNumber(reader);
        else if (name == kNetDevName)
            m_netDevName = reader.readElementText();
        else if (name == kUnitBoxList || name == kUnitBoxList2)
            readUnitBoxList(reader);
        else
            reader.skipCurrentElement();
    }
}

void LedScreenManager::readUnitBoxList(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == kUnitBox)
            subLoadUnitBoxParaFromFile(&reader);
        else
            reader.skipCurrentElement();
    }
}

void LedScreenManager::subSaveUnitBoxParaToFile(QXmlStreamWriter* writer)
{
    if (writer && m_current)
        UnitBoxXml::write(*writer, *m_current, m_readback);
}

void LedScreenManager::subLoadUnitBoxParaFromFile(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    if (!m_current) {
        m_current = new UnitBoxPara;
        std::memset(m_current, 0, sizeof *m_current);
    }
    m_current->mDataType = kRecordSet;
    UnitBoxXml::read(*reader, *m_current, m_readback);
}

void LedScreenManager::loadclear()
{
    // The image thread reads the records while it sends.
    if (m_raw)
        m_raw->setImageThreadLocked();
    deleteUnitBoxList();
    if (m_raw)
        m_raw->setImageThreadUnLocked();
}

void LedScreenManager::getLoadConfigInfo(QList<QString>& lines)
{
    lines.clear();
    if (!m_unitBoxes || m_unitBoxes->isEmpty())
        return;
    const QString first = getNetDevName() + QLatin1Char(',') + tr("ReceiveCard") + QLatin1Char(',');
    lines = VersionSummary::lines(VersionSummary::countUnitBoxes(*m_unitBoxes), first, VersionSummary::furtherPrefix());
}

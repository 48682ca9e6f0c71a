// The manager's sub-tree of the configuration file: its current receiving-card
// record and its sending cards; on reading also a connection list.
#include "TransmitterDeck.h"

#include "RecvCardCommands.h"
#include "SendCardXml.h"
#include "UnitBoxXml.h"
#include "VersionSummary.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>

namespace {

using RecvCardCommands::kScreenPower;
using RecvCardCommands::kShutDownBack;
// The second byte of the screen-power command.
constexpr uchar kPowerOn = 1;
constexpr uchar kPowerOff = 2;

// Two element names are accepted for the manager's sub-tree when reading, while SaveToFile writes
// just LedSendManager.
bool isManagerElement(const QStringRef& name)
{
    return name == QLatin1String("LedSendManager") || name == QLatin1String("LedScreenManager");
}

// Reads past the element's end tag, so the caller's readNextStartElement loop goes on with the
// next sibling. Text that is not a number, or no text, gives 0.
int numberIn(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements).toInt();
}

RecvCardPosInfo readPlacedCard(QXmlStreamReader& xml)
{
    RecvCardPosInfo card;
    // Maps element names to the fields of the card being built, so a new field needs one more
    // entry here. Both "width" and "wdith" end in card.width; if an element holds both, the later
    // one wins.
    const std::pair<const char*, int32_t*> keys[] = {
        {"num", &card.num},       {"sendNum", &card.sendNum}, {"portNum", &card.portNum},
        {"screenNum", &card.screenNum}, {"startX", &card.startX}, {"startY", &card.startY},
        {"width", &card.width},   {"wdith", &card.width},     {"height", &card.height},
    };
    while (xml.readNextStartElement()) {
        const auto key = std::find_if(std::begin(keys), std::end(keys),
                                      [&](const auto& k) { return xml.name() == QLatin1String(k.first); });
        // An element without an entry has to be consumed whole. Otherwise the next
        // readNextStartElement would step into its children or stop at its end tag, and the rest
        // of the card would be lost.
        if (key == std::end(keys))
            xml.skipCurrentElement();
        else
            *key->second = numberIn(xml);
    }
    return card;
}

RecvCardPosInoListInSend readConnection(QXmlStreamReader& xml)
{
    RecvCardPosInoListInSend entry;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("sendNum")) {
            entry.sendNum = numberIn(xml);
        } else if (name == QLatin1String("portNum")) {
            entry.portNum = numberIn(xml);
        } else if (name == QLatin1String("UnitBoxList")) {
            // The list starts afresh for each UnitBoxList, so a second one inside the same
            // connection replaces the first instead of adding to it.
            entry.recvCardList.clear();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("unitbox"))
                    entry.recvCardList << readPlacedCard(xml);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

QList<RecvCardPosInoListInSend> readConnections(QXmlStreamReader& xml)
{
    QList<RecvCardPosInoListInSend> entries;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("UnitBoxListInSend"))
            entries << readConnection(xml);
        else
            xml.skipCurrentElement();
    }
    return entries;
}

} // namespace

// Writes what exists: without a current record or a sending-card list the matching element is left
// out, and readManagerElement copes with that because it goes by element names. The connection
// list is not written here, although the reader understands one.
void TransmitterDeck::SaveToFile(QXmlStreamWriter* xml)
{
    xml->writeStartElement(QStringLiteral("LedSendManager"));
    if (m_current) {
        xml->writeStartElement(QStringLiteral("UnitBoxList"));
        UnitBoxXml::write(*xml, *m_current, m_readback);
        xml->writeEndElement();
    }
    if (m_sendCards) {
        xml->writeStartElement(QStringLiteral("SendCardList"));
        for (const SendCardInfo* card : qAsConst(*m_sendCards))
            SendCardXml::write(*xml, *card, SendCardXml::WithSchedule);
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

void TransmitterDeck::loadclear()
{
    clearUnitBoxList();
}

// Works through the child elements of the reader's position. The old lists are emptied before an
// element is read, so the content of a manager element replaces them instead of being appended.
void TransmitterDeck::LoadFromFile(QXmlStreamReader* xml)
{
    while (xml->readNextStartElement()) {
        clearUnitBoxList();
        clearSendCardList();
        clearUnitBoxInfoList();
        if (isManagerElement(xml->name()))
            readManagerElement(*xml);
        else
            xml->skipCurrentElement();
    }
    // The port is opened before the shut-down-back command, because that command is sent to the
    // cards straight after loading.
    openCom();
    setShurtDownBack();
}

// UnitBoxList and UnitBoxList2 fill the same current record, so if both are present the later one
// is read over the earlier. The order of the children does not matter.
void TransmitterDeck::readManagerElement(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("UnitBoxList") || name == QLatin1String("UnitBoxList2"))
            readCurrentRecord(xml);
        else if (name == QLatin1String("SendCardList"))
            readSendCards(xml);
        else if (name == QLatin1String("UnitBoxListInSendList"))
            m_connections = readConnections(xml);
        else
            xml.skipCurrentElement();
    }
}

// A new record is zeroed byte by byte, so fields that the file does not mention read as 0. An
// existing record is kept as it is, and a load then writes over it.
void TransmitterDeck::ensureCurrentRecord()
{
    if (!m_current) {
        m_current = new UnitBoxPara;
        std::memset(static_cast<void*>(m_current), 0, sizeof(UnitBoxPara));
    }
}

void TransmitterDeck::subSaveUnitBoxParaToFile(QXmlStreamWriter* writer)
{
    if (writer && m_current)
        UnitBoxXml::write(*writer, *m_current, m_readback);
}

// The reader must already stand on the record's own element. readCurrentRecord, by contrast,
// starts at the enclosing list and looks for UnitBox children.
void TransmitterDeck::subLoadUnitBoxParaFromFile(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    ensureCurrentRecord();
    UnitBoxXml::read(*reader, *m_current, m_readback);
}

void TransmitterDeck::readCurrentRecord(QXmlStreamReader& xml)
{
    ensureCurrentRecord();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("UnitBox"))
            UnitBoxXml::read(xml, *m_current, m_readback);
        else
            xml.skipCurrentElement();
    }
}

void TransmitterDeck::readSendCards(QXmlStreamReader& xml)
{
    // The list is created on demand, because a null m_sendCards means that there is none yet. It
    // holds plain pointers to the records allocated below.
    if (!m_sendCards)
        m_sendCards = new QList<SendCardInfo*>;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("SendCard")) {
            xml.skipCurrentElement();
            continue;
        }
        auto* card = new SendCardInfo;
        SendCardXml::read(xml, *card, SendCardXml::WithSchedule, "TransmitterDeck::LoadFromFile");
        m_sendCards->append(card);
    }
}

int TransmitterDeck::PowerOnScreen()
{
    return sendScreenPower(kPowerOn);
}

int TransmitterDeck::PowerOffScreen()
{
    return sendScreenPower(kPowerOff);
}

// The state travels in the second byte: switching on sends 00 01, switching off 00 02.
int TransmitterDeck::sendScreenPower(uchar state)
{
    uchar payload[2] = {0, state};
    return setRTScreenParameter(kScreenPower, payload, int(sizeof payload), false);
}

void TransmitterDeck::setShurtDownBack()
{
    uchar payload[2] = {1, 1};
    setRTScreenParameter(kShutDownBack, payload, int(sizeof payload), true);
}

// Replaces the caller's lines. The serial port shown is that of the last sending card in the list
// and stands in the first line's prefix; further lines get the shared prefix. A missing or empty
// list adds no lines.
void TransmitterDeck::getLoadConfigInfo(QList<QString>& lines)
{
    lines.clear();
    if (m_sendCards && !m_sendCards->isEmpty()) {
        const QString first = tr("Com%1").arg(m_sendCards->last()->comPort) + QLatin1Char(',') + tr("SendCard")
            + QLatin1Char(',');
        lines += VersionSummary::lines(VersionSummary::countSendCards(*m_sendCards), first,
                                       VersionSummary::furtherPrefix());
    }
    if (m_unitBoxes && !m_unitBoxes->isEmpty()) {
        const QString prefix = tr(" ,ReceiveCard,");
        lines += VersionSummary::lines(VersionSummary::countUnitBoxes(*m_unitBoxes), prefix, prefix);
    }
}

/*
 * Keeps a board's cards on disk as one XML list plus one binary record file per card, all in the
 * folder given to loadDeviceInfo. Loading walks the list from top to bottom and fetches a card's
 * record as soon as its MAC text is read; a record that names a different MAC is refused. Saving
 * goes the other way: records first, then the list. The communication mode read near the top of
 * the list decides which later elements are used, so reader and writer must keep the same order.
 * m_dataFolder has to be set by a load before a save builds any path.
 */
#include "AuxBoard.h"

#include "CheckedSaveFile.h"
#include "SendCardXml.h"
#include "CardMacText.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <cstring>

namespace {

const QString kCardListFile = QStringLiteral("mfc.kvcxml");
const QString kCardFileSuffix = QStringLiteral(".mfcpara");
constexpr quint32 kLeadingMarker = 0x12345678;
constexpr quint32 kTrailingMarker = 0x87654321;
constexpr int kMarkerSize = 4;
// The trailing marker starts at kSize + 4, so a file is the record plus 8 bytes.
constexpr int kCardFileSize = kMarkerSize + int(MulFuncCardInfo::kSize) + kMarkerSize;

// Text that is no number gives 0. Reading the text also consumes the element's end tag, so a
// caller must not skip the element afterwards.
int numberIn(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements).toInt();
}

QString textIn(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace

// The parts are joined without a separator, so the folder must already end in one.
QString AuxBoard::cardFilePath(const QString& macText) const
{
    return m_dataFolder + macText + kCardFileSuffix;
}

void AuxBoard::loadDeviceInfo(const QString& folder)
{
    // Set before any card is read, because cardFilePath builds the record paths from it.
    m_dataFolder = folder;
    m_foreignCardFiles.clear();
    QFile file(folder + kCardListFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Without a readable list these defaults apply: cards reached over serial through a
        // sending card.
        m_workingMode = WorkingAuxCard;
        m_commMode = CommSerialViaSendCard;
        return;
    }
    QXmlStreamReader xml(&file);
    // A list with another root element or version is ignored, and the modes then stay as they
    // were.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("config")
        && xml.attributes().value(QLatin1String("version")) == QLatin1String("1.0"))
        readConfig(xml);
}

// Takes the children of the root element one at a time; each branch must consume its element
// whole, or the loop would step into its children. A WorkingMode other than WorkingAuxCard ends
// the reading, and nothing after it is taken.
void AuxBoard::readConfig(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("WorkingMode")) {
            if (numberIn(xml) != WorkingAuxCard) {
                qDebug() << "AuxBoard::loadDeviceInfo" << 1122 << "Load funcCard info error!";
                return;
            }
        } else if (name == QLatin1String("CommMode")) {
            m_workingMode = WorkingAuxCard;
            // Has to come before the adapter and card elements: their conditions test m_commMode,
            // and under another mode they fall through to the branch that skips them. writeConfig
            // keeps that order.
            m_commMode = CommMode(numberIn(xml));
        } else if (name == QLatin1String("netDevNum") && m_commMode == CommRawEthernet) {
            m_netDevNum = numberIn(xml);
        } else if (name == QLatin1String("netDevName") && m_commMode == CommRawEthernet) {
            m_netDevName = textIn(xml);
        } else if (name == QLatin1String("FunctionCardList")) {
            m_storedCards.clear();
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("MulFuncCardInfo")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const LocalMulFuncCardInfo card = readCard(xml);
                // Both lists start with the same cards; later search replies look up names and
                // remarks in m_storedCards.
                m_foundCards.append(card);
                m_storedCards.append(card);
            }
        } else if (name == QLatin1String("SendCardList")) {
            readSendCards(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Fields without an element keep their initial values. indexFile is kept as text only; the
// record's path is always built from the MAC text.
LocalMulFuncCardInfo AuxBoard::readCard(QXmlStreamReader& xml)
{
    LocalMulFuncCardInfo card;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("mCardMac")) {
            card.mCardMac = textIn(xml);
            // Needs the MAC text set just above. A card whose file is missing or refused still
            // stays in the list, only without that record.
            readCardFile(card);
        } else if (name == QLatin1String("otherName")) {
            card.otherName = textIn(xml);
        } else if (name == QLatin1String("indexFile")) {
            card.indexFile = textIn(xml);
        } else if (name == QLatin1String("mSendCardAddr") && m_commMode == CommSerialViaSendCard) {
            card.mSendCardAddr = uchar(numberIn(xml));
        } else if (name == QLatin1String("mSendCardPort") && m_commMode == CommSerialViaSendCard) {
            card.mSendCardPort = uchar(numberIn(xml));
        } else if (name == QLatin1String("powerRemark")) {
            readRemarks(xml, card);
        } else {
            xml.skipCurrentElement();
        }
    }
    return card;
}

// A file whose record names another MAC was copied from another card: taken, it
// would send this card's commands to that one.
void AuxBoard::readCardFile(LocalMulFuncCardInfo& card)
{
    // The text becomes part of a path, so it is checked before the path is built.
    if (!CardMacText::isFileName(card.mCardMac)) {
        qDebug() << "AuxBoard: card" << card.mCardMac << "is no MAC; its record file is not read";
        return;
    }
    const QString path = cardFilePath(card.mCardMac);
    // Read into a local first, so that a failed or foreign file leaves card.info untouched.
    MulFuncCardInfo record{};
    if (!loadFuncCardParaFromFile(&record, path))
        return;
    if (CardMacText::names(card.mCardMac, record.mac)) {
        card.info = record;
        return;
    }
    const QString inside = CardMacText::full(record.mac);
    // A record without a MAC (zeros) is no card's: refused and told alike.
    qDebug() << "AuxBoard:" << path << "holds the record of the card" << inside << "; refused";
    m_foreignCardFiles.insert(path, inside);
}

// Compares the card's text name with the MAC bytes inside its record. A card known only from the
// list fails this test, which keeps saveDeviceInfo from overwriting its file.
bool AuxBoard::hasOwnRecord(const LocalMulFuncCardInfo& card)
{
    return CardMacText::names(card.mCardMac, card.info.mac);
}

// Slots fill in the order of accepted elements, and the relay number is stored beside the text. An
// element relay3 that comes first lands in slot 0 as {3, text}. writeCard writes the relays
// upwards from 0, so there slot and number agree.
void AuxBoard::readRemarks(QXmlStreamReader& xml, LocalMulFuncCardInfo& card)
{
    static const QRegularExpression relayName(QStringLiteral("^relay([0-6])$"));
    int entry = 0;
    while (xml.readNextStartElement()) {
        // The name is copied because the reader's own reference to it does not outlast the next
        // read.
        const QRegularExpressionMatch relay = relayName.match(xml.name().toString());
        if (entry >= LocalMulFuncCardInfo::kRemarks || !relay.hasMatch()) {
            xml.skipCurrentElement();
            continue;
        }
        card.powerRemark[size_t(entry++)] = {relay.captured(1).toInt(), textIn(xml)};
    }
}

void AuxBoard::readSendCards(QXmlStreamReader& xml)
{
    m_sendCards.clear();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("SendCard")) {
            xml.skipCurrentElement();
            continue;
        }
        SendCardInfo card;
        SendCardXml::read(xml, card, SendCardXml::WithoutSchedule, "AuxBoard::loadDeviceInfo 1224");
        m_sendCards.append(card);
    }
}

// Writes nothing when either list is empty, so the files on disk stay as they are. A card without
// a usable name or record loses only its record file here; it still gets its entry in the list.
void AuxBoard::saveDeviceInfo()
{
    if (m_foundCards.isEmpty() || m_storedCards.isEmpty())
        return;
    for (const LocalMulFuncCardInfo& card : qAsConst(m_foundCards)) {
        if (!CardMacText::isFileName(card.mCardMac))
            qDebug() << "AuxBoard: card" << card.mCardMac << "is no MAC; no record file is written for it";
        else if (!hasOwnRecord(card))
            qDebug() << "AuxBoard: card" << card.mCardMac << "has no record of its own; its file is left as it is";
        else
            saveFuncCardParaToFile(&card.info, cardFilePath(card.mCardMac));
    }
    CheckedSaveFile file(m_dataFolder + kCardListFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QXmlStreamWriter xml(&file.device());
    writeConfig(xml);
    file.commit();
}

void AuxBoard::writeConfig(QXmlStreamWriter& xml)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE configuration>"));
    xml.writeStartElement(QStringLiteral("config"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeTextElement(QStringLiteral("WorkingMode"), QString::number(WorkingAuxCard));
    xml.writeTextElement(QStringLiteral("CommMode"), QString::number(m_commMode));
    if (m_commMode == CommRawEthernet) {
        getNetDevNum(); // keeps the adapter in use when it is the user's choice
        // Without a raw link the number is stored as -1, while the name is written as it stands.
        xml.writeTextElement(QStringLiteral("netDevNum"), QString::number(rawLink() ? m_netDevNum : -1));
        xml.writeTextElement(QStringLiteral("netDevName"), m_netDevName);
    }
    xml.writeStartElement(QStringLiteral("FunctionCardList"));
    for (const LocalMulFuncCardInfo& card : qAsConst(m_foundCards))
        writeCard(xml, card);
    xml.writeEndElement();
    // Writes no element at all for an empty list; on loading, m_sendCards is then left alone.
    SaveSendCardToFile(&xml);
    xml.writeEndElement();
    xml.writeEndDocument();
}

void AuxBoard::writeCard(QXmlStreamWriter& xml, const LocalMulFuncCardInfo& card)
{
    xml.writeStartElement(QStringLiteral("MulFuncCardInfo"));
    xml.writeTextElement(QStringLiteral("mCardMac"), card.mCardMac);
    xml.writeTextElement(QStringLiteral("otherName"), card.otherName);
    // Built anew from the MAC text, so an indexFile read earlier is not carried over.
    xml.writeTextElement(QStringLiteral("indexFile"), cardFilePath(card.mCardMac));
    if (m_commMode == CommSerialViaSendCard) {
        xml.writeTextElement(QStringLiteral("mSendCardAddr"), QString::number(card.mSendCardAddr));
        xml.writeTextElement(QStringLiteral("mSendCardPort"), QString::number(card.mSendCardPort));
    }
    xml.writeStartElement(QStringLiteral("powerRemark"));
    // Empty remarks are written too, so each slot finds its place again on loading.
    for (int i = 0; i < LocalMulFuncCardInfo::kRemarks; ++i)
        xml.writeTextElement(QStringLiteral("relay%1").arg(i), card.powerRemark[size_t(i)].second);
    xml.writeEndElement();
    xml.writeEndElement();
}

void AuxBoard::SaveSendCardToFile(QXmlStreamWriter* writer)
{
    if (m_sendCards.isEmpty())
        return;
    writer->writeStartElement(QStringLiteral("SendCardList"));
    for (const SendCardInfo& card : qAsConst(m_sendCards))
        SendCardXml::write(*writer, card, SendCardXml::WithoutSchedule);
    writer->writeEndElement();
}

// The size is tested first, since the marker checks read up to the last of those bytes. Longer
// files pass, and what follows the trailing marker is ignored. info is written only after all
// checks, so on false the caller's record is unchanged.
bool AuxBoard::loadFuncCardParaFromFile(MulFuncCardInfo* info, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < kCardFileSize || qFromLittleEndian<quint32>(data) != kLeadingMarker
        || qFromLittleEndian<quint32>(data + kCardFileSize - kMarkerSize) != kTrailingMarker)
        return false;
    std::memcpy(info, data + kMarkerSize, MulFuncCardInfo::kSize);
    return true;
}

// The struct's raw bytes are the file format: a change to its layout makes older files unreadable
// or wrong. Only the markers have a fixed byte order, so a file begins with 78 56 34 12.
void AuxBoard::saveFuncCardParaToFile(const MulFuncCardInfo* info, const QString& path)
{
    uchar bytes[kCardFileSize];
    qToLittleEndian(kLeadingMarker, bytes);
    std::memcpy(bytes + kMarkerSize, info, MulFuncCardInfo::kSize);
    qToLittleEndian(kTrailingMarker, bytes + kCardFileSize - kMarkerSize);
    // fromRawData does not copy; the local array outlives the call, which is what makes this
    // valid.
    CheckedSaveFile::write(path, QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), kCardFileSize));
}

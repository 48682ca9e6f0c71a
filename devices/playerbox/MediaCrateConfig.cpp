/*
 * Saves the discovered boxes as XML, loads them back and builds the text summary of a loaded
 * configuration. Saving and loading share the nesting PlayerBoxManager, PlayerBoxList, SendCard,
 * and SendCardXml handles the fields of one box. The summary joins the boxes held in memory with
 * receive-card lines that getPlayerUnitBoxInfo reads from each box's own file.
 */
#include "MediaCrate.h"

#include "BoxRecordReader.h"
#include "SendCardXml.h"
#include "VersionSummary.h"
#include "WorkingMode.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void MediaCrate::SaveToFile(QXmlStreamWriter* xml)
{
    xml->writeStartElement(QStringLiteral("PlayerBoxManager"));
    xml->writeStartElement(QStringLiteral("PlayerBoxList"));
    if (m_sendCards) {
        for (const SendCardInfo* box : qAsConst(*m_sendCards))
            SendCardXml::writePlayerBox(*xml, *box);
    }
    xml->writeEndElement();
    xml->writeEndElement();
}

void MediaCrate::LoadFromFile(QXmlStreamReader* xml)
{
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("PlayerBoxManager")) {
            xml->skipCurrentElement();
            continue;
        }
        // The old lists go only once a PlayerBoxManager element turns up, so a document without
        // one leaves the present boxes and cards alone.
        clearUnitBoxList();
        clearSendCardList();
        clearUnitBoxInfoList();
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("PlayerBoxList")) {
                xml->skipCurrentElement();
                continue;
            }
            // An empty PlayerBoxList still creates the list, so a loaded file without boxes gives
            // an empty list and not a null one.
            if (!m_sendCards)
                m_sendCards = new QList<SendCardInfo*>;
            while (xml->readNextStartElement()) {
                if (xml->name() != QLatin1String("SendCard")) {
                    xml->skipCurrentElement();
                    continue;
                }
                auto* box = new SendCardInfo;
                // The file keeps no model: a loaded box is taken for the model a box
                // that reports none is, so that firmware checks treat both alike.
                box->playerBox.model = QString::fromLatin1(BoxRecordReader::kDefaultModel);
                SendCardXml::readPlayerBox(*xml, *box);
                m_sendCards->append(box);
            }
        }
    }
}

void MediaCrate::getLoadConfigInfo(QList<QString>& lines)
{
    lines.clear();
    if (!m_sendCards)
        return;
    const QString kind = m_workingMode == WorkingPlayerBoxW1 ? tr(",W1,") : tr(",PlayerBox,");
    for (const SendCardInfo* box : qAsConst(*m_sendCards)) {
        lines.append(dottedAddress(box->playerBox.Pip_addr) + kind + tr("1,")
                     + VersionSummary::versionText(box->main_version, box->hardware_version, box->firmware_version));
        // getPlayerUnitBoxInfo empties the list it is given once the box's file opens, so each box
        // needs a list of its own; handing over lines would drop the boxes already added.
        QList<QString> cardLines;
        getPlayerUnitBoxInfo(box->playerBox.Pmac_addr, cardLines);
        lines.append(cardLines);
    }
}

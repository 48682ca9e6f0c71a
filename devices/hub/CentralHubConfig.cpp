/*
 * Reads and writes the XML configuration and reports its content to the interface. Loading walks
 * the children of the root element and passes each to readConfigChild, which may switch the
 * working mode and then feeds the active manager. Saving writes the same elements with the mode
 * first, because the elements after it need a manager to go to.
 */
#include "CentralHub.h"

#include "BoxPhonyTypeTable.h"
#include "CheckedSaveFile.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "OwnFile.h"
#include "PatternStage.h"
#include "UnitBoxPara.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Text that is not a number gives 0. The read also moves past the element's end tag, where the
// caller's loop has to continue.
int numberIn(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements).toInt();
}

} // namespace

void CentralHub::loadConfig(QString path)
{
    readConfigFile(path, false);
}

void CentralHub::reloadConfig()
{
    readConfigFile(getRootPath() + QStringLiteral("ledconfig.kvprj"), true);
}

// A file that does not open changes nothing. One with another root element or version has its
// elements ignored, but the steps after the parsing still run for the active manager.
void CentralHub::readConfigFile(const QString& path, bool deviceInterfaceOnly)
{
    QFile file;
    if (!OwnFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text))
        return;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("config")
        && xml.attributes().value(QLatin1String("version")) == QLatin1String("1.0")) {
        // Each pass must consume its child completely, or the next call would step into that
        // child's own elements.
        while (xml.readNextStartElement()) {
            if (deviceInterfaceOnly && xml.name() != QLatin1String("DeviceInterface"))
                xml.skipCurrentElement();
            else
                readConfigChild(xml);
        }
    }
    if (!m_active)
        return;
    // Checked after parsing, when the current record is the one just loaded: a custom scan table
    // has its parameters in a separate file under the data root.
    const UnitBoxPara* current = m_active->getCurrentUnitboxPara();
    if (current && current->boxPhonyType == BoxPhonyTypeTable::kCustomScanTable)
        m_active->loadUnitBoxParaFromFile(getRootPath() + QStringLiteral("LED.kvparas"));
    if (m_active->getUniboxList())
        m_patternStage->setTestWindowGeometry(getScreenGeometry());
}

// Elements that need a manager go to the one active when they are met.
void CentralHub::readConfigChild(QXmlStreamReader& xml)
{
    const QStringRef name = xml.name();
    if (name == QLatin1String("WorkingMode")) {
        // The communication mode is not in the file, so raw Ethernet is passed; only the auxiliary
        // card mode makes use of it.
        setWorkingMode(static_cast<WorkingMode>(numberIn(xml)), CommRawEthernet);
    } else if (m_active && name == QLatin1String("shurtDownState")) {
        m_active->setShurtDownState(numberIn(xml) != 0);
    } else if (m_active && name == QLatin1String("FullScreenType")) {
        m_active->setScreenType(numberIn(xml));
    } else if (m_active && name == QLatin1String("DeviceInterface")) {
        m_active->loadclear();
        // The manager reads from the shared stream and has to stop at the end of DeviceInterface,
        // because the caller's loop goes on from there.
        m_active->LoadFromFile(&xml);
    } else {
        xml.skipCurrentElement();
    }
}

void CentralHub::saveConfig(QString path)
{
    // The file may hold the player boxes' passwords: it is its owner's alone.
    // Set on the new file itself, never through the name.
    CheckedSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (opened) {
        file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QXmlStreamWriter xml(&file.device());
        xml.writeStartDocument();
        xml.writeDTD(QStringLiteral("<!DOCTYPE configuration>"));
        xml.setAutoFormatting(true);
        xml.writeStartElement(QStringLiteral("config"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        xml.writeTextElement(QStringLiteral("WorkingMode"), QString::number(m_workingMode));
        if (m_active) {
            xml.writeTextElement(QStringLiteral("shurtDownState"), QString::number(m_active->getShurtDownState() ? 1 : 0));
            xml.writeTextElement(QStringLiteral("FullScreenType"), QString::number(m_active->getScreenType()));
            xml.writeStartElement(QStringLiteral("DeviceInterface"));
            m_active->SaveToFile(&xml);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    // commit runs only if the file was opened; a failure of either step ends in the same warning.
    if (!opened || !file.commit())
        dialogs().warning(nullptr, tr("hint"), tr("Cannot write file %1:\n%2.").arg(path, file.errorString()));
}

void CentralHub::showLoadConfig()
{
    QList<QString> lines;
    if (m_workingMode == WorkingAuxCard)
        return;
    if (m_workingMode == WorkingPlayerBox || m_workingMode == WorkingPlayerBoxW1)
        m_mediaCrate->setDefaultPath(getRootPath());
    if (m_active)
        m_active->getLoadConfigInfo(lines);
    // The signal passes the local list by reference, so a receiver must not keep that reference.
    // An empty list sends nothing.
    if (!lines.isEmpty())
        emit signalLoadConfigToInterface(lines);
}

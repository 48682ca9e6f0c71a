#include "MutilConnectCSetting.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kMostScreens = 32;

// The element the reader stands on, with everything in it, as text.
QString elementText(QXmlStreamReader& reader)
{
    QString text;
    QXmlStreamWriter copy(&text);
    int depth = 0;
    for (;;) {
        copy.writeCurrentToken(reader);
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement() && --depth == 0)
            break;
        if (reader.atEnd())
            break;
        reader.readNext();
    }
    return text;
}

void writeElementText(QXmlStreamWriter& writer, const QString& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartDocument() && !reader.isEndDocument())
            writer.writeCurrentToken(reader);
    }
}

} // namespace

MutilConnectCSetting::MutilConnectCSetting(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("MutilConnectCSetting");
}

// The screens' unit boxes come with the screen tabs; without them there is
// nothing to hand on.
void MutilConnectCSetting::applyConnectInfo() {}

void MutilConnectCSetting::refreshStandardTables() {}

void MutilConnectCSetting::setUnitBoxSize(int, int) {}

void MutilConnectCSetting::updateScreenConnectInfo(int, int) {}

void MutilConnectCSetting::saveToXml(QXmlStreamWriter* writer) const
{
    writer->writeTextElement("DisPlayConnect", m_displayConnect ? "1" : "0");
    writer->writeTextElement("ScreenCount", QString::number(m_connections.size()));
    for (const QString& connection : m_connections)
        writeElementText(*writer, connection);
}

void MutilConnectCSetting::loadFromXml(QXmlStreamReader* reader)
{
    m_connections.clear();
    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("DisPlayConnect"))
            m_displayConnect = reader->readElementText().trimmed() == "1";
        else if (reader->name() == QLatin1String("Connection") && m_connections.size() < kMostScreens)
            m_connections.append(elementText(*reader));
        else
            reader->skipCurrentElement();
    }
    applyConnectInfo();
}

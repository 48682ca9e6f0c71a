#include "DisplayTesting.h"

#include "CheckedSaveFile.h"
#include "OwnFile.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kSmallestSpacing = 2;
const char* const kRootElement = "ledDisplayTest";
const char* const kVersion = "1.0";

// A size the painting can step by: a hand-edited file could hold 0 or less.
int spacingFrom(const QString& text)
{
    return std::max(text.toInt(), kSmallestSpacing);
}

} // namespace

bool DisplayTesting::saveState(const QString& path)
{
    CheckedSaveFile file(path);
    if (!file.open())
        return false;
    // An existing file may have been made read-only; its owner may write it again,
    // nobody else. Set on the new file, once the save may go on.
    if (QFile::exists(path))
        file.device().setPermissions(QFile::permissions(path) | QFileDevice::WriteOwner);
    QXmlStreamWriter writer(&file.device());
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE led>"));
    writer.writeStartElement(QLatin1String(kRootElement));
    writer.writeAttribute(QStringLiteral("version"), QLatin1String(kVersion));
    writer.writeStartElement(QStringLiteral("DisplayProperty"));
    const std::pair<const char*, QString> elements[] = {
        {"displayMode", QString::number(m_displayMode)},   {"actionMode", QString::number(m_actionMode)},
        {"optionMode", QString::number(m_optionMode)},     {"bmpPath", m_bmpPath},
        {"WidthLines", QString::number(m_widthLines)},     {"HeightLines", QString::number(m_heightLines)},
        {"WidthModule", QString::number(m_widthModule)},   {"HeightModule", QString::number(m_heightModule)}};
    for (const auto& [name, text] : elements)
        writer.writeTextElement(QLatin1String(name), text);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return file.commit();
}

void DisplayTesting::loadState()
{
    QFile file;
    if (!OwnFile::open(file, statePath(), QIODevice::ReadOnly | QIODevice::Text))
        return;
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement())
        return;
    if (reader.name() != QLatin1String(kRootElement)
        || reader.attributes().value(QStringLiteral("version")) != QLatin1String(kVersion)) {
        reader.raiseError(QStringLiteral("The file is not an led version 1.0 file."));
        qDebug() << "DisplayTesting::loadState:" << reader.errorString();
        return;
    }
    // The element inside the root is not looked at by name; its children are
    // applied in file order, and unknown ones are read past with their contents.
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement()) {
            const QString element = reader.name().toString();
            applyStateElement(element, reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    pictureChanged();
}

void DisplayTesting::applyStateElement(const QString& element, const QString& text)
{
    if (element == QLatin1String("displayMode")) {
        // Anything but a pattern key would leave nothing to paint.
        const int mode = text.toInt();
        m_displayMode = isPatternKey(mode) ? mode : int(KeyGray);
        doAction(m_displayMode);
    } else if (element == QLatin1String("actionMode")) {
        const int wanted = text.toInt();
        for (int bit : {ActionAutoSwitch, ActionGradualChange, ActionHideTips, ActionSystemCursor}) {
            if ((wanted & bit) != (m_actionMode & bit))
                doAction(bit);
        }
    } else if (element == QLatin1String("optionMode")) {
        m_optionMode = text.toInt();
    } else if (element == QLatin1String("bmpPath")) {
        m_bmpPath = text;
        if (m_optionMode == KeyPicture)
            doAction(KeyPicture);
    } else if (element == QLatin1String("WidthLines")) {
        m_widthLines = spacingFrom(text);
    } else if (element == QLatin1String("HeightLines")) {
        m_heightLines = spacingFrom(text);
    } else if (element == QLatin1String("WidthModule")) {
        m_widthModule = spacingFrom(text);
    } else if (element == QLatin1String("HeightModule")) {
        m_heightModule = spacingFrom(text);
    }
}

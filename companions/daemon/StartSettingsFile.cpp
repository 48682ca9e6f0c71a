/*
 * Loads the start settings from the player's XML file into the caller's struct. It resets the
 * struct, checks the root element, then walks each StartSetting element and stores the keys it
 * knows. A later duplicate of a key overwrites the earlier one.
 */
#include "StartSettingsFile.h"

#include "OwnFile.h"
#include "TimeOfDay.h"

#include <QFile>
#include <QXmlStreamReader>

namespace StartSettingsFile {

namespace {

// Text that is no number converts to 0, so "true" counts as off.
bool isOn(const QString& text)
{
    return text.toInt() == 1;
}

void readKey(QXmlStreamReader& xml, StartSettings& settings)
{
    const QStringRef name = xml.name();
    bool* flag = name == QLatin1String("AutoStart") ? &settings.AutoStart
        : name == QLatin1String("USBPlay")          ? &settings.USBPlay
        : name == QLatin1String("OnTimeReStart")    ? &settings.OnTimeReStart
        : name == QLatin1String("OnTimeStart")      ? &settings.OnTimeStart
        : name == QLatin1String("OnTimeExit")       ? &settings.OnTimeExit
        : name == QLatin1String("CrashAutoStart")   ? &settings.CrashAutoStart
                                                    : nullptr;
    QTime* time = name == QLatin1String("RestartTime") ? &settings.RestartTime
        : name == QLatin1String("StartTime")           ? &settings.StartTime
        : name == QLatin1String("ExitTime")            ? &settings.ExitTime
                                                       : nullptr;
    // Each branch must consume the element up to its end tag, or the caller's loop would lose its
    // place among the keys.
    if (flag)
        *flag = isOn(xml.readElementText());
    else if (time)
        *time = TimeOfDay::parseWithSeconds(xml.readElementText());
    else
        xml.skipCurrentElement();
}

void readStartSetting(QXmlStreamReader& xml, StartSettings& settings)
{
    while (xml.readNextStartElement())
        readKey(xml, settings);
}

} // namespace

void read(const QString& path, StartSettings& settings)
{
    // Reset before opening: a missing file or a wrong root leaves the defaults, with AutoStart as
    // it was.
    settings.resetKeepingAutoStart();
    QFile file;
    if (!OwnFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text))
        return;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("StartSettingPanel")
        || xml.attributes().value(QLatin1String("version")) != QLatin1String("1.0"))
        return;
    // Malformed XML ends the loops early; keys stored before the error keep their new values.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("StartSetting"))
            readStartSetting(xml, settings);
        else
            xml.skipCurrentElement();
    }
}

} // namespace StartSettingsFile

/*
 * Turns the start settings into a small XML document and back. One walk over the settings,
 * forEachSetting, serves both directions: load matches an element's name against it and save
 * writes elements from it, with the toText and fromText overloads chosen by the member's type.
 * Loading works on a copy that replaces the caller's settings once the file has been read, so a
 * failure leaves them untouched.
 */
#include "StartSettingsFile.h"

#include "archive/ConfigXml.h"

#include "records/LEDGlobalData.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace StartSettingsFile {

namespace {

constexpr const char* kRoot = "StartSettingPanel";
constexpr const char* kSection = "StartSetting";

enum class InFile { Written, ReadOnly };

// Every setting of the file, in the file's order. The visitor gets the element
// name, the member and whether the player writes it; one list serves both ways.
template <class Settings, class Visitor>
void forEachSetting(Settings& s, Visitor&& visit)
{
    // Settings is deduced const from save and plain from load, which lets one list both read and
    // assign the members. The order of these lines is the order in a saved file; load accepts the
    // elements in any order.
    visit("AutoStart", s.AutoStart, InFile::Written);
    visit("AutoPlay", s.AutoPlay, InFile::Written);
    visit("AutoMin", s.AutoMin, InFile::Written);
    visit("NeedToSavePro", s.NeedToSavePro, InFile::Written);
    visit("USBPlay", s.USBPlay, InFile::Written);
    visit("copyAct", s.copyAct, InFile::Written);
    visit("copyPath", s.copyPath, InFile::Written);
    // The quoted name is the file's and differs from the member here and in logPath; renaming it
    // would make load skip the element in files already saved.
    visit("SaveLog", s.mEnblelayerlog, InFile::Written);
    visit("logPath", s.mplayerlogpath, InFile::Written);
    visit("topMost", s.topMost, InFile::Written);
    visit("hideScreen", s.hideScreen, InFile::Written);
    visit("beyondScreen", s.beyondScreen, InFile::Written);
    visit("AllowDrag", s.AllowDrag, InFile::Written);
    visit("SavePosition", s.SavePosition, InFile::Written);
    visit("changeSize", s.changeSize, InFile::Written);
    // load takes this element when it is present, while save leaves it out, so a saved file does
    // not carry the flag.
    visit("backup", s.backup, InFile::ReadOnly);
    visit("backupInterval", s.backupInterval, InFile::Written);
    visit("OnTimeReStart", s.OnTimeReStart, InFile::Written);
    visit("OnTimeStart", s.OnTimeStart, InFile::Written);
    visit("OnTimeExit", s.OnTimeExit, InFile::Written);
    visit("RestartTime", s.RestartTime, InFile::Written);
    visit("StartTime", s.StartTime, InFile::Written);
    visit("ExitTime", s.ExitTime, InFile::Written);
    visit("CrashAutoStart", s.CrashAutoStart, InFile::Written);
    visit("hideMouse", s.hideMouse, InFile::Written);
    visit("normalMinimize", s.normalMinimize, InFile::Written);
}

QString toText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
QString toText(int value) { return QString::number(value); }
QString toText(const std::string& value) { return QString::fromStdString(value); }
QString toText(const QString& value) { return value; }

// toInt gives 0 for text that is no number, so the word true reads as off, and so does 2.
void fromText(const QString& text, bool& member) { member = text.toInt() == 1; }
// Text that is no number, or too large for an int, becomes 0; the range is not checked here.
void fromText(const QString& text, int& member) { member = text.toInt(); }
void fromText(const QString& text, std::string& member) { member = text.toStdString(); }
void fromText(const QString& text, QString& member) { member = text; }

// Reads one element of "StartSetting" into the setting of its name; unknown
// names are skipped whole.
void readSetting(QXmlStreamReader& xml, LEDGlobalData& settings)
{
    bool known = false;
    forEachSetting(settings, [&](const char* name, auto& member, InFile) {
        if (!known && xml.name() == QLatin1String(name)) {
            known = true;
            // Nested elements are skipped instead of raising an error, and the text around them is
            // kept.
            fromText(xml.readElementText(QXmlStreamReader::SkipChildElements), member);
        }
    });
    if (!known)
        xml.skipCurrentElement();
}

} // namespace

QString load(const QString& path, LEDGlobalData& settings)
{
    // Starts from the caller's values, so a setting without an element keeps the value it had.
    LEDGlobalData read = settings;
    const auto element = [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String(kSection)) {
            xml.skipCurrentElement();
            return;
        }
        while (xml.readNextStartElement())
            readSetting(xml, read);
    };
    const ConfigXml::ReadResult result = ConfigXml::read(path, QLatin1String(kRoot), element);
    // An empty answer means success to the caller, so a failure without a text of its own gets
    // one.
    if (!result.isRead())
        return result.error.isEmpty() ? QStringLiteral("empty, cut short or no settings file") : result.error;
    settings = read;
    return {};
}

bool save(const QString& path, const LEDGlobalData& settings, QString* error)
{
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE configuration>"), QLatin1String(kRoot),
                            [&](QXmlStreamWriter& xml) {
                                xml.writeStartElement(kSection);
                                forEachSetting(settings, [&](const char* name, const auto& member, InFile inFile) {
                                    if (inFile == InFile::Written)
                                        xml.writeTextElement(name, toText(member));
                                });
                                xml.writeEndElement();
                            },
                            error);
}

} // namespace StartSettingsFile

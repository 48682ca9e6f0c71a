/*
 * Writes and reads the screen layout as XML, leaving the file, the root element and the error
 * states to ConfigXml. save() and load() each hand it a callback for what lies inside the root.
 * The load callback gathers into one Contents through readContainer() and readScreen(), and that
 * is returned only when the whole read succeeds. The names of the child elements are spelled out
 * separately for writing and for reading, so a rename has to be made in both places.
 */
#include "ScreenLayoutFile.h"

#include "archive/ConfigXml.h"
#include "archive/DataFolder.h"
#include "ProjectState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ScreenLayoutFile {

namespace {

constexpr const char* kRoot = "RectConfig";
constexpr const char* kContainer = "GrabCointerPosition";
constexpr const char* kScreen = "ColorLedScreen";

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The program path belongs to the whole layout but is repeated in every screen element, so a
// layout without screens stores no path.
void writeScreen(QXmlStreamWriter& xml, const LedScreenInfo& screen, const QString& programPath)
{
    xml.writeStartElement(kScreen);
    xml.writeTextElement(QStringLiteral("screenId"), QString::number(screen.screenId));
    xml.writeTextElement(QStringLiteral("screenWidth"), QString::number(screen.width));
    xml.writeTextElement(QStringLiteral("screenHeight"), QString::number(screen.height));
    xml.writeTextElement(QStringLiteral("screenStartX"), QString::number(screen.startX));
    xml.writeTextElement(QStringLiteral("screenStartY"), QString::number(screen.startY));
    xml.writeTextElement(QStringLiteral("screenDirection"), QString::number(screen.direction));
    xml.writeTextElement(QStringLiteral("BackPixPath"), fromUtf8(screen.BackPixPath));
    xml.writeTextElement(QStringLiteral("ledName"), fromUtf8(screen.ledName));
    xml.writeTextElement(QStringLiteral("profilepath"), programPath);
    xml.writeEndElement();
}

// backuped stays unset when its element is absent, so a caller can tell a missing marker from a
// stored "0". A number other than 1 counts as false.
void readContainer(QXmlStreamReader& xml, Contents& contents)
{
    while (xml.readNextStartElement()) {
        // The position is the screen configuration's business; it is read over.
        if (xml.name() == QLatin1String("backuped"))
            contents.backuped = ConfigXml::readNumber(xml) == 1;
        else
            xml.skipCurrentElement();
    }
}

// A refused path leaves the earlier one in place: with "a.kvpro" in the first screen and "b.txt"
// in the second, programPath stays "a.kvpro".
void readProgramPath(QXmlStreamReader& xml, Contents& contents)
{
    const QString path = ConfigXml::readText(xml);
    if (ProjectState::isAcceptedProgramPath(path))
        contents.programPath = path;
    else
        qWarning() << "Program path passed over, it names no project file:" << path;
}

void readScreen(QXmlStreamReader& xml, Contents& contents)
{
    LedScreenInfo screen;
    // Ties element names to the fields of the local screen, so another whole-number field needs
    // only another row here and a line in writeScreen().
    const std::pair<const char*, int*> numbers[] = {
        {"screenId", &screen.screenId},         {"screenWidth", &screen.width},   {"screenHeight", &screen.height},
        {"screenStartX", &screen.startX},       {"screenStartY", &screen.startY},
        {"screenDirection", &screen.direction},
    };
    // Ends at the closing tag of this screen. Every branch has to use up its element, unknown ones
    // included, or the loop would take nested elements for fields of the screen.
    while (xml.readNextStartElement()) {
        // The name refers to the reader's own buffer, so it is compared before a branch reads
        // further.
        const QStringRef name = xml.name();
        const auto number = std::find_if(std::begin(numbers), std::end(numbers),
                                         [&](const auto& entry) { return name == QLatin1String(entry.first); });
        if (number != std::end(numbers))
            *number->second = ConfigXml::readNumber(xml);
        else if (name == QLatin1String("BackPixPath"))
            screen.BackPixPath = ConfigXml::readText(xml).toStdString();
        else if (name == QLatin1String("ledName"))
            screen.ledName = ConfigXml::readText(xml).toStdString();
        else if (name == QLatin1String("profilepath"))
            readProgramPath(xml, contents);
        else
            xml.skipCurrentElement();
    }
    // A screen is added even when elements are missing; those fields keep the defaults of
    // LedScreenInfo. The list follows the order in the file.
    contents.screens.append(screen);
}

} // namespace

// Folder and name are joined without a separator, so getDataDirPath() has to end with one.
QString defaultPath()
{
    return getDataDirPath() + QLatin1String(kFileName);
}

bool save(const QString& path, const Layout& layout, QString* error)
{
    const auto body = [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kContainer);
        xml.writeTextElement(QStringLiteral("containerX"), QString::number(layout.container.x()));
        xml.writeTextElement(QStringLiteral("containerY"), QString::number(layout.container.y()));
        xml.writeTextElement(QStringLiteral("backuped"), layout.backuped ? "1" : "0");
        xml.writeEndElement();
        for (const LedScreenInfo& screen : layout.screens)
            writeScreen(xml, screen, layout.programPath);
        // The quint8 is promoted to int, so 1 is written as the digit "1". load() skips this
        // element.
        xml.writeTextElement(QStringLiteral("screenIsMove"), QString::number(layout.screenIsMove));
    };
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE configuration>"), QLatin1String(kRoot), body, error);
}

Contents load(const QString& path)
{
    Contents read;
    const auto element = [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String(kContainer))
            readContainer(xml, read);
        else if (xml.name() == QLatin1String(kScreen))
            readScreen(xml, read);
        else
            xml.skipCurrentElement();
    };
    const ConfigXml::ReadResult result = ConfigXml::read(path, QLatin1String(kRoot), element);
    if (result.isRead()) {
        read.opened = true;
        return read;
    }
    // Starts from a fresh Contents, so what was gathered before a failure is dropped: two screens
    // followed by broken XML give an empty list.
    Contents contents;
    // opened is also true for a file that was opened but could not be used, so callers have to
    // look at error as well.
    contents.opened = result.status != ConfigXml::ReadResult::Status::NotOpened;
    contents.error = result.status == ConfigXml::ReadResult::Status::OtherRoot
                         ? QCoreApplication::translate("ScreenLayoutFile", "The file is not an led version 1.0 file.")
                         : result.error;
    return contents;
}

} // namespace ScreenLayoutFile

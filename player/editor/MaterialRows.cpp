/*
 * Chooses what a material's table row displays: an icon resource picked by the kind number, and a
 * line of text taken from the record. text() switches on itemtype, casts the record to the struct
 * that kind uses and decodes the chosen field through a small helper, because some fields hold
 * local 8-bit bytes and others UTF-8. The window mode changes the result just for the text, clock,
 * timer and weather kinds. Nothing here keeps state between calls.
 */
#include "MaterialRows.h"

#include "records/GifData.h"
#include "records/FlashData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/WebData.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

namespace {

constexpr int kShortTextLength = 10;

QString fromLocal(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.c_str(), static_cast<int>(bytes.size()));
}

QString fromUtf8(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

bool isTextWindowMode(int windowMode)
{
    return windowMode == 2 || windowMode == 3;
}

QString shortText(const std::string& text)
{
    // Decoding comes before cutting: a cut at ten bytes could split a multi-byte UTF-8 character.
    const QString whole = fromUtf8(text);
    // Ten characters stay whole; eleven become the first ten plus "...", thirteen in all.
    if (whole.size() <= kShortTextLength)
        return whole;
    return whole.left(kShortTextLength) + QStringLiteral("...");
}

QString rtfPathText(const std::string& path)
{
    // The path's encoding is settled by the disk: the UTF-8 reading wins if such a file exists,
    // otherwise the bytes are read as local 8-bit, also when the file is missing.
    const QString utf8 = fromUtf8(path);
    return QFileInfo::exists(utf8) ? utf8 : fromLocal(path);
}

} // namespace

namespace MaterialRows {

QString iconPath(int kind)
{
    // Kinds without a case below, such as 12 and 17, keep this icon.
    const char* path = ":/main_page/images/P7_Icon/simpleText_item.png";
    switch (kind) {
    case 11: path = ":/main_page/images/P7_Icon/image_icon.png"; break;
    case 13: path = ":/main_page/images/P7_Icon/multiText_icon.png"; break;
    case 14: path = ":/main_page/images/P7_Icon/gif_icon.png"; break;
    case 15: path = ":/main_page/images/P7_Icon/clock_icon.png"; break;
    case 16: path = ":/main_page/images/doc_icon.png"; break;
    case 18: path = ":/main_page/images/P7_Icon/ppt_icon.png"; break;
    case 20: path = ":/main_page/images/P7_Icon/flash_icon.png"; break;
    case 21: path = ":/main_page/images/P7_Icon/video_icon.png"; break;
    case 23: path = ":/main_page/images/P7_Icon/excel_icon.png"; break;
    case 26: path = ":/main_page/images/P7_Icon/timing_icon.png"; break;
    case 28: path = ":/main_page/images/P7_Icon/weather.png"; break;
    case 29: path = ":/main_page/images/P7_Icon/web_icon.png"; break;
    case 30: path = ":/main_page/images/P7_Icon/screen_cut.png"; break;
    case 32: path = ":/main_page/images/music_icon.png"; break;
    case 33: path = ":/main_page/images/P7_Icon/colorText_item.png"; break;
    case 40: path = ":/main_page/images/P7_Icon/video_camera.png"; break;
    default: break;
    }
    return QDir::toNativeSeparators(QString::fromLatin1(path));
}

QString text(const MaterialBase& material, int windowMode)
{
    // The casts are unchecked, so itemtype must agree with the record's real struct.
    switch (material.itemtype) {
    case 11:
        return fromLocal(static_cast<const ImageData&>(material).path);
    case 12:
    case 33: {
        // Both kinds share one record: a text window shows the text itself, other windows the path
        // of its file.
        const auto& text = static_cast<const SingleLineTxtData&>(material);
        return isTextWindowMode(windowMode) ? shortText(text.simpletext) : fromUtf8(text.FilePath);
    }
    case 13:
        return rtfPathText(static_cast<const TableData&>(material).RTFpath);
    case 14:
        return fromLocal(static_cast<const GifData&>(material).widgetdisplaypath);
    case 20:
        return fromLocal(static_cast<const FlashData&>(material).widgetdisplaypath);
    case 21:
        return fromLocal(static_cast<const MediaData&>(material).widgetdisplaypath);
    case 15:
    case 26:
        return isTextWindowMode(windowMode) ? QString() : fromUtf8(material.name);
    case 16:
    // These kinds share TableData with kind 13 but show another of its paths.
    case 18:
    case 23:
        return fromUtf8(static_cast<const TableData&>(material).tab_json_path);
    case 28:
        return isTextWindowMode(windowMode) ? QString() : QObject::tr("Weather");
    case 29:
        return fromUtf8(static_cast<const WebData&>(material).url);
    case 30:
        return fromUtf8(material.name);
    case 40:
        return fromLocal(material.name);
    default:
        return QString();
    }
}

} // namespace MaterialRows

#include "MediaKinds.h"

#include <QStringList>

#include <map>

namespace MediaKinds {

namespace {

const QStringList kPictures = {"jpeg", "jpg", "bmp", "png"};
const QStringList kGif = {"gif"};
const QStringList kFlash = {"swf"};
const QStringList kVideo = {"rm", "rmvb", "asf", "avi", "mov", "divx", "flv", "mpg", "mpeg", "mpe", "wmv", "mp4",
    "mkv", "vob", "3gp", "f4v", "mtv", "amv", "m2ts", "m4v", "m2v", "ts"};
const QStringList kDocuments = {"doc", "docx", "docm", "rtf"};
const QStringList kSheets = {"xls", "xlsm", "xlsx", "kvtbs"};
const QStringList kPresentations = {"ppt", "pptx", "pptm"};
const QStringList kText = {"txt"};
const QStringList kProgram = {"kvpro"};

// Pages of documents, tables and slides are pictures beside their source file;
// window backgrounds may be pictures or animations; a timed command names a program file.
const std::map<std::string, QStringList>& extensionsByRecord()
{
    static const std::map<std::string, QStringList> table = {
        {"ImageData", kPictures},
        {"GifData", kGif},
        {"FlashData", kFlash},
        {"MediaData", kVideo},
        {"TableData", kPictures + kDocuments + kSheets + kPresentations},
        {"SingleLineTxtData", kText},
        {"LEDScreenData", kPictures},
        {"FragmentData", kPictures},
        {"WindowData", kPictures},
        {"WindowDataBackGroundEffect", kPictures + kGif + kFlash + kVideo},
        {"timingtask_data", kProgram},
    };
    return table;
}

} // namespace

bool plays(const std::string& recordElement, const QString& extension)
{
    const auto found = extensionsByRecord().find(recordElement);
    if (found == extensionsByRecord().end() || !extension.startsWith(QLatin1Char('.')))
        return false;
    return found->second.contains(extension.mid(1), Qt::CaseInsensitive);
}

} // namespace MediaKinds

#include "PlayLogFile.h"

#include <QDir>
#include <QFile>

namespace {

// Base-10 text to a 32-bit number; anything else reads 0.
int32_t logNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Stores the text of the element the reader stands on in its field of item, when
// the element is one of the record's.
void readLogField(QXmlStreamReader& reader, PlayLogItem& item)
{
    const QStringRef name = reader.name();
    QString* text = nullptr;
    int32_t* number = nullptr;
    if (name == QLatin1String("mMaterialname"))
        text = &item.materialName;
    else if (name == QLatin1String("mStartTime"))
        number = &item.startTime;
    else if (name == QLatin1String("mStopTime"))
        number = &item.stopTime;
    else if (name == QLatin1String("mDuration"))
        number = &item.duration;
    else if (name == QLatin1String("mfPlayResult"))
        number = &item.playResult;
    else if (name == QLatin1String("mledname"))
        text = &item.screenName;
    else if (name == QLatin1String("mactname"))
        text = &item.actName;
    else if (name == QLatin1String("mcontextname"))
        text = &item.windowName;
    else if (name == QLatin1String("Region"))
        text = &item.region;
    else if (name != QLatin1String("module_ver"))
        return;
    const QString value = reader.readElementText();
    if (text)
        *text = value;
    else if (number)
        *number = logNumber(value);
}

} // namespace

QStringList PlayLogFile::findLogFiles(const QString& folder, const QDate& day)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    const QString dayText = day.toString(QStringLiteral("yyyyMMdd"));
    QStringList paths;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (file.fileName().contains(dayText, Qt::CaseSensitive))
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

QStringList PlayLogFile::findRangeLogFiles(const QString& folder, const QDate& first, const QDate& last)
{
    const QDate from = qMin(first, last);
    const QDate to = qMax(first, last);
    QStringList paths;
    for (QDate day = from; day <= to; day = day.addDays(1))
        paths += findLogFiles(folder, day);
    return paths;
}

void PlayLogFile::loadLogFile(const QString& path, const ItemSink& sink)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    reader_.setDevice(&file);
    PlayLogItem item;
    while (!reader_.atEnd() && !reader_.hasError()) {
        const QXmlStreamReader::TokenType token = reader_.readNext();
        if (token == QXmlStreamReader::StartElement)
            readLogField(reader_, item);
        else if (token == QXmlStreamReader::EndElement && reader_.name() == QLatin1String("LOG_RECORD"))
            sink(item);
    }
    reader_.clear();
}

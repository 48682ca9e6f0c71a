#include "PlayLogFile.h"

#include <QDir>
#include <QFile>

namespace {

// Base-10 text to a 32-bit number; anything else reads 0.
int32_t logNumber(const QStringRef& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Where the text of a record's element goes: a text field or a number field of
// the working item, or nowhere ("module_ver").
struct FieldTarget {
    QString* text = nullptr;
    int32_t* number = nullptr;
};

// False when the element is none of the record's.
bool targetOf(const QStringRef& name, PlayLogItem& item, FieldTarget& target)
{
    target = {};
    if (name == QLatin1String("mMaterialname"))
        target.text = &item.materialName;
    else if (name == QLatin1String("mStartTime"))
        target.number = &item.startTime;
    else if (name == QLatin1String("mStopTime"))
        target.number = &item.stopTime;
    else if (name == QLatin1String("mDuration"))
        target.number = &item.duration;
    else if (name == QLatin1String("mfPlayResult"))
        target.number = &item.playResult;
    else if (name == QLatin1String("mledname"))
        target.text = &item.screenName;
    else if (name == QLatin1String("mactname"))
        target.text = &item.actName;
    else if (name == QLatin1String("mcontextname"))
        target.text = &item.windowName;
    else if (name == QLatin1String("Region"))
        target.text = &item.region;
    else
        return name == QLatin1String("module_ver");
    return true;
}

// Stores a field element's text. Names repeat from record to record, so an
// unchanged text keeps the copy the item already holds.
void storeField(const FieldTarget& target, const QString& text)
{
    if (target.text && *target.text != text)
        *target.text = QString(text.constData(), text.size());
    else if (target.number)
        *target.number = logNumber(QStringRef(&text));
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
    FieldTarget field;
    bool inField = false; // inside one of the record's elements, gathering its text
    while (!reader_.atEnd() && !reader_.hasError()) {
        switch (reader_.readNext()) {
        case QXmlStreamReader::StartElement:
            if (inField)
                reader_.raiseError(QStringLiteral("A field holds an element."));
            else if ((inField = targetOf(reader_.name(), item, field)))
                fieldText_.resize(0);
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (inField)
                fieldText_ += reader_.text();
            break;
        case QXmlStreamReader::EndElement:
            if (inField)
                storeField(field, fieldText_);
            else if (reader_.name() == QLatin1String("LOG_RECORD"))
                sink(item);
            inField = false;
            break;
        default:
            break;
        }
    }
    reader_.clear();
}

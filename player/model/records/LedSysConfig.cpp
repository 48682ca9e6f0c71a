#include "records/LedSysConfig.h"

#include "archive/RecordStream.h"

#include <QCoreApplication>

int LedSysConfig::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("LedSysConfig");
    LEDGlobalData::serialize(archive, save);
    s.end();
    return s.result();
}

QString LedSysConfig::filePath()
{
    return QCoreApplication::applicationFilePath() + QStringLiteral(".cfg");
}

bool LedSysConfig::load(const QString& path)
{
    ILedFile* archive = createArchive(true);
    if (archive->open(path, ILedFile::ModeRead) != 0)
        return false;
    return serialize(*archive, false) == 0;
}

bool LedSysConfig::save(const QString& path)
{
    ILedFile* archive = createArchive(true);
    if (archive->open(path, ILedFile::ModeWrite) != 0)
        return false;
    serialize(*archive, true);
    return archive->close() == 0;
}

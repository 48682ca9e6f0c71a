/*
 * Finds, loads and saves the user's configuration file. A start calls loadOrDefaults, which reads
 * the user's file if it exists and otherwise borrows settings from a defaults file. Loading and
 * saving both go through serialize, which wraps the global settings in an outer element.
 */
#include "records/LedSysConfig.h"

#include "archive/ArchiveXML.h"
#include "archive/RecordStream.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

int LedSysConfig::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("LedSysConfig");
    LEDGlobalData::serialize(archive, save);
    // No field of the outer element carries FlagLast, so it has to be closed explicitly.
    s.end();
    return s.result();
}

QString LedSysConfig::filePath()
{
    // fileName() keeps the extension, so an executable player.exe gives player.exe.cfg.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".cfg");
}

QString LedSysConfig::defaultsFilePath()
{
    return QCoreApplication::applicationFilePath() + QStringLiteral(".cfg");
}

bool LedSysConfig::loadOrDefaults(const QString& path, const QString& defaultsPath, QString* openError)
{
    // Once the user's file exists its result is final: if it fails to load, the defaults are not
    // tried.
    if (QFileInfo::exists(path))
        return load(path, openError);
    // Loading into a separate object leaves the current settings untouched when the defaults file
    // fails.
    LedSysConfig defaults;
    if (!defaults.load(defaultsPath))
        return false;
    // The copy must be taken before the assignment below, which overwrites every global setting,
    // including the five paths restored after it.
    const LEDGlobalData own = *this;
    static_cast<LEDGlobalData&>(*this) = defaults;
    LoadPath = own.LoadPath;
    ScreenIDPlayPath = own.ScreenIDPlayPath;
    copyPath = own.copyPath;
    mplayerlogpath = own.mplayerlogpath;
    recordInfo.outputPath = own.recordInfo.outputPath;
    return true;
}

bool LedSysConfig::load(const QString& path, QString* openError)
{
    ArchiveXML archive;
    // It decides where the player writes: only the user's own file is read.
    archive.readAsOwnState();
    if (archive.open(path, ILedFile::ModeRead) != 0) {
        if (openError)
            *openError = archive.fileError();
        return false;
    }
    return serialize(archive, false) == 0;
}

bool LedSysConfig::save(const QString& path, QString* error)
{
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeWrite) != 0)
        return false;
    serialize(archive, true);
    if (archive.close() == 0)
        return true;
    if (error)
        *error = archive.errorString();
    return false;
}

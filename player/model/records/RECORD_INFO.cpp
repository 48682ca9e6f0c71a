/*
 * Points the recording file at KV_P7.bp in the data folder by default, and serializes the
 * recording settings as an element of their own.
 */
#include "records/RECORD_INFO.h"

#include "archive/DataFolder.h"
#include "archive/RecordStream.h"

RECORD_INFO::RECORD_INFO() : outputPath((dataFolderPath() + QStringLiteral("/KV_P7.bp")).toStdString()) {}

int RECORD_INFO::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("RECORD_INFO");
    s.field("recordType", recordType);
    s.field("outputPath", outputPath, ILedFile::FlagLast);
    return s.result();
}

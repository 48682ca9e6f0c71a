/*
 * Turns arbitrary bytes into an archive file and reads a list of record types from it. Input that
 * the archive refuses ends the run early; otherwise the records share one archive, so each read
 * starts where the one before it stopped.
 */
#include "records/tests/ArchiveFuzz.h"

#include "archive/ArchiveXML.h"
#include "records/ClockData.h"
#include "records/FlashData.h"
#include "records/FragmentData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/LEDScreenData.h"
#include "records/LedSysConfig.h"
#include "records/MediaData.h"
#include "records/RECORD_INFO.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"
#include "records/WindowData.h"
#include "records/timingtask_list.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The fold over the comma runs left to right, with a new default record per type. Results are
// dropped, since a failed read is an expected outcome.
template <typename... R>
void readRecords(ILedFile& archive)
{
    (R().serialize(archive, false), ...);
}

} // namespace

void fuzzArchiveInput(const uint8_t* data, size_t size)
{
    // Static, so one folder serves all inputs of the process.
    static QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("fuzz.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    // Closing flushes the buffered bytes before the archive opens the same path.
    file.close();
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeRead) != 0)
        return;
    readRecords<LedSysConfig, LEDScreenData, FragmentData, WindowData, timingtask_list, RECORD_INFO, ImageData,
        MediaData, FlashData, GifData, TableData, TimingData, WinPrintData, WebData, WeatherData, SingleLineTxtData,
        ClockData>(archive);
}

/*
 * Runs one byte string through both scan-point parsers, which share a record, then passes that
 * record and points made from the same bytes to the point scan.
 */
#include "ScanPointFuzz.h"

#include "PointScan.h"
#include "ScanPointFile.h"

#include <QByteArray>

#include <cstring>

void fuzzScanPointInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    scanPoint_para record = defaultScanPointPara();
    ScanPointFile::parse(bytes, record);
    ScanPointFile::parseFramed(bytes, record);

    // Small coordinates, so that runs and groups actually form.
    QList<QPoint> points;
    // Byte 0 serves as the scan value, so points start at byte 1; a last byte without a partner is
    // dropped.
    for (size_t i = 1; i + 1 < size; i += 2)
        points.append(QPoint(data[i] % 24, data[i + 1] % 24));
    const int scan = size ? data[0] : 8;
    PointScan::getBoxPhonyTypeByPointList(&points, record, scan, scan & 1 ? 2 : 3);
}

#pragma once

#include "ScanPointPara.h"

#include <QList>
#include <QPoint>

// Turns the points an operator traced on a module (columns and rows counted from 1,
// in tracing order) into a scan-point record and finds the box phony type whose
// table entry has the same structure. Stateless; the managers share it unchanged.
namespace PointScan {

using Run = QList<QPoint>;  // points on one row, each one column from the one before
using Group = QList<Run>;

constexpr int kNoMatch = 254;
constexpr int kTraceDoesNotFit = -1;

// 0 to 253: the type found; 254: no type matches, or no points (record untouched);
// -1: the trace does not fit. When a later group holds fewer runs than the first,
// the fields written before that group stay in record; a trace that needs more
// groups or runs than the record has room for leaves record untouched.
// searchMode 2 accepts only types 105 to 120.
int getBoxPhonyTypeByPointList(const QList<QPoint>* points, scanPoint_para& record, int scanCount, int searchMode);

void splitPointsIntoRuns(const QList<QPoint>& points, QList<Run>& runs);
void groupRunsIntoBlocks(const QList<Run>& runs, QList<Group>& groups);

// The type search of a screen colour type: only types 105 to 120 for any type but 0 (full colour).
int searchModeOf(int screenColorType);

// What the managers' processPointsData finds for a trace on a card of scanCount
// lines: the type 0 to 254, with the trace in record; -1 for no points or a
// trace that does not fit.
int typeOfTrace(const QList<QPoint>* points, scanPoint_para& record, int scanCount, int screenColorType);

// The managers' custom record of a trace: the default record with the trace's runs
// and scan count; the type search takes only types 105 to 120 for a screen colour
// type other than 0.
scanPoint_para customScanPoint(const QList<QPoint>* points, int scanCount, int screenColorType);

// The first type 0..253 whose entry matches record (see the table), or 254.
int matchBoxPhonyType(const scanPoint_para& record, int searchMode);

} // namespace PointScan

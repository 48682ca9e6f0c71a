#pragma once

#include "LogStatisticItem.h"
#include "PlayLogItem.h"

#include <QDate>
#include <QMetaType>
#include <QThread>
#include <QVector>

// Progress of an export, sent from the worker thread (queued to the window).
enum EXCEL_RETRUN_CMD {
    EXCEL_CREATE_ENVIRONMENT = 0,
    EXCEL_FILL_HEADER = 1,
    EXCEL_EXPORT_ITEMS = 2,
    EXCEL_EXPORT_SUCCEED = 3,
    // The workbook could not be made or written; no file is left behind.
    EXCEL_EXPORT_FAILED = 4,
};
Q_DECLARE_METATYPE(EXCEL_RETRUN_CMD)

// Writes the play log of a day (mode 0) or the play statistics (mode 1) into a new
// spreadsheet workbook, in its own thread. The workbook is built beside the target
// under a temporary name and renamed over it only once complete, so a failed export
// leaves no file.
//
// The window sets every input before start() and never while the thread runs; the
// thread reads them only while it runs. Made once per window and restarted for
// every export.
class LogExportThread : public QThread {
    Q_OBJECT
public:
    enum Mode { PlayLogMode = 0, StatisticsMode = 1 };

    explicit LogExportThread(int mode);

    void setSavePath(const QString& path) { savePath_ = path; }
    void setMode(int mode) { mode_ = mode; }
    // "yyyy/MM/dd", and "--" with the second day when it differs from the first.
    void setDateRange(const QDate& first, const QDate& second);
    void setPlayLogItems(const QVector<PlayLogItem>& items) { playLogItems_ = items; }
    void setStatisticItems(const QVector<LogStatisticItem>& items) { statisticItems_ = items; }

signals:
    void signalExcelReturnCmd(EXCEL_RETRUN_CMD cmd);

protected:
    void run() override;

private:
    QString savePath_;
    int mode_;
    QString dateText_;
    QVector<PlayLogItem> playLogItems_;
    QVector<LogStatisticItem> statisticItems_;
};

#pragma once

#include "LogExportThread.h"
#include "LogStatisticItem.h"
#include "PlayLogFile.h"
#include "PlayLogFilter.h"
#include "PlayLogItem.h"

#include <QVector>
#include <QWidget>

#include <memory>

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QToolButton;

namespace dialogs {
class IDialogs;
}

// The play-log window: "View Log" shows the plays of the day chosen in the
// calendar, narrowed by a material key word and a time-of-day window; "Log
// Statistic" counts plays per material over a range of days. Both tables export
// to a spreadsheet through one worker thread, made on the first export and kept.
//
// Everything but the export runs on the GUI thread; files are read synchronously.
// The window keeps its own log folder (the play-log writer's default at first).
class PlayLogWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayLogWidget(dialogs::IDialogs& dialogs, QWidget* parent = nullptr);
    ~PlayLogWidget() override;

    QString logPath() const { return logPath_; }
    // Full paths of the day's log files in the log folder.
    QStringList findLogFiles(const QDate& day) const;
    // Reads a file; each record goes to the list of the tab that is current.
    void loadLogFile(const QString& path);

    const QVector<PlayLogItem>& dayItems() const { return dayItems_; }
    const QVector<LogStatisticItem>& statisticResult() const { return statisticResult_; }
    // Null until the first export.
    const LogExportThread* exportWorker() const { return worker_.get(); }

public slots:
    void slotLogPathChanged();
    void slotUpdatePlayLog();
    void slotViewPlayLog();
    void slotViewKeyWordChanged();
    void slotViewKeyTimeChanged(int state);
    void slotExportPlayLog();
    void slotUpdateStatisticLog();
    void slotExportStatisticLog();
    void slotStatisticKeyWordChanged();
    void slotStatisticKeyTimeChanged(int state);
    void slotExportLogCmdReturn(EXCEL_RETRUN_CMD cmd);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The filter group of a tab: media choice, key word, whole day or a time window, View and Export.
    struct FilterControls {
        QGroupBox* group;
        QRadioButton* allMedia;
        QRadioButton* specificMedia;
        QWidget* keyWordRow;
        QLabel* keyWordLabel;
        QLineEdit* keyWord;
        QCheckBox* wholeDay;
        QWidget* timeRow;
        QLabel* fromLabel;
        QTimeEdit* from;
        QLabel* toLabel;
        QTimeEdit* to;
        QPushButton* view;
        QPushButton* exportButton;
    };
    struct FilterNames;

    void buildForm();
    QWidget* buildViewTab();
    QWidget* buildStatisticTab();
    FilterControls buildFilter(const FilterNames& names);
    void connectForm();
    void retranslateUi();
    void fitToTexts();
    // The status line: its untranslated text and the day file it names, if any, kept
    // so that a language change says it again in the new language.
    void showNote(const char* text, const QString& day = QString());
    static void retranslateFilter(const FilterControls& filter);
    static PlayLogFilter filterOf(const FilterControls& filter);

    void takeItem(const PlayLogItem& item);
    void addViewRow(const PlayLogItem& item);
    void startExport(int mode, QTableWidget* table, const QDate& first, const QDate& second);

    dialogs::IDialogs& dialogs_;
    QString logPath_;
    QVector<PlayLogItem> dayItems_;
    QVector<PlayLogItem> statisticItems_;
    QVector<LogStatisticItem> statisticResult_;
    std::unique_ptr<LogExportThread> worker_;
    PlayLogFile logFile_;

    QLabel* labelLogPath_ = nullptr;
    QLineEdit* editLogPath_ = nullptr;
    QToolButton* browseLog_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* viewTab_ = nullptr;
    QWidget* statisticTab_ = nullptr;
    QLabel* note_ = nullptr;
    const char* noteText_ = QT_TR_NOOP("Load File: 2017-4-5.playlog is not existed!");
    QString noteDay_;
    QCalendarWidget* calendar_ = nullptr;
    FilterControls viewFilter_{};
    QTableWidget* viewTable_ = nullptr;
    QLabel* labelDateRange_ = nullptr;
    QLabel* labelRangeFrom_ = nullptr;
    QDateEdit* rangeFrom_ = nullptr;
    QLabel* labelRangeTo_ = nullptr;
    QDateEdit* rangeTo_ = nullptr;
    FilterControls statisticFilter_{};
    QTableWidget* statisticTable_ = nullptr;
};

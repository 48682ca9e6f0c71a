/*
 * Drives a PlayLogWidget through its named child widgets, so that tests act on the form as a user
 * does and read its tables back as text. Construction builds the widget on a recording dialogs
 * object and answers its folder dialog with a temporary directory, so a test begins with the
 * window on an empty folder. A test then writes log files, selects a day or presses a button, and
 * compares.
 */
#pragma once

#include "LogFolder.h"
#include "PlayLogWidget.h"
#include "RecordingDialogs.h"
#include "TestApplication.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

// The window over a temporary log folder, driven through its form as a user would.
class PlayLogFixture : public ::testing::Test {
protected:
    const QDate kDay{2017, 4, 14};

    PlayLogFixture()
    {
        // Qt needs the application object before a widget can be built.
        ensureApplication<QApplication>();
        widget = std::make_unique<PlayLogWidget>(dialogs);
        // The answer is queued before the click, because the dialog takes it while the click is
        // being handled.
        dialogs.fileAnswers.enqueue(logs.path());
        child<QToolButton>("pBtn_browerLog")->click();
        // Forgets this first dialog, so that a test counts only those it causes itself.
        dialogs.shown.clear();
    }

    template <typename T>
    T* child(const char* name) const
    {
        // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning
        // void.
        T* found = widget->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString logFile(const QString& name) const { return logs.filePath(name); }
    void showTab(const char* name) { child<QTabWidget>("tabWidget")->setCurrentWidget(child<QWidget>(name)); }

    // Chooses day in the calendar (by way of another day, so the choice is a change).
    void selectDay(const QDate& day)
    {
        showTab("tab_viewLog");
        auto* calendar = child<QCalendarWidget>("calendarWidget");
        // For 14 April this selects the 13th first; 1 January 2017 steps forward instead.
        // QCalendarWidget signals nothing when the date set is the one already selected.
        calendar->setSelectedDate(day.addDays(day == QDate(2017, 1, 1) ? 1 : -1));
        calendar->setSelectedDate(day);
    }
    QString note() const { return child<QLabel>("label_note")->text(); }

    // The cells of a table, row by row.
    static std::vector<QStringList> rows(const QTableWidget* table)
    {
        std::vector<QStringList> out;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            // A cell without an item reads as an empty string, so a row keeps one entry per
            // column.
            for (int c = 0; c < table->columnCount(); ++c)
                row << (table->item(r, c) ? table->item(r, c)->text() : QString());
            out.push_back(row);
        }
        return out;
    }
    static QStringList column(const QTableWidget* table, int c)
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->item(r, c)->text();
        return out;
    }
    QTableWidget* viewTable() const { return child<QTableWidget>("tableWidget_viewLog"); }
    QTableWidget* statisticTable() const { return child<QTableWidget>("tableWidget_statistic"); }

    // Members are destroyed in reverse order: the widget goes before the dialogs object it uses
    // and the folder it reads.
    QTemporaryDir logs;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<PlayLogWidget> widget;
};

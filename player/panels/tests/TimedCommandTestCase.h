#pragma once

#include "WidgetTestCase.h"

#include <QSpinBox>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>

#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

// Central European time with its summer time, so local conversions cross a
// daylight-saving change.
class TimedCommandTestCase : public WidgetTestCase {
protected:
    TimedCommandTestCase()
    {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    template <typename T>
    static T* child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QLatin1String(name));
    }
};

using CurveRows = std::vector<std::pair<QTime, int>>;

// The time and brightness every row of a curve table shows.
inline CurveRows curveRows(QTableWidget* table)
{
    CurveRows rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.emplace_back(static_cast<QTimeEdit*>(table->cellWidget(row, 1))->time(),
                          static_cast<QSpinBox*>(table->cellWidget(row, 2))->value());
    return rows;
}

inline void setCurveRow(QTableWidget* table, int row, const QTime& time, int brightness)
{
    static_cast<QTimeEdit*>(table->cellWidget(row, 1))->setTime(time);
    static_cast<QSpinBox*>(table->cellWidget(row, 2))->setValue(brightness);
}

/*
 * Creates the weekday check boxes and sets their texts in separate steps, so an owner can
 * translate the same boxes again.
 */
#include "WeekdayBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>

QList<QCheckBox*> makeWeekdayBoxes(QWidget* parent)
{
    static const char* const names[kWeekdayBoxes] = {"checkBox_Monday",   "checkBox_Tuesday", "checkBox_wednesDay",
                                                      "checkBox_Thursday", "checkBox_Friday",  "checkBox_Saturday",
                                                      "checkBox_Sunday"};
    QList<QCheckBox*> boxes;
    for (const char* name : names) {
        auto* box = new QCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        boxes.append(box);
    }
    return boxes;
}

void setWeekdayBoxTexts(const QList<QCheckBox*>& boxes, const char* context)
{
    // These are translation keys, so the trailing spaces, which Sunday lacks, are part of the
    // lookup.
    static const char* const days[kWeekdayBoxes] = {"Monday ", "Tuesday ",  "Wednesday ", "Thursday ",
                                                     "Friday ", "Saturday ", "Sunday"};
    // A shorter list is filled as far as it goes; boxes past the seventh keep their text.
    for (int day = 0; day < kWeekdayBoxes && day < boxes.size(); ++day)
        boxes.at(day)->setText(QCoreApplication::translate(context, days[day]));
}

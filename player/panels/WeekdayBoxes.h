#pragma once

#include <QList>

#include <cstddef>

class QCheckBox;
class QWidget;

// Weekday check boxes run Monday to Sunday on screen, while a timed task's
// weekdayflag keeps Sunday first, as the scheduler counts the days of the week.
constexpr int kWeekdayBoxes = 7;

// The weekdayflag index that weekday box `box` (0 Monday ... 6 Sunday) stands for.
constexpr size_t weekdayFlagOfBox(int box)
{
    return static_cast<size_t>((box + 1) % kWeekdayBoxes);
}

// The seven boxes, Monday to Sunday, under their form names, unchecked; the caller lays them out.
QList<QCheckBox*> makeWeekdayBoxes(QWidget* parent);
// Gives the boxes their day names, translated in the owner's context.
void setWeekdayBoxTexts(const QList<QCheckBox*>& boxes, const char* context);

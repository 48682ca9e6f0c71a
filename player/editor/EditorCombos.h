#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <initializer_list>

// Small helpers the window attribute editor's files share.
namespace EditorCombos {

inline bool isOneOfKinds(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Appends one item per number, named by the name at the same position, carrying the number.
inline void fillNumberedCombo(QComboBox* combo, const QVector<int>& numbers, const QStringList& names)
{
    for (int i = 0; i < numbers.size(); ++i)
        combo->insertItem(combo->count(), QIcon(), names.at(i), numbers.at(i));
}

// Shows a value without reaching the box's slots.
inline void setValueSilently(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace EditorCombos

#pragma once

#include <QComboBox>
#include <QStringList>

// The texts of a list's items, in order.
inline QStringList comboItems(const QComboBox* list)
{
    QStringList texts;
    for (int item = 0; item < list->count(); ++item)
        texts << list->itemText(item);
    return texts;
}

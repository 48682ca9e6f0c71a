/*
 * Selects an entry by the given name, else by its substitute's, else none.
 */
#include "FontFamilyChoice.h"

#include <QFontComboBox>
#include <QFontInfo>

void showFontFamily(QFontComboBox& box, const QString& family)
{
    int index = box.findText(family);
    if (index < 0 && !family.isEmpty())
        index = box.findText(QFontInfo(QFont(family)).family());
    box.setCurrentIndex(index);
}

/*
 * Fills a combo box with target screens and reads the choice back through each entry's item data,
 * so the displayed text can be translated freely.
 */
#include "ScreenChoice.h"

#include "Form.h"

#include <QComboBox>

namespace ScreenChoice {

void fill(QComboBox* box, const QStringList& screenNumbers, const QString& allScreensText)
{
    box->clear();
    if (screenNumbers.size() > 1)
        box->addItem(allScreensText, kAllScreens);
    for (const QString& number : screenNumbers)
        box->addItem(number, number.toInt());
    if (box->count() > 0)
        box->setCurrentIndex(0);
    Form::fitEntriesOf(box);
}

int current(const QComboBox* box, int whenEmpty)
{
    return box->count() == 0 ? whenEmpty : box->currentData().toInt();
}

} // namespace ScreenChoice

/*
 * Filters key presses by the text shown at that moment; keys not swallowed reach QSpinBox.
 */
#include "SpinBoxControl.h"

#include <QKeyEvent>

void SpinBoxControl::keyPressEvent(QKeyEvent* event)
{
    const QString shown = text();
    if (event->key() == Qt::Key_0 && shown.isEmpty())
        return;
    if (shown.startsWith(QLatin1Char('0'))) {
        clear();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

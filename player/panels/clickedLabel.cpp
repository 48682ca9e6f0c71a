/*
 * Emits clicked() for a press, passing on neither its position nor its button.
 */
#include "clickedLabel.h"

void clickedLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

#include "moc_clickedLabel.cpp"

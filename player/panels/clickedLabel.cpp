#include "clickedLabel.h"

void clickedLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

/*
 * Answers with the container's own rectangle, whose corner is 0, 0 wherever the window stands.
 */
#include "ContainerFrameSink.h"

#include <QWidget>

QRect ContainerFrameSink::clientRect() const
{
    return container_.rect();
}

#pragma once

#include <QSize>

// The client size of a maximised window on the primary screen: the primary
// screen's available geometry, or the size a test has set.
QSize fullScreenClientSize();

// Makes fullScreenClientSize return size; an invalid size goes back to the screen.
void setFullScreenClientSize(const QSize& size);

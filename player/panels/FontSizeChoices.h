#pragma once

#include <QStringList>

// The point sizes that the size boxes of the editor's text settings offer:
// 8 to 70, 72, 80, then 90 to 200 in steps of ten.
QStringList fontSizeChoices();

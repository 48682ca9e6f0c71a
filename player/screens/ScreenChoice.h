#pragma once

#include <QStringList>

class QComboBox;

// The target-screen choice of the notice and insert-file windows: each entry holds
// a screen number, and -1 stands for all screens.
namespace ScreenChoice {

constexpr int kAllScreens = -1;

// Refills box from the screens' numbers as decimal text: allScreensText (-1) first
// when there is more than one screen, then each screen; the first entry is current.
void fill(QComboBox* box, const QStringList& screenNumbers, const QString& allScreensText);

// The number held by the current entry, or whenEmpty for an empty box.
int current(const QComboBox* box, int whenEmpty);

} // namespace ScreenChoice

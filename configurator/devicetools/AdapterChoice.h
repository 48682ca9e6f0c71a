#pragma once

#include "AdapterDirectory.h"

#include <QString>

class QComboBox;
class RawEtherLink;

// Which network adapter a window preselects: the one whose interface is called
// the kept name, else the one the transport sends on; where none was chosen,
// none: the list asks for the adapter of the LED hardware. A window that shows
// the adapters opens none. Adapter names are shown without line breaks.
namespace AdapterChoice {

constexpr int kGigabitLink = AdapterDirectory::GigabitLink;

QString adapterText(const RawEtherLink* link, int index);
// Position among the valid adapters of the one called name; -1 when not listed.
int positionOf(const RawEtherLink* link, const QString& name);
// -1 when the adapter chosen is not listed: nothing is preselected then.
int chosenAdapter(const RawEtherLink* link, const QString& keptName);
// Position of the adapter the rows go out on; -1 while none is chosen or it is not listed.
int adapterInUse(const RawEtherLink* link);
// A list left without adapters shows why, and the log says it too.
void explainEmptyList(QComboBox* list, const RawEtherLink* link);
// A list of adapters with none chosen asks for the adapter of the LED hardware.
void askForChoice(QComboBox* list);
// What a window says when a gesture needs an adapter and none is chosen.
QString choiceNeeded();

} // namespace AdapterChoice

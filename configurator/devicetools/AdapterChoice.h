#pragma once

#include "AdapterDirectory.h"

#include <QString>

class QComboBox;
class RawEtherLink;

// Which network adapter a window preselects: the one whose interface is called
// the kept name, else the one the transport sends on; only where none was chosen
// the one the transport would take (RawEtherLink::firstAdapterWithLink). Adapter
// names are shown without line breaks.
namespace AdapterChoice {

constexpr int kGigabitLink = AdapterDirectory::GigabitLink;

QString adapterText(const RawEtherLink* link, int index);
// Position among the valid adapters of the one called name; -1 when not listed.
int positionOf(const RawEtherLink* link, const QString& name);
// -1 when the adapter chosen is not listed: nothing is preselected then.
int chosenAdapter(const RawEtherLink* link, const QString& keptName);
// Position of the adapter the rows go out on; -1 while it is not listed. Where
// none was ever chosen the transport takes its own first one with a link now:
// a window that shows the adapter never moves the rows to another.
int adapterInUse(RawEtherLink* link);
// A list left without adapters shows why, and the log says it too.
void explainEmptyList(QComboBox* list, const RawEtherLink* link);

} // namespace AdapterChoice

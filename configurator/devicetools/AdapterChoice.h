#pragma once

#include <QString>

class QComboBox;
class RawEtherLink;

// Which network adapter the multi-function card windows open: the last one whose
// name contains the kept name, else the first with a gigabit link, else the one
// in use. Adapter names are shown without line breaks.
namespace AdapterChoice {

constexpr int kGigabitLink = 1;

QString adapterText(const RawEtherLink* link, int index);
int chosenAdapter(const RawEtherLink* link, const QString& keptName);
// A list left without adapters says why, and the log says it too.
void explainEmptyList(QComboBox* list, const RawEtherLink* link);

} // namespace AdapterChoice

#include "AdapterChoice.h"

#include "RawEtherLink.h"

#include <QComboBox>
#include <QDebug>

namespace AdapterChoice {

QString adapterText(const RawEtherLink* link, int index)
{
    return link->getNetDevName(index).remove(QLatin1Char('\n'));
}

int chosenAdapter(const RawEtherLink* link, const QString& keptName)
{
    const int count = link->getValidNetcardCount();
    int chosen = -1;
    for (int i = 0; !keptName.isEmpty() && i < count; ++i) {
        if (adapterText(link, i).contains(keptName))
            chosen = i;
    }
    for (int i = 0; chosen < 0 && i < count; ++i) {
        if (link->getCurrectNetcardStatus(i) == kGigabitLink)
            chosen = i;
    }
    return chosen < 0 ? link->getNetDevFixNum() : chosen;
}

void explainEmptyList(QComboBox* list, const RawEtherLink* link)
{
    if (list->count() > 0)
        return;
    const QString reason = link->noAdapterReason();
    list->setPlaceholderText(reason);
    list->setToolTip(reason);
    qWarning().noquote() << reason;
}

} // namespace AdapterChoice

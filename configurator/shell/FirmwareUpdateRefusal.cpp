#include "FirmwareUpdateRefusal.h"

#include "FirmwareUpdateBusy.h"
#include "IDialogs.h"
#include "ListChoice.h"
#include "SliderSettledValue.h"

#include <QDebug>
#include <QWidget>

namespace FirmwareUpdateRefusal {

bool refused(bool updateRuns, QObject* asker, dialogs::IDialogs& dialogs, QWidget* window, const QString& title)
{
    if (!updateRuns)
        return false;
    if (auto* slider = qobject_cast<SliderSettledValue*>(asker))
        slider->goBack();
    else if (auto* list = qobject_cast<ListChoice*>(asker))
        list->goBack();
    qWarning() << window->metaObject()->className() << "sends nothing while a card firmware update runs";
    dialogs.information(window, title, FirmwareUpdateBusy::refusal());
    return true;
}

} // namespace FirmwareUpdateRefusal

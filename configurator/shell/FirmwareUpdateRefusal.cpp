/*
 * Guards a send: with no update running it returns false and changes nothing; otherwise it logs,
 * informs the operator and returns true.
 */
#include "FirmwareUpdateRefusal.h"

#include "FirmwareUpdateBusy.h"
#include "IDialogs.h"
#include "SettledGesture.h"

#include <QDebug>
#include <QWidget>

namespace FirmwareUpdateRefusal {

bool refused(bool updateRuns, QObject* asker, dialogs::IDialogs& dialogs, QWidget* window, const QString& title)
{
    if (!updateRuns)
        return false;
    // A null asker or a plain button fails the cast and skips this step.
    if (auto* gesture = qobject_cast<SettledGesture*>(asker))
        gesture->goBack();
    qWarning() << window->metaObject()->className() << "sends nothing while a card firmware update runs";
    dialogs.information(window, title, FirmwareUpdateBusy::refusal());
    return true;
}

} // namespace FirmwareUpdateRefusal

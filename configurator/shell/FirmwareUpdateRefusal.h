#pragma once

class QObject;
class QString;
class QWidget;

namespace dialogs {
class IDialogs;
}

// While a card firmware update runs on the cards' transport a window sends them
// nothing else: the operator is told, and a control whose settled gesture asked
// goes back to what it showed before, what the cards still have.
namespace FirmwareUpdateRefusal {

// Whether the window's send is refused; asker is the sender of the asking slot.
bool refused(bool updateRuns, QObject* asker, dialogs::IDialogs& dialogs, QWidget* window, const QString& title);

} // namespace FirmwareUpdateRefusal

#pragma once

#include "IDialogs.h"

namespace dialogs {

// Asks for the name of a file to save under a filter of one suffix (".kvpro",
// ".xlsx"). A name that does not end in the suffix gets it, as a save dialog under
// such a filter does on the system the player was made for. A name completed so
// that names an existing file is asked about first, since the chooser only asked
// about the name as typed; "no" asks for a name again. Empty when the user cancels.
QString saveFileNameWithSuffix(IDialogs& dialogs, QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter, const QString& suffix);

} // namespace dialogs

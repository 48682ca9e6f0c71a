#pragma once

#include "OfficeConverter.h"

#include <QString>

#include <functional>

// What the office conversions depend on outside themselves. The defaults are the
// player's: soffice on PATH, the data and resource folders under the user's
// documents, and a "warning !" message box for the failures the user is told of.
struct OfficeSettings {
    ConverterSettings converter;
    // The progress bar keeps the event loop running this long before the work starts.
    int progressWaitMs = 1000;
    // Output folders must lie inside it; nothing outside is ever emptied or written.
    QString dataFolder;
    // Page strips go here when the folder exists; it is never created.
    QString resourceFolder;
    // Shows a failure to the user; empty means a message box without parent.
    std::function<void(const QString& text)> warn;

    static OfficeSettings defaults();
};

#pragma once

#include <QLoggingCategory>

// Diagnostics of the raw-Ethernet transport.
Q_DECLARE_LOGGING_CATEGORY(lcRawEther)

#pragma once

#include <QLoggingCategory>

// Diagnostics of the raw-Ethernet transport (Qt debug log only).
Q_DECLARE_LOGGING_CATEGORY(lcRawEther)

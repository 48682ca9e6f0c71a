#pragma once

#include "VethTestbed.h"

#include <QString>

#include <unistd.h>

// Why this process is not in namespaces of its own (in-private-namespaces.sh), where
// the programs a system test starts, their fixed ports and names and whatever they
// leave behind are this run's alone; empty when it is.
inline QString privateNamespacesUnavailableReason()
{
    if (qEnvironmentVariableIsEmpty("ORVEXA_PRIVATE_NAMESPACES") || getpid() != 1)
        return QStringLiteral("runs in namespaces of its own: start it through ctest (in-private-namespaces.sh)");
    return {};
}

// Why a system test cannot run in this process (empty when it can): it needs root
// and the ip tool for its veth pairs, and namespaces of its own.
inline QString systemTestUnavailableReason()
{
    const QString reason = VethTestbed::unavailableReason();
    return reason.isEmpty() ? privateNamespacesUnavailableReason() : reason;
}

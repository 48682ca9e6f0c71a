/*
 * Sets the software GL's thread count in the process environment, unless the variable exists
 * already, even empty.
 */
#include "SoftwareGLThreads.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char kVariable[] = "LP_NUM_THREADS";

}  // namespace

void SoftwareGLThreads::limit()
{
    if (!qEnvironmentVariableIsSet(kVariable))
        qputenv(kVariable, QByteArray::number(kPlayerThreads));
}

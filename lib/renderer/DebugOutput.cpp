/*
 * Passes a text to Qt's debug stream without added quotes.
 */
#include "DebugOutput.h"

#include <QDebug>

void debugOutput(const QString& text)
{
    qDebug().noquote() << text;
}

#pragma once

#include <QMetaMethod>

class QObject;

// Connects the sender's signal to the receiver's slot with this normalised signature
// ("name(int)"), once: a second call adds no connection. A receiver without that slot
// is logged and left unconnected: false.
bool connectToSlotByName(QObject* sender, const QMetaMethod& signal, QObject* receiver, const char* slot);

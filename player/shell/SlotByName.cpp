/*
 * Looks the slot up at run time through the receiver's meta-object, so a wrong signature shows as
 * a warning and false, not as a compile error.
 */
#include "SlotByName.h"

#include <QDebug>
#include <QObject>

bool connectToSlotByName(QObject* sender, const QMetaMethod& signal, QObject* receiver, const char* slot)
{
    const int index = receiver->metaObject()->indexOfSlot(slot);
    if (index < 0) {
        qWarning() << receiver->metaObject()->className() << "has no slot" << slot << "for"
                   << sender->metaObject()->className() << signal.methodSignature().constData();
        return false;
    }
    // For a pair already connected, Qt::UniqueConnection yields an invalid connection, so the
    // repeated call returns false too.
    return bool(
        QObject::connect(sender, signal, receiver, receiver->metaObject()->method(index), Qt::UniqueConnection));
}

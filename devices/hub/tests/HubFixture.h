#pragma once

#include "CentralHub.h"
#include "RecordingDialogs.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// True when the test process runs in its own network namespace.
bool hubTestsIsolated();

// A data root of its own for each case; the hub is released after it.
class HubFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hubTestsIsolated())
            GTEST_SKIP() << "needs root for a network namespace of its own";
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
    }

    void TearDown() override
    {
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    QString root() const { return documents.path() + QStringLiteral("/KVLEDDataV5/"); }

    void writeConfig(const QByteArray& text) const
    {
        QFile file(root() + QStringLiteral("ledconfig.kvprj"));
        ASSERT_TRUE(QDir().mkpath(root()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    CentralHub* hub()
    {
        CentralHub* made = CentralHub::instance();
        made->setDialogs(&dialogs);
        return made;
    }

    QTemporaryDir documents;
    dialogs::RecordingDialogs dialogs;
};

// Reads how many connections a signal has, which QObject tells only its own kind:
// the member is reached through a pointer taken in a class derived from QObject.
class ReceiverCount : public QObject {
public:
    static int of(const QObject* sender, const QByteArray& signal)
    {
        int (QObject::*receivers)(const char*) const = &ReceiverCount::receivers;
        return (sender->*receivers)(signal.constData());
    }
};

// How many times sender's signal reaches receiver's slot; counting drops those connections.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
int connectionCount(Sender* sender, Signal signal, Receiver* receiver, Slot slot)
{
    const QByteArray signature = "2" + QMetaMethod::fromSignal(signal).methodSignature();
    const int before = ReceiverCount::of(sender, signature);
    QObject::disconnect(sender, signal, receiver, slot);
    return before - ReceiverCount::of(sender, signature);
}

// The same for connections made by signal and slot names (SIGNAL and SLOT).
inline int namedConnectionCount(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    const int before = ReceiverCount::of(sender, signal);
    QObject::disconnect(sender, signal, receiver, slot);
    return before - ReceiverCount::of(sender, signal);
}

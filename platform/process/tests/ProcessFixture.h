#pragma once

#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"
#include "WithoutTracingRight.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

inline constexpr int kNobody = 65534;

// Copies of the sleeper under chosen names in a folder of their own, in a desktop
// session of the test's own.
class ProcessFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Readable by everybody, so a test may run a copy as another user.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }

    void TearDown() override
    {
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(hangDeadlineMs());
            delete child;
        }
    }

    // The copy is named name followed by this test process's id, so that tests
    // running side by side never see each other's programs.
    QString copyAs(const QString& name)
    {
        const QString path = folder_.filePath(name + tag());
        EXPECT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), path));
        return path;
    }

    // Starts program with arguments as our child and returns the pid it tells. With
    // runtimeFolder it runs in that desktop session's runtime folder, not ours.
    qint64 startChild(const QString& program, const QStringList& arguments = {}, const QString& runtimeFolder = {})
    {
        auto* child = new QProcess;
        children_.append(child);
        if (!runtimeFolder.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
            child->setProcessEnvironment(environment);
        }
        child->start(program, arguments);
        child->waitForStarted(hangDeadlineMs());
        while (!child->canReadLine() && child->waitForReadyRead(hangDeadlineMs())) {
        }
        if (!child->canReadLine()) {
            ADD_FAILURE() << "no pid from " << program.toStdString();
            return 0;
        }
        return child->readLine().trimmed().toLongLong();
    }

    // Starts program as the user nobody (needs root) and returns the pid it tells.
    qint64 startAsOtherUser(const QString& program)
    {
        return startChild(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                QStringLiteral("--clear-groups"), program});
    }

    static QString tag() { return QString::number(::getpid()); }
    static QString named(const char* name) { return QString::fromLatin1(name) + tag(); }

    // The session's runtime folder, where each copy holds its ends log.
    TemporaryRuntimeDir runtime_;
    QTemporaryDir folder_;
    QList<QProcess*> children_;
};

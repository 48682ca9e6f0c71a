/*
 * Checks the lookup with PATH reduced to one temporary folder, so that whether a converter is
 * found depends on the stub a test puts there and not on the machine. The fixture swaps PATH when
 * it is constructed and puts it back when it is destroyed, around each test.
 */
#include "RegistryAppPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kAppPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

// PATH holds only a folder of our own for the test's length.
class RegistryAppPathsTest : public ::testing::Test {
protected:
    // The old PATH is saved in the initializer list, before the body overwrites it.
    RegistryAppPathsTest() : savedPath_(qgetenv("PATH")) { qputenv("PATH", bin_.path().toLocal8Bit()); }
    ~RegistryAppPathsTest() override { qputenv("PATH", savedPath_); }

    QString putConverterStub()
    {
        const QString path = bin_.filePath(QStringLiteral("soffice"));
        QFile stub(path);
        EXPECT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nexit 0\n");
        stub.close();
        // The search passes over files that cannot be executed, so without this the stub would not
        // be found.
        stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }

private:
    QTemporaryDir bin_;
    QByteArray savedPath_;
};

const QStringList kOfficeKeys{kAppPaths + QStringLiteral("Winword.exe"), kAppPaths + QStringLiteral("excel.exe"),
                              kAppPaths + QStringLiteral("powerpnt.exe"), kAppPaths.toLower() + QStringLiteral("WINWORD.EXE")};

TEST_F(RegistryAppPathsTest, OfficeKeysHaveNoPathWithoutTheConverter)
{
    for (const QString& key : kOfficeKeys)
        EXPECT_TRUE(RegistryAppPaths::pathValue(key).isEmpty()) << key.toStdString();
}

TEST_F(RegistryAppPathsTest, OfficeKeysGiveTheConverterFoundOnPath)
{
    const QString stub = putConverterStub();
    for (const QString& key : kOfficeKeys)
        EXPECT_EQ(RegistryAppPaths::pathValue(key), stub) << key.toStdString();
}

TEST_F(RegistryAppPathsTest, OtherKeysHaveNoPathEvenWithTheConverter)
{
    // With the stub in place, an empty result can only come from the key being refused: a null
    // key, another program, the prefix alone, a name without the prefix.
    putConverterStub();
    for (const QString& key : {QString(), kAppPaths + QStringLiteral("notepad.exe"), kAppPaths,
                               QStringLiteral("Winword.exe")})
        EXPECT_TRUE(RegistryAppPaths::pathValue(key).isEmpty()) << key.toStdString();
}

} // namespace

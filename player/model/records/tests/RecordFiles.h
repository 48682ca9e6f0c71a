#pragma once

#include "archive/ArchiveXML.h"
#include "archive/DataFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Helpers of the archive tests: a temporary HOME (the data folder lives under it),
// and records written to and read from real files.
class ArchiveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
    }
    void TearDown() override { qputenv("HOME", oldHome_); }

    QString path(const QString& name) const { return home_.filePath(name); }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Writes the records one after the other under the root and returns the file.
    template <typename... R>
    QByteArray save(const QString& file, R&... records)
    {
        ArchiveXML archive;
        EXPECT_EQ(archive.open(file, ILedFile::ModeWrite), 0);
        (records.serialize(archive, true), ...);
        EXPECT_EQ(archive.close(), 0);
        return readFile(file);
    }

    template <typename... R>
    bool load(const QString& file, R&... records)
    {
        ArchiveXML archive;
        if (archive.open(file, ILedFile::ModeRead) != 0)
            return false;
        (records.serialize(archive, false), ...);
        return true;
    }

    // Loads the given text into the records.
    template <typename... R>
    bool loadText(const QByteArray& text, R&... records)
    {
        writeFile(path("input.xml"), text);
        return load(path("input.xml"), records...);
    }

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

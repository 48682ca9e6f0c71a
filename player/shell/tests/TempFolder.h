#pragma once

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes the whole file, making its folders first.
inline void writeTestFile(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(writeFileBytes(path, content));
}

// A temporary folder whose files a test writes and reads by relative path
// (absolute paths pass unchanged).
class TempFolder {
public:
    QString path(const QString& relative = QString()) const { return QDir(m_dir.path()).filePath(relative); }

    void write(const QString& relative, const QByteArray& content) const { writeTestFile(path(relative), content); }

    // "(missing)" for a file that is not there, so that it differs from an empty one.
    QByteArray read(const QString& relative) const
    {
        return QFileInfo::exists(path(relative)) ? fileBytes(path(relative)) : QByteArray("(missing)");
    }

    // The names in a folder, sorted and joined by commas.
    std::string entries(const QString& relative) const
    {
        QStringList names = QDir(path(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.sort();
        return names.join(QLatin1Char(',')).toStdString();
    }

private:
    QTemporaryDir m_dir;
};

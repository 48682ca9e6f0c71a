#pragma once

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

// Without libFuzzer (the g++ and sanitizer builds), a fuzz target replays its
// checked-in corpus in a test; the address-sanitizer pass runs it too.
inline void replayFuzzCorpus(const QString& folder, void (*fuzz)(const uint8_t*, size_t))
{
    const QDir corpus(folder);
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << folder.toStdString();
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        fuzz(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
}

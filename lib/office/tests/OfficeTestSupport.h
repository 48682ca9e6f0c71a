#pragma once

#include "OfficeSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The page size the page tests render at.
const QSize kPage(400, 300);

// A data folder, a resource folder and a recorder of the messages shown, all in a
// temporary folder, so no test touches the user's documents.
class OfficeTestFolders {
public:
    OfficeTestFolders()
    {
        QDir(root_.path()).mkpath(QStringLiteral("Documents/KVLEDDataV5"));
        QDir(root_.path()).mkpath(QStringLiteral("Documents/KVLEDData/Resource"));
    }

    QString path(const QString& relative) const { return root_.filePath(relative); }
    QString dataFolder() const { return path(QStringLiteral("Documents/KVLEDDataV5")); }
    QString outDir(const QString& name) const { return dataFolder() + QLatin1Char('/') + name; }
    QString resourceFolder() const { return path(QStringLiteral("Documents/KVLEDData/Resource/")); }

    // Settings for a test: our folders, a short progress wait, messages recorded.
    OfficeSettings settings(const QString& program = QStringLiteral("soffice"), int timeLimitMs = 120000)
    {
        OfficeSettings settings;
        settings.converter = {program, timeLimitMs};
        settings.progressWaitMs = 10;
        settings.dataFolder = dataFolder();
        settings.resourceFolder = resourceFolder();
        settings.warn = [this](const QString& text) { messages.append(text); };
        return settings;
    }

    // A stand-in for soffice that "converts" by copying `output` into its --outdir.
    QString fakeConverter(const QString& output) const
    {
        return script(QStringLiteral("fake-soffice-") + QFileInfo(output).fileName(),
                      "while [ \"$1\" != --outdir ]; do shift; done\ncp '" + output.toUtf8() + "' \"$2/\"\n");
    }

    QString script(const QString& name, const QByteArray& body) const
    {
        const QString file = path(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("#!/bin/sh\n" + body);
        out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
        return file;
    }

    QString writeFile(const QString& name, const QByteArray& content) const
    {
        const QString file = path(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return file;
    }

    QStringList messages;

private:
    QTemporaryDir root_;
};

// Dark pixels where text or shapes were drawn on a light page.
inline int darkPixels(const QImage& image, const QRect& area = QRect())
{
    const QRect rect = area.isNull() ? image.rect() : area & image.rect();
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 && qAlpha(image.pixel(x, y)) > 128;
    return dark;
}

inline std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

#pragma once

#include "KVPicture.h"
#include "PictureLoad.h"
#include "PlaybackFixture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A playback fixture whose time steps also wait for the pictures being read.
class PictureFixture : public PlaybackFixture {
protected:
    void run(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            engine.advance(1);
            ASSERT_TRUE(PictureLoad::waitForAll(10000));
            engine.runPending();
        }
    }
    // A picture file of one colour, written by Qt's own writer.
    QString pictureFile(const QString& name, QRgb colour, int w = 64, int h = 32)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(colour));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    KVPicture* addPicture(ActContent* window, const QString& path, int showMs, int fitMode = KVPicture::FitStretch)
    {
        auto* picture = new KVPicture();
        picture->setFilePath(path);
        picture->data().MidAnimationTime = showMs;
        picture->data().imageFitMode = fitMode;
        window->addMaterial(picture);
        return picture;
    }

    QTemporaryDir dir;
};

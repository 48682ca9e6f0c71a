/*
 * Lets tests play pictures under a manual clock without the real time a file takes to read
 * affecting the result.
 */
#pragma once

#include "KVPicture.h"
#include "PictureLoad.h"
#include "playback/tests/PlaybackFixture.h"

#include <QFile>

// A playback fixture whose time steps also wait for the pictures being read.
class PictureFixture : public PlaybackFixture {
protected:
    // Waiting before runPending settles each millisecond's loads within that step; a failed wait
    // leaves only this helper, not the calling test.
    void run(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            engine.advance(1);
            ASSERT_TRUE(PictureLoad::waitForAll(10000));
            engine.runPending();
        }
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
};

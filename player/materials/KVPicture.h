#pragma once

#include "playback/MaterialKind.h"
#include "records/ImageData.h"

#include <QImage>
#include <QString>

#include <memory>

class PictureLoad;

// A still picture: drawn once into its window's surface by its fit mode, kept for
// the record's showing time, then finished. The file is read again on every start,
// on a worker thread; a file that cannot be read fails the play, which then keeps
// its window for the showing time all the same.
class KVPicture : public MaterialKind<ImageData> {
public:
    enum FitMode { FitStretch = 0, FitOriginalSize = 1, FitHeight = 2, FitWidth = 3, Zoom = 4 };

    KVPicture() = default;

    void setFilePath(const QString& path);

    int start() override;
    int work() override;
    void stop() override;
    int integerProperty() override { return data().EnterAnimationType; }
    int playPeriodMs() override;

    // Draws the picture into a surface's back buffer by the fit mode; other modes draw nothing.
    static void drawFitted(QImage& back, const QImage& picture, int fitMode);

protected:
    ~KVPicture() override;

private:
    void dropLoad();

    std::shared_ptr<PictureLoad> load_;
    QImage image_;
    int drawCount_ = 0;
};

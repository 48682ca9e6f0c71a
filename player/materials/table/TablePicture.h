#pragma once

#include "playback/MaterialKind.h"
#include "records/TableData.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Pages of a table, a document, a presentation or a rich text (types 13, 16, 17,
// 18, 23), made as pictures when the material was added. Page mode shows them one
// by one with the window's enter transition between them; scroll mode (enter
// transition 3) moves them up as one strip, a pixel per step, optionally with the
// top of the first page frozen as a header. A page of the list that cannot be
// read (or a list without pages) fails the play (Material::fail).
class TablePicture : public MaterialKind<TableData> {
public:
    enum FitMode { FitStretch = 0, FitOriginalSize = 1, FitHeight = 2, FitWidth = 3, FitShrink = 4 };
    static constexpr int kScrollMode = 3;

    TablePicture() = default;

    int start() override;
    int work() override;
    void stop() override;
    bool hasTransparentBlack() const override { return true; }
    int integerProperty() override { return data().EnterAnimationType; }
    // The record; a rich-text copy also gets its own file and picture folders.
    int copyTo(Material* other) override;
    // The showing time of the pages still to show; unknown while scrolling.
    int playPeriodMs() override;

    // Draws a page over a picture by the fit mode; other modes draw nothing.
    static void drawPage(QImage& picture, const QImage& page, int fitMode);

private:
    ~TablePicture() override = default;

    int workPages();
    int workScroll();
    int failPage(int index);
    bool inList(int index) const;
    // The page at index, fitted to the window for the kinds made at window size;
    // null beyond the list or when the file cannot be read.
    QImage loadPage(int index);
    QImage fitToWindow(const QImage& page, bool last) const;
    bool fitsToWindow() const;
    QSize windowSize() const;
    void releasePictures();

    std::vector<std::string> playList_;
    QImage current_;
    QImage next_;
    QImage header_;
    int index_ = -1;
    int offset_ = 0;
    bool scrolling_ = false;
    int stepDelay_ = 1;
};

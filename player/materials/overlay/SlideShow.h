#pragma once

#include "OfficeConverter.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One presentation shown as a slide show: LibreOffice turns it into a PDF, Poppler
// renders its pages into pictures of the output window's size, and the show stands
// on one slide at a time.
class SlideShow {
public:
    // The show on its first slide; null when the presentation could not be
    // converted or has no page.
    static std::unique_ptr<SlideShow> open(const QString& path, bool loop, QSize size, const ConverterSettings& converter);

    // To the next slide; after the last one back to the first when looping. False
    // when there is no next slide to go to.
    bool next();
    int position() const { return position_; }
    int count() const { return static_cast<int>(pages_.size()); }
    const QImage& slide() const { return slide_; }

private:
    SlideShow(bool loop, std::unique_ptr<QTemporaryDir> folder, QStringList pages);
    bool show(int position);

    bool loop_;
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList pages_;
    int position_ = -1;
    QImage slide_;
};

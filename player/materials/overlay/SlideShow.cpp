/*
 * Turns a presentation into a folder of page pictures and steps through them. Opening converts to
 * PDF, renders each page to a PNG and loads the first; after that only the current slide is in
 * memory.
 */
#include "overlay/SlideShow.h"

#include "PdfPages.h"
#include "surface/DisplaySub.h"

#include <QDir>

std::unique_ptr<SlideShow> SlideShow::open(const QString& path, bool loop, QSize size, const ConverterSettings& converter)
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || size.isEmpty())
        return nullptr;
    const OfficeConverter::Result pdf = OfficeConverter(converter).convert(path, QStringLiteral("pdf"), folder->path());
    if (pdf.outcome != OfficeConverter::Outcome::Converted)
        return nullptr;
    // Written out one by one, so a long presentation is never held in memory whole.
    QStringList pages;
    const int rendered = renderPdfPages(pdf.outputFile, size, [&](int index, const QImage& page) {
        // Page index 0 becomes 1.png.
        const QString file = folder->filePath(QStringLiteral("%1.png").arg(index + 1));
        if (!page.save(file, "PNG"))
            return false;
        pages.append(file);
        return true;
    });
    // Each rendered page must have its file, or positions and pages would not match.
    if (rendered <= 0 || pages.size() != rendered)
        return nullptr;
    // The show takes over the temporary folder, which deletes its files when destroyed, so the
    // pages last as long as the show.
    std::unique_ptr<SlideShow> show(new SlideShow(loop, std::move(folder), pages));
    if (!show->show(0))
        return nullptr;
    return show;
}

SlideShow::SlideShow(bool loop, std::unique_ptr<QTemporaryDir> folder, QStringList pages)
    : loop_(loop), folder_(std::move(folder)), pages_(std::move(pages))
{
}

bool SlideShow::next()
{
    if (position_ + 1 < count())
        return show(position_ + 1);
    return loop_ && show(0);
}

bool SlideShow::show(int position)
{
    QImage slide(pages_.value(position));
    // A position outside the list or an unreadable file gives a null image; the old slide and
    // position then stay.
    if (slide.isNull())
        return false;
    slide_ = slide.convertToFormat(DisplaySub::kFormat);
    position_ = position;
    return true;
}

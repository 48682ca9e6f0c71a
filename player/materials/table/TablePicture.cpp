/*
 * Plays a list of page pictures in a window. start picks the list and the mode from the record and
 * resets the play; after that each call of work shows the next page or the next scroll step and
 * returns the milliseconds until the following one. index_, offset_ and the loaded pictures carry
 * the state between calls. When the pages run out, work calls finish and returns 0; an unreadable
 * page, in scroll mode only the first, goes to failPage instead.
 */
#include "table/TablePicture.h"

#include "DamagedPictures.h"
#include "archive/ProjectFolder.h"
#include "playback/ActContent.h"
#include "surface/DisplaySub.h"
#include "table/RichTextCopy.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

// Must run before work: index -1 tells both modes that no page is loaded yet, and dropping the
// pictures keeps the frozen header of an earlier play out of this one.
int TablePicture::start()
{
    Material::start();
    index_ = -1;
    releasePictures();
    TableData& record = data();
    scrolling_ = record.EnterAnimationType == kScrollMode;
    if (scrolling_) {
        playList_ = record.stripImgList;
        // Scrolling is its own motion: no transition between pages or at the end.
        record.MidAnimationType = 0;
        record.LeaveAnimationType = 0;
    } else {
        playList_ = record.imgList;
    }
    const int height = std::max(1, windowSize().height());
    // The strip moves one row per step: 1000 ms over a window 100 rows high give 10 ms a step. The
    // result is at least 1, also when the time is shorter than the height.
    stepDelay_ = std::max(1, static_cast<int>(double(record.EnterAnimationTime) / double(height)));
    offset_ = windowSize().height();
    return 1;
}

int TablePicture::work()
{
    if (failed())
        return holdFailure();
    return scrolling_ ? workScroll() : workPages();
}

int TablePicture::playPeriodMs()
{
    if (scrolling_)
        return 0;
    // Counts the page on show as still to come: with three pages and index 1, two are left. Before
    // the first page index -1 counts as 0, and an empty list still gives the time of one page.
    const int left = std::max(1, static_cast<int>(playList_.size()) - std::max(index_, 0));
    return data().MidAnimationTime * left;
}

// A page of the list that cannot be read; one past its end is none.
int TablePicture::failPage(int index)
{
    if (playList_.empty())
        return fail(QStringLiteral("no pages to show"));
    const QString page = resolveMediaPath(QString::fromStdString(playList_[size_t(index)]));
    return fail(QStringLiteral("%1: the page cannot be read").arg(page));
}

bool TablePicture::inList(int index) const
{
    return index >= 0 && index < static_cast<int>(playList_.size());
}

void TablePicture::stop()
{
    releasePictures();
    Material::stop();
}

void TablePicture::releasePictures()
{
    current_ = QImage();
    next_ = QImage();
    header_ = QImage();
}

QSize TablePicture::windowSize() const
{
    const DisplaySub* target = surface();
    return target ? target->rect().size() : QSize();
}

bool TablePicture::fitsToWindow() const
{
    const int type = data().itemtype;
    return type == 23 || type == 17 || type == 13;
}

QImage TablePicture::loadPage(int index)
{
    if (index < 0 || index >= static_cast<int>(playList_.size()))
        return QImage();
    const QString path = resolveMediaPath(QString::fromStdString(playList_[size_t(index)]));
    if (!DamagedPictures::instance().knownFailure(path).isEmpty())
        return QImage();
    QImageReader reader(path);
    QImage page = reader.read();
    if (page.isNull()) {
        DamagedPictures::instance().remember(path, reader.errorString());
        return page;
    }
    page = page.convertToFormat(DisplaySub::kFormat);
    if (fitsToWindow())
        page = fitToWindow(page, index + 1 == static_cast<int>(playList_.size()));
    return page;
}

// Pages made at window size: every page fills the window, the last keeps its height
// (it holds only what is left of the document).
QImage TablePicture::fitToWindow(const QImage& page, bool last) const
{
    const QSize window = windowSize();
    // In a 100 x 100 window a 50 x 50 page is stretched to 100 x 100; as the last page it becomes
    // 100 x 50.
    const QSize target(window.width(), last ? page.height() : window.height());
    if (page.size() == target || target.isEmpty())
        return page;
    QImage fitted(target, DisplaySub::kFormat);
    fitted.fill(Qt::black);
    QPainter painter(&fitted);
    painter.drawImage(QRect(QPoint(0, 0), target), page);
    return fitted;
}

int TablePicture::workPages()
{
    // Frees the old page before the next is decoded, so that the two are not held together.
    current_ = QImage();
    ++index_;
    current_ = loadPage(index_);
    DisplaySub* target = surface();
    // Index 0 outside the list means an empty list, which fails; a later index past the end is the
    // normal finish.
    if (current_.isNull() && (inList(index_) || index_ == 0))
        return failPage(index_);
    if (current_.isNull() || !target) {
        finish();
        return 0;
    }
    // Drawn over the page on show: around a page smaller than the window the
    // previous one stays.
    drawPage(target->beginDrawFront(), current_, data().imageFitMode);
    target->endDrawFront(true);
    ActContent* owner = window();
    Material* playing = owner ? owner->currentMaterial() : nullptr;
    // The transition is read from the window's current material; the first page starts none here.
    if (index_ > 0 && playing) {
        const MaterialBase& look = playing->data();
        target->beginTransition(look.EnterAnimationType, look.EnterAnimationTime, nullptr);
    }
    return data().MidAnimationTime;
}

void TablePicture::drawPage(QImage& picture, const QImage& page, int fitMode)
{
    const int w = picture.width();
    const int h = picture.height();
    const int iw = page.width();
    const int ih = page.height();
    // A page smaller than the window is centred on each axis: 40 x 20 in 100 x 100 gives 30 and
    // 40. On an axis where it is larger it starts at 0.
    const int cx = iw < w ? w / 2 - iw / 2 : 0;
    const int cy = ih < h ? h / 2 - ih / 2 : 0;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fitMode) {
    case FitStretch:
        painter.drawImage(QRect(0, 0, w, h), page);
        break;
    case FitOriginalSize:
        painter.drawImage(QPoint(cx, cy), page);
        break;
    case FitHeight:
        painter.drawImage(QRect(0, 0, iw, h), page);
        break;
    case FitWidth:
        painter.drawImage(QRect(0, 0, w, ih), page);
        break;
    case FitShrink:
        painter.drawImage(QRect(cx, cy, std::min(iw, w), std::min(ih, h)), page);
        break;
    default:
        break;
    }
}

int TablePicture::workScroll()
{
    if (index_ == -1) {
        current_ = loadPage(0);
        index_ = 0;
        if (!current_.isNull()) {
            next_ = loadPage(1);
            if (!next_.isNull())
                index_ = 1;
        }
    }
    DisplaySub* target = surface();
    // Only the first page is known to be missing here: a later one ends the strip.
    if (current_.isNull() && index_ == 0)
        return failPage(0);
    if (current_.isNull() || !target) {
        finish();
        return 0;
    }
    const TableData& record = data();
    {
        // The block around the drawing ends the painter before endDraw is called on the target.
        QImage& back = target->beginDraw();
        back.fill(Qt::black);
        QPainter painter(&back);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, offset_), current_);
        if (!next_.isNull())
            painter.drawImage(QPoint(0, offset_ + current_.height()), next_);
        if (!header_.isNull() && record.headerHeight > 0) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(0, 0, back.width(), record.headerHeight), header_,
                              QRect(0, 0, header_.width(), record.headerHeight));
        }
    }
    target->endDraw(true);
    --offset_;
    // Taken once, when the top of the first page has passed the top of the window. Later pages
    // find header_ set and leave it, so the header stays that of the first page.
    if (record.freezeHeader && offset_ < 0 && header_.isNull())
        header_ = current_;
    // A page 100 rows high is last drawn at -99, with the next one at row 1; at -100 it is dropped
    // and the next goes on from row 0 without a jump.
    if (offset_ > -current_.height())
        return stepDelay_;
    // The current page has left the window: the next one moves up in its place.
    offset_ = 0;
    current_ = next_;
    next_ = QImage();
    ++index_;
    next_ = loadPage(index_);
    return stepDelay_;
}

int TablePicture::copyTo(Material* other)
{
    // The record goes first: the check for type 13 and duplicate both work on the copy's own data.
    MaterialKind<TableData>::copyTo(other);
    auto* copy = dynamic_cast<TablePicture*>(other);
    if (copy && copy->data().itemtype == 13)
        RichTextCopy::duplicate(copy->data());
    return 0;
}

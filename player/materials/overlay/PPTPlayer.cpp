/*
 * Runs one slide show at a time over the attached screens. Playing takes over a screen, fixes the
 * slide size for the link and has the presentation converted; the finished show is then swapped in
 * for the engine thread to draw. The linked flag spans the whole run, and clearing it also cancels
 * a conversion still under way.
 */
#include "overlay/PPTPlayer.h"

#include "overlay/SlideShow.h"
#include "playback/DisplayDevice.h"
#include "surface/DisplaySub.h"

#include <QPainter>

#include <algorithm>

PPTPlayer::PPTPlayer(ElementManager<DisplayDevice>& screens, ConverterSettings converter)
    : screens_(screens), converter_(std::move(converter))
{
}

PPTPlayer::~PPTPlayer()
{
    // No screen may keep drawing from a player that is gone.
    stop();
    // stop returns early when no link is open, so screens attached without one are let go here.
    detachDevice(nullptr);
}

PPTFile* PPTPlayer::addFile(const QString& path)
{
    std::lock_guard<std::mutex> guard(filesLock_);
    // Each file is allocated on its own, so the returned pointer survives growth of the list and
    // stays valid until removeFile.
    files_.push_back(std::make_unique<PPTFile>(PPTFile{path}));
    return files_.back().get();
}

bool PPTPlayer::removeFile(PPTFile* file)
{
    std::lock_guard<std::mutex> guard(filesLock_);
    auto it = std::find_if(files_.begin(), files_.end(), [file](const auto& each) { return each.get() == file; });
    if (!file || it == files_.end())
        return false;
    files_.erase(it);
    return true;
}

int PPTPlayer::fileCount()
{
    std::lock_guard<std::mutex> guard(filesLock_);
    return static_cast<int>(files_.size());
}

int PPTPlayer::play(int index, const PPTPlaySettings* settings)
{
    if (fileCount() == 0)
        return -1;
    if (settings)
        settings_ = *settings;
    // The first screen is taken only when none is attached yet; closing the link makes the size be
    // measured afresh.
    if (!firstAttached()) {
        DisplayDevice* screen = screens_.first();
        if (!screen)
            return -1;
        attachDevice(screen);
        current_ = 0;
        closeLink();
    }
    bool hadShow = false;
    {
        std::lock_guard<std::mutex> guard(showLock_);
        // Remembered before the old show is dropped, since a failed opening still returns 1 when
        // there was one.
        hadShow = show_ != nullptr;
        show_.reset();
    }
    if (!linked_) {
        DisplayDevice* screen = firstAttached();
        IFrameSink* window = screen ? screen->outputWindow() : nullptr;
        linkSize_ = window ? window->clientRect().size() : screen->surface().rect().size();
        linked_ = true;
    }
    current_ = index;
    if (!openPresentation(index))
        return hadShow ? 1 : 0;
    return 1;
}

bool PPTPlayer::openPresentation(int index)
{
    QString path;
    {
        std::lock_guard<std::mutex> guard(filesLock_);
        if (index < 0 || index >= static_cast<int>(files_.size()))
            return false;
        // Copied out under the lock, because the list may change while the conversion runs.
        path = files_[size_t(index)]->path;
    }
    std::unique_ptr<SlideShow> show = SlideShow::open(path, settings_.loopUntilEsc, linkSize_, converter_);
    // The conversion ran the event loop: the show may have been stopped meanwhile.
    if (!show || !linked_)
        return false;
    std::lock_guard<std::mutex> guard(showLock_);
    show_ = std::move(show);
    return true;
}

void PPTPlayer::closeLink()
{
    {
        std::lock_guard<std::mutex> guard(showLock_);
        show_.reset();
    }
    linked_ = false;
}

void PPTPlayer::stop()
{
    if (!linked_)
        return;
    closeLink();
    detachDevice(nullptr);
}

// Returns whether the timer is still needed. Without looping, three slides give true on moving to
// position 1 (2 < 3) and false on position 2.
bool PPTPlayer::onSlideTimer()
{
    std::lock_guard<std::mutex> guard(showLock_);
    if (!show_ || !show_->next())
        return false;
    // Without looping the timer is not needed once the last slide stands.
    return settings_.loopUntilEsc || show_->position() + 1 < show_->count();
}

int PPTPlayer::pick(DisplaySub* target)
{
    // Held while drawing, so the slide cannot be replaced halfway through.
    std::lock_guard<std::mutex> guard(showLock_);
    if (!show_)
        return -1;
    QImage& back = target->beginDraw();
    {
        QPainter painter(&back);
        // Source mode overwrites the old frame, alpha included, instead of blending the slide over
        // it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(0, 0, back.width(), back.height()), show_->slide());
    }
    target->endDraw(true);
    return 0;
}

void PPTPlayer::showEnded()
{
    ++current_;
    if (current_ < fileCount() && linked_) {
        openPresentation(current_);
        return;
    }
    stop();
}

bool PPTPlayer::isShowing()
{
    std::lock_guard<std::mutex> guard(showLock_);
    return show_ != nullptr;
}

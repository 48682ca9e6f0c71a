/*
 * Fills the area under a window's material as its record asks: nothing, a plain colour or a
 * looping list. refresh brings playback in line with the record, nextMaterial feeds the loop and
 * addLayers gives the screen the layer to compose, each under the tree lock.
 */
#include "playback/Background.h"

#include "IMessageEngine.h"
#include "playback/Act.h"
#include "runtime/CThreadLockHandle.h"

void Background::bind(IMessageEngine* engine, Act* act, const WindowData* windowData)
{
    bindTo(engine, act, windowData);
    surface_.setDrawStep(0);
}

int Background::setBackgroundMaterial(Material* material)
{
    CThreadLockHandle tree(&treeLock(), true);
    pending_ = material;
    return act_->isPlaying() ? refresh() : 0;
}

int Background::refresh()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (!dataInUse_->bBackGround) {
        stopPlay();
        return 0;
    }
    if (dataInUse_->bBackColorEnable) {
        stopPlay();
        surface_.open(outputWindow(), false, windowRect());
        surface_.setDrawStep(0);
        surface_.fill(uint32_t(dataInUse_->BackColor));
        return 0;
    }
    // A material already running is kept, so a repeated refresh does not restart the loop.
    const int result = current_ ? 0 : run(true);
    mode_ = LoopQuietly;
    return result;
}

Material* Background::nextMaterial()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (!current_)
        passCount_ = 0;
    bool wrapped = false;
    // The wrap flag is dropped: the end of the list leads back to its start and nobody is told.
    return next(current_, wrapped);
}

int Background::addLayers(FrameComposer::Layers& layers)
{
    CThreadLockHandle tree(&treeLock(), true);
    if (dataInUse_->bBackColorEnable) {
        layers.push_back(FrameLayer::filled(this, windowRect(), uint32_t(dataInUse_->BackColor)));
        return 1;
    }
    return addPictureLayer(layers) ? 1 : 0;
}

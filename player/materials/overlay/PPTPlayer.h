#pragma once

#include "OfficeConverter.h"
#include "overlay/IPPTPlayer.h"
#include "overlay/IViewerEvent.h"
#include "playback/SpotsManager.h"
#include "runtime/ElementManager.h"

#include <QSize>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

class DisplayDevice;
class SlideShow;

// One presentation file of the PowerPoint list.
struct PPTFile {
    QString path;
};

// Plays a chosen presentation of its list as a slide show over the first screen:
// the screen is taken over and each frame shows the current slide. The host
// advances the show on its slide timer while automatic advance is on.
//
// play, stop, onSlideTimer and the list run on the GUI thread (a conversion keeps
// its event loop running); pick runs on the engine thread, so the show is swapped
// under a lock and conversions run outside it.
class PPTPlayer : public SpotsManager, public IViewerEvent, public IPPTPlayer {
public:
    explicit PPTPlayer(ElementManager<DisplayDevice>& screens, ConverterSettings converter = ConverterSettings());
    ~PPTPlayer() override;

    PPTFile* addFile(const QString& path) override;
    bool removeFile(PPTFile* file) override;
    int fileCount();

    // -1 with no file or no screen; otherwise 1 when a show runs (or an earlier one
    // is still known), 0 when the presentation could not be shown.
    int play(int index, const PPTPlaySettings* settings) override;
    // Ends the show and gives the screens back their programs.
    void stop() override;
    bool onSlideTimer() override;
    // The slide on show; -1 with none, so the screen keeps its picture.
    int pick(DisplaySub* target) override;
    // The show ended: the next presentation of the list follows, after the last
    // one the screens get their programs back.
    void showEnded() override;

    bool isShowing();

private:
    // Opens the presentation at the list index on the link; true when it shows.
    bool openPresentation(int index);
    void closeLink();

    ElementManager<DisplayDevice>& screens_;
    ConverterSettings converter_;
    std::mutex filesLock_;
    std::vector<std::unique_ptr<PPTFile>> files_;
    std::mutex showLock_;
    std::unique_ptr<SlideShow> show_;
    // The link: the output window's size it was opened for, while it exists.
    bool linked_ = false;
    QSize linkSize_;
    int current_ = 0;
    PPTPlaySettings settings_;
};

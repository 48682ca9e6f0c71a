#include "project/ProgramFile.h"

#include "archive/ArchiveXML.h"
#include "archive/ProjectFolder.h"
#include "archive/RecordStream.h"
#include "playback/DisplayDevice.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "project/TreeArchive.h"
#include "runtime/ElementWalk.h"
#include "system/CommandTimer.h"

#include <QFileInfo>

#include <vector>

namespace {

using ScreenList = ElementManager<DisplayDevice>;

// Takes a screen out of its list and drops it with everything it holds.
void dropScreen(ScreenList& screens, DisplayDevice* screen)
{
    screen->addRef();
    screens.remove(screen);
    screen->clear();
    screen->release();
}

void dropAllScreens(ScreenList& screens)
{
    while (DisplayDevice* screen = screens.first())
        dropScreen(screens, screen);
}

std::vector<DisplayDevice*> takeAllScreens(ScreenList& from, ScreenList& to)
{
    std::vector<DisplayDevice*> moved;
    while (DisplayDevice* screen = from.first()) {
        to.append(screen);
        from.remove(screen);
        moved.push_back(screen);
    }
    return moved;
}

// The "DisplayDeviceManager" record: the screens and the timed commands.
class ManagerRecord {
public:
    ManagerRecord(ScreenList& screens, CommandTimer& commands, IMessageEngine& engine, int maxItems = 0)
        : screens_(screens), commands_(commands), engine_(engine), maxItems_(maxItems)
    {
    }

    int serialize(ILedFile& archive, bool save)
    {
        RecordStream s(archive, save);
        if (!s.beginChecked("DisplayDeviceManager"))
            return -1;
        int32_t count = screens_.count();
        s.field("count_ele", count);
        commands_.serialize(archive, save);
        TreeArchive tree(archive, save, maxItems_);
        if (save)
            writeScreens(tree);
        else
            readScreens(tree, count);
        s.end();
        return 0;
    }

private:
    void writeScreens(TreeArchive& tree)
    {
        for (DisplayDevice* screen : childrenOf<DisplayDevice>(screens_))
            tree.screen(*screen);
    }

    void readScreens(TreeArchive& tree, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* screen = new DisplayDevice;
            screen->init(&engine_, nullptr);
            screens_.append(screen);
            if (tree.screen(*screen) != 0) {
                dropScreen(screens_, screen);
                return;
            }
        }
    }

    ScreenList& screens_;
    CommandTimer& commands_;
    IMessageEngine& engine_;
    const int maxItems_;
};

} // namespace

int ProgramFile::load(const QString& path)
{
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeRead) != 0)
        return -1;
    ScreenList screens;
    CommandTimer commands(screens);
    const int maxItems = TreeArchive::maxItemsIn(QFileInfo(path).size());
    const int result = ManagerRecord(screens, commands, engine_, maxItems).serialize(archive, false);
    archive.close();
    if (result != 0) {
        dropAllScreens(screens);
        return -1;
    }
    dropAllScreens(screens_);
    const std::vector<DisplayDevice*> loaded = takeAllScreens(screens, screens_);
    commands_.takeTasks(commands);
    setProjectFolder(QFileInfo(path).absolutePath());
    if (UIControlPanel* host = systemHost()) {
        for (DisplayDevice* screen : loaded)
            host->screenCreated(screen);
    }
    return 0;
}

int ProgramFile::save(const QString& path)
{
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeWrite) != 0)
        return -1;
    ManagerRecord(screens_, commands_, engine_).serialize(archive, true);
    return archive.close() == 0 ? 0 : -1;
}

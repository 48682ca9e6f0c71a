/*
 * Moves the whole program between an XML file and the model's screen list and command timer, with
 * ManagerRecord describing the top-level record for both directions. Loading has two stages:
 * read() builds a detached Reading with its own screens and timer, and take() swaps that content
 * into the model. Nothing in the model changes until take() runs, and a Reading that is dropped
 * instead frees its own screens. Below the screen level, TreeArchive does the work.
 */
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
    // The extra reference keeps the screen alive once the list lets go of it, so that clear()
    // still has an object to work on.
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
    // Each screen joins the new list before it leaves the old one, so it is never without a list
    // that holds it. The returned vector keeps their order for the caller.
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
        // When saving, this is the number written; when reading, the field replaces it with the
        // number from the file. The count, the commands and the screens must keep this order,
        // since both directions share it.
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
        // A screen whose record is missing is dropped and ends the loop without failing the read:
        // a count of 3 with two records gives two screens.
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

ProgramFile::Reading::Reading(const QString& path)
    : path_(path), commands_(std::make_unique<CommandTimer>(screens_))
{
}

ProgramFile::Reading::~Reading()
{
    dropAllScreens(screens_);
}

std::unique_ptr<ProgramFile::Reading> ProgramFile::read(const QString& path, QString* openError,
                                                       QString* parseError, QString* parseErrorText)
{
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeRead) != 0) {
        // An empty fileError() after a failed open means that the file was reached but its content
        // was refused, and only then are the parse texts filled in.
        if (openError)
            *openError = archive.fileError();
        if (parseError && archive.fileError().isEmpty())
            *parseError = archive.errorString();
        if (parseErrorText && archive.fileError().isEmpty())
            *parseErrorText = archive.errorText();
        return nullptr;
    }
    auto reading = std::make_unique<Reading>(path);
    const int maxItems = TreeArchive::maxItemsIn(QFileInfo(path).size());
    ManagerRecord record(reading->screens_, *reading->commands_, engine_, maxItems);
    const int result = record.serialize(archive, false);
    archive.close();
    return result == 0 ? std::move(reading) : nullptr;
}

void ProgramFile::take(Reading& reading)
{
    // Runs while the read screens are still in the list that this timer was built on; the next
    // steps empty that list.
    reading.commands_->armTimedPlays();
    dropAllScreens(screens_);
    const std::vector<DisplayDevice*> loaded = takeAllScreens(reading.screens_, screens_);
    commands_.takeTasks(*reading.commands_);
    // Taken from the program's own location: /shows/a.kvpro makes /shows the project folder.
    setProjectFolder(QFileInfo(reading.path_).absolutePath());
    // The host is told last, when the screens, the commands and the project folder are all in
    // place.
    if (UIControlPanel* host = systemHost()) {
        for (DisplayDevice* screen : loaded)
            host->screenCreated(screen);
    }
}

int ProgramFile::load(const QString& path, QString* openError)
{
    const std::unique_ptr<Reading> reading = read(path, openError);
    if (!reading)
        return -1;
    take(*reading);
    return 0;
}

int ProgramFile::save(const QString& path, QString* error)
{
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeWrite) != 0)
        return -1;
    // No item limit is given, because writing walks the real children and does not consult it.
    ManagerRecord(screens_, commands_, engine_).serialize(archive, true);
    // The result of close() decides whether the save counts as done.
    if (archive.close() == 0)
        return 0;
    if (error)
        *error = archive.errorString();
    return -1;
}

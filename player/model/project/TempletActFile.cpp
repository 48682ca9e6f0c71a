#include "project/TempletActFile.h"

#include "archive/ArchiveXML.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"
#include "project/TreeArchive.h"

#include <QFileInfo>

namespace {

// Keeps one reference on whatever the pointer holds.
template <typename T>
void hold(T*& slot, T* object)
{
    if (object)
        object->addRef();
    if (slot)
        slot->release();
    slot = object;
}

} // namespace

TempletActFile::~TempletActFile()
{
    hold<Act>(act_, nullptr);
    hold<DisplayDevice>(owner_, nullptr);
}

void TempletActFile::setOwner(DisplayDevice* screen)
{
    hold(owner_, screen);
}

void TempletActFile::setAct(Act* act)
{
    hold(act_, act);
}

Act* TempletActFile::load(const QString& path)
{
    if (!owner_)
        return nullptr;
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeRead) != 0)
        return nullptr;
    // Read aside and added only once there was an act to read: a file without one
    // leaves the screen as it was.
    Act* act = owner_->newAct();
    act->addRef();
    const bool read = TreeArchive(archive, false, TreeArchive::maxItemsIn(QFileInfo(path).size())).act(*act) == 0;
    if (read) {
        owner_->addAct(act);
        setAct(act);
    } else {
        act->clear();
    }
    act->release();
    return read ? act : nullptr;
}

int TempletActFile::save(const QString& path)
{
    if (!owner_ || !act_)
        return -1;
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeWrite) != 0)
        return -1;
    TreeArchive(archive, true).act(*act_);
    return archive.close() == 0 ? 0 : -1;
}

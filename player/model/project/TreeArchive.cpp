/*
 * Walks the tree from screen to act to window to material, using one set of methods for both
 * directions, with save_ choosing between them. Each level opens its record, passes the child
 * count and the object's data, then hands that count to the method for its children. The order of
 * these steps is the file layout, so a change to it affects reading and writing alike. When
 * reading, a missing child record ends that list but does not fail the parent.
 */
#include "project/TreeArchive.h"

#include "archive/RecordStream.h"
#include "MaterialFactory.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "records/MaterialBase.h"
#include "runtime/ElementWalk.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const char kCount[] = "count_ele";

} // namespace

int TreeArchive::maxItemsIn(qint64 fileBytes)
{
    // Every child takes more than this many bytes of XML ("<Material_Type>0</Material_Type>").
    constexpr qint64 kSmallestChild = 16;
    // A file of 1600 bytes gives at most 100 items. The division is done in 64 bits and capped, so
    // the result for a huge file still fits an int.
    return static_cast<int>(std::min<qint64>(fileBytes / kSmallestChild, std::numeric_limits<int>::max()));
}

int TreeArchive::limited(int count) const
{
    // With a limit of 100, a count of 500 becomes 100 and a count of -5 becomes 0. With the
    // default limit of 0 no materials are read, so a reader has to pass a real limit.
    return std::max(0, std::min(count, maxItems_));
}

// A record that is not there is still closed, so the reader stays in step.
int TreeArchive::missing(RecordStream& s)
{
    s.end();
    return -1;
}

int TreeArchive::screen(DisplayDevice& screen)
{
    RecordStream s(archive_, save_);
    s.begin("DisplayDevice");
    if (s.result() != 0)
        return missing(s);
    int32_t count = screen.count();
    s.field(kCount, count);
    screen.data().serialize(archive_, save_);
    acts(screen, count);
    s.end();
    return 0;
}

void TreeArchive::acts(DisplayDevice& screen, int count)
{
    if (save_) {
        for (Act* child : childrenOf<Act>(screen))
            act(*child);
        return;
    }
    // The count is not limited here; the first missing record stops the loop. The act is created
    // on the screen before it is read, so a failed one has to be removed again.
    for (int i = 0; i < count; ++i) {
        Act* child = screen.createAct(false);
        if (act(*child) != 0) {
            screen.removeAct(child);
            return;
        }
        // The flag is known only once the act's data has been read.
        if (child->data().bGlobal)
            screen.globalAct(); // takes it as the screen's global act
    }
}

int TreeArchive::act(Act& act)
{
    RecordStream s(archive_, save_);
    s.begin("Act");
    if (s.result() != 0)
        return missing(s);
    int32_t count = act.count();
    s.field(kCount, count);
    act.data().serialize(archive_, save_);
    windows(act, count);
    s.end();
    return 0;
}

void TreeArchive::windows(Act& act, int count)
{
    if (save_) {
        for (ActContent* child : childrenOf<ActContent>(act))
            window(*child);
        return;
    }
    for (int i = 0; i < count; ++i) {
        ActContent* child = act.createActContent();
        if (window(*child) != 0) {
            act.removeActContent(child);
            return;
        }
    }
}

int TreeArchive::window(ActContent& window)
{
    return windowRecord(window, true);
}

// A background is stored as a window record of its own. Passing false for it stops the nesting
// after one level, while its data and materials are still handled.
int TreeArchive::windowRecord(ActContent& window, bool withBackground)
{
    RecordStream s(archive_, save_);
    s.begin("ActContent");
    if (s.result() != 0)
        return missing(s);
    int32_t count = window.count();
    s.field(kCount, count);
    window.data().serialize(archive_, save_);
    if (withBackground)
        background(window);
    materials(window, count);
    s.end();
    return 0;
}

void TreeArchive::background(ActContent& window)
{
    if (save_)
        archive_.writeRaw("Background", nullptr, ILedFile::FlagOpen);
    else
        archive_.readRaw(nullptr, 0, "Background", ILedFile::FlagOpen);
    // The result is not needed: the surrounding element is closed either way, which leaves the
    // archive in place for the materials that follow.
    windowRecord(*window.background(), false);
    if (save_)
        archive_.writeInt(nullptr, 0, ILedFile::FlagClose);
    else
        archive_.readRaw(nullptr, 0, nullptr, ILedFile::FlagClose);
}

void TreeArchive::materials(ActContent& window, int count)
{
    // No record is begun on this stream, so the type fields and material records go straight into
    // the window record that is already open.
    RecordStream s(archive_, save_);
    if (save_) {
        for (Material* material : childrenOf<Material>(window)) {
            int32_t type = material->data().itemtype;
            s.field("Material_Type", type);
            material->serialize(archive_, true);
        }
        return;
    }
    // Skipped kinds use up a turn: a count of 3 with one unknown kind adds two materials.
    for (int i = 0; i < limited(count); ++i) {
        int32_t type = 0;
        if (s.field("Material_Type", type) < 0)
            return;
        // An unknown kind makes nothing and its record, the element after its type,
        // is passed over. A made material whose record is missing ends the list.
        Material* material = createMaterial(static_cast<unsigned>(type));
        if (!material) {
            archive_.readRaw(nullptr, 0, nullptr, ILedFile::FlagOpen | ILedFile::FlagClose);
            continue;
        }
        if (material->serialize(archive_, false) != 0) {
            material->addRef(); // and the release frees it
            material->release();
            return;
        }
        // Added only after a good read, unlike acts and windows, so a failed material never has to
        // be taken out of the window.
        window.addMaterial(material);
    }
}

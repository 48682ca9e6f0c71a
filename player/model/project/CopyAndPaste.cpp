/*
 * Keeps counted references to the live acts and windows picked by copy(), which paste() then
 * clones from memory through TreeCopy; the clipboard file is written here but not read back.
 * setCurrentScreen and setSelections have to come before copy(), which looks up act uids on that
 * screen and does nothing without one. The held objects are not snapshots, so an edit made to a
 * source between copy and paste shows up in the duplicate. Acts and windows sit in separate lists,
 * and a window that a copied act already contains is kept out of the second.
 */
#include "project/CopyAndPaste.h"

#include "archive/ArchiveXML.h"
#include "archive/DataFolder.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/CopyPasteHost.h"
#include "project/TreeArchive.h"
#include "project/TreeCopy.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kActItem = 4;

bool isCopiedWindowKind(int kind)
{
    return kind == 7 || kind == 8 || (kind >= 34 && kind <= 37);
}

// Tests the window's own type, not the kind of the selected tree item. The two can differ because
// copyWindow takes the host's current window: type 9 passes here, while an item of kind 9 does not
// start a copy.
bool isPastedWindowType(int type)
{
    return type == 7 || type == 8 || type == 9 || (type >= 34 && type <= 37);
}

template <typename T>
bool contains(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives back the one reference each entry holds, then empties the list so that no pointer is
// released twice.
template <typename T>
void releaseAll(std::vector<T*>& list)
{
    for (T* item : list)
        item->release();
    list.clear();
}

// The last child of a list whose record's uid matches.
template <typename T>
T* findByUid(ElementManager<T>& list, const std::string& uid)
{
    T* found = nullptr;
    forEachIn(list, [&](T* item) {
        if (item->data().uid == uid)
            found = item;
    });
    return found;
}

// Writes one record to the clipboard file; a clipboard that cannot be written is
// not worth a message, paste works from memory.
template <typename T>
void writeClipboard(const QString& path, T& object, int (TreeArchive::*write)(T&))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ArchiveXML archive;
    if (archive.open(path, ILedFile::ModeWrite) != 0)
        return;
    (TreeArchive(archive, true).*write)(object);
    archive.close();
}

} // namespace

CopyAndPaste::CopyAndPaste(CopyPasteHost& host, const QString& clipboardPath)
    : host_(host), clipboardPath_(clipboardPath)
{
}

CopyAndPaste::~CopyAndPaste()
{
    QFile::remove(clipboardPath_);
    forgetCopies();
    setCurrentScreen(nullptr);
}

QString CopyAndPaste::defaultClipboardPath()
{
    return QDir::toNativeSeparators(dataFolderPath() + QStringLiteral("/Resource/temp.kvact"));
}

void CopyAndPaste::setCurrentScreen(DisplayDevice* screen)
{
    // The new reference is taken before the old one is given back, so setting the same screen
    // again cannot free it in between.
    if (screen)
        screen->addRef();
    if (screen_)
        screen_->release();
    screen_ = screen;
}

void CopyAndPaste::setSelections(const std::vector<Item>& items)
{
    // Forgetting releases the held objects only; the clipboard file stays until the next copy with
    // a screen set, or until destruction.
    selections_ = items;
    if (items.empty())
        forgetCopies();
}

void CopyAndPaste::copy()
{
    if (!screen_)
        return;
    QFile::remove(clipboardPath_);
    forgetCopies();
    // Items are handled in selection order. A window that follows its act is skipped at once, but
    // one that comes before it is copied first and removed by the final pass.
    for (const Item& item : selections_) {
        if (item.kind == kActItem)
            copyAct(item.uid);
        else if (isCopiedWindowKind(item.kind))
            copyWindow(item.uid);
    }
    dropWindowsOfCopiedActs();
}

void CopyAndPaste::copyAct(const std::string& uid)
{
    Act* act = findAct(uid);
    // An act selected twice resolves to the same pointer, so it gets one entry and one reference.
    if (!act || act->data().bGlobal || contains(acts_, act))
        return;
    act->addRef();
    acts_.push_back(act);
    writeClipboard(clipboardPath_, *act, &TreeArchive::act);
}

// The uid serves only to test whether a copied act already holds the window. What is copied is the
// host's current window, or the current top window when there is none, so several selected window
// items still yield one entry.
void CopyAndPaste::copyWindow(const std::string& uid)
{
    if (belongsToCopiedAct(uid))
        return;
    ActContent* window = host_.currentWindow();
    if (!window)
        window = host_.currentTopWindow();
    if (!window || contains(windows_, window))
        return;
    window->addRef();
    windows_.push_back(window);
    writeClipboard(clipboardPath_, *window, &TreeArchive::window);
}

// A window copied with its act is pasted with the act, not a second time; the
// global act is never copied, so its windows stay.
void CopyAndPaste::dropWindowsOfCopiedActs()
{
    // The predicate also releases the window it rejects. That works because remove_if calls it
    // exactly once for each element.
    auto inCopiedAct = [this](ActContent* window) {
        if (window->data().bGlobal || !contains(acts_, window->act()))
            return false;
        window->release();
        return true;
    };
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), inCopiedAct), windows_.end());
}

void CopyAndPaste::paste()
{
    bool pasted = false;
    // The paste call stands left of the || so that it runs for every act; the other way round, the
    // first success would skip the rest.
    for (Act* act : acts_)
        pasted = pasteAct(*act) || pasted;
    for (ActContent* window : windows_)
        pasted = pasteWindow(*window) || pasted;
    if (!pasted)
        return;
    host_.refreshTree();
    host_.setProjectNewest();
}

bool CopyAndPaste::pasteAct(Act& source)
{
    DisplayDevice* screen = host_.currentDevice();
    if (!screen)
        return false;
    // The engine's timer reads a screen's acts: it meets this one only filled in.
    CThreadLockHandle tree(&screen->treeLock(), true);
    Act* act = screen->createAct(false);
    TreeCopy::copyAct(source, *act);
    // Set after the copy, so that the source's uid cannot overwrite the fresh one.
    act->data().uid = newUid();
    TreeCopy::renewWindowUids(*act);
    return true;
}

bool CopyAndPaste::pasteWindow(ActContent& source)
{
    if (!isPastedWindowType(source.data().type))
        return false;
    // A global window goes to the screen's global act. Another goes to the current act, or to a
    // new act on the current screen when no act is current.
    Act* act = nullptr;
    if (source.data().bGlobal) {
        act = host_.currentTopAct();
    } else {
        act = host_.currentAct();
        DisplayDevice* screen = host_.currentDevice();
        if (!act && screen)
            act = screen->createAct(false);
    }
    if (!act)
        return false;
    ActContent* window = act->createActContent();
    TreeCopy::copyWindow(source, *window);
    window->data().uid = newUid();
    TreeCopy::renewMaterialUids(*window);
    return true;
}

// Needs screen_ to be set; copy() checks that before any lookup.
Act* CopyAndPaste::findAct(const std::string& uid)
{
    return findByUid<Act>(*screen_, uid);
}

bool CopyAndPaste::belongsToCopiedAct(const std::string& windowUid)
{
    return std::any_of(acts_.begin(), acts_.end(),
                       [&windowUid](Act* act) { return findByUid<ActContent>(*act, windowUid) != nullptr; });
}

void CopyAndPaste::forgetCopies()
{
    releaseAll(acts_);
    releaseAll(windows_);
}

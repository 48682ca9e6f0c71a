/*
 * Runs the desktop windows that mirror a screen's picture, pairing each frame with a
 * DisplayAssistant that sits in the source screen's list and draws into the frame's sink. Loading
 * and a change of source both go through addAssistant, which makes the frame first and then fills
 * in the assistant under the list's lock. Taking one away runs the other way round: out of the
 * list, frame deleted, manager's reference released. assistants_ and windows_ share their indexes
 * and must change together, while dataList_ holds the records last parsed or gathered.
 */
#include "ScreenAssitant.h"

#include "AssistantFile.h"
#include "AssistantHost.h"
#include "DisplayScreenWidget.h"
#include "IDialogs.h"
#include "ScreenHost.h"
#include "playback/DisplayAssistant.h"
#include "playback/DisplayDevice.h"
#include "runtime/CThreadLockHandle.h"

#include <QFile>

namespace {

ScreenAssitant* theManager = nullptr;

} // namespace

// The host matters only when the manager is made: later calls get the same manager and their host
// is ignored until destroyInstance has run.
ScreenAssitant* ScreenAssitant::instance(IAssistantHost& host)
{
    if (!theManager)
        theManager = new ScreenAssitant(host);
    return theManager;
}

ScreenAssitant* ScreenAssitant::existingInstance()
{
    return theManager;
}

void ScreenAssitant::destroyInstance()
{
    delete theManager;
    theManager = nullptr;
}

ScreenAssitant::ScreenAssitant(IAssistantHost& host) : host_(host) {}

ScreenAssitant::~ScreenAssitant()
{
    // Assistants leave their lists before the frames go, so that nothing draws into a deleted
    // frame's sink. The references are released last because detachAssistant still reads the
    // assistants.
    for (int position = 0; position < assistants_.size(); ++position)
        detachAssistant(position);
    qDeleteAll(windows_);
    for (DisplayAssistant* assistant : qAsConst(assistants_))
        assistant->release();
}

void ScreenAssitant::loadAssistants()
{
    const QString path = AssistantFile::path();
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        host_.dialogs().warning(nullptr, tr("hint"), tr("Cannot read file %1:\n%2.").arg(path, file.errorString()));
        return;
    }
    if (!AssistantFile::parse(file, dataList_))
        return;
    for (const AssistantScreenData& d : qAsConst(dataList_))
        addAssistant(d.assistantID, d.X, d.Y, d.Width, d.Height, d.mainLedID, d.rotate, d.discounted, -1);
    emit initAssistantsUI(&dataList_);
}

bool ScreenAssitant::saveAssistants(QString* error)
{
    return AssistantFile::save(AssistantFile::path(), *assistantDataList(), error);
}

DisplayDevice* ScreenAssitant::sourceScreen(int mainLedID)
{
    // Screen numbers start at 1 and list positions at 0, so number 3 reads entry 2. With three
    // screens, number 4 asks for entry 3 and value() gives null.
    if (mainLedID < 1)
        return nullptr;
    return host_.screenHost().deviceList().value(mainLedID - 1);
}

DisplayScreenWidget* ScreenAssitant::makeFrame(const QRect& rect)
{
    auto* frame = new DisplayScreenWidget(host_.screenHost());
    frame->setAssistantMode(true);
    frame->setScreenRect(rect);
    // Asking for winId makes Qt create the native window now, before addAssistant hands the
    // frame's sink to the engine.
    frame->winId();
    frame->show();
    frame->raise();
    return frame;
}

void ScreenAssitant::addAssistant(int assistantID, int X, int Y, int Width, int Height, int mainLedID, int rotate,
                                  int discounted, int position)
{
    DisplayDevice* source = sourceScreen(mainLedID);
    if (!source)
        return;
    DisplayScreenWidget* frame = makeFrame(QRect(X, Y, Width, Height));
    DisplayAssistant* assistant = nullptr;
    {
        // The engine draws the listed assistants under this lock: it sees this one only when it is complete.
        CThreadLockHandle guard(&source->assistants().lock(), true);
        assistant = source->assistants().addAssistant();
        // The manager's own hold: its record outlives a screen that goes with its list.
        assistant->addRef();
        assistant->data() = {assistantID, X, Y, Width, Height, mainLedID, rotate, discounted};
        assistant->setRotateAngle(assistantRotationAngle(rotate));
        assistant->setWindow(frame->frameSink());
    }
    // When an entry is replaced its old frame must already be deleted, as changeAssistantSource
    // does, because the pointer is simply overwritten here.
    if (position >= 0 && position < assistants_.size()) {
        assistants_[position]->release();
        assistants_[position] = assistant;
        windows_[position] = frame;
    } else {
        assistants_.append(assistant);
        windows_.append(frame);
    }
    projectChanged();
}

void ScreenAssitant::applyAssistantSetting(int assistantID, int X, int Y, int Width, int Height, int mainLedID,
                                           int rotate, int discounted)
{
    const int position = assistantID - 1;
    DisplayAssistant* assistant = assistants_.value(position);
    if (!assistant)
        return;
    DisplayScreenWidget* frame = windows_[position];
    frame->setScreenRect(QRect(X, Y, Width, Height));
    frame->setScreenNumber(assistantID);
    {
        // The engine reads the angle while drawing, under the list's lock; an assistant
        // whose screen has left is drawn by nobody.
        ElementManager<DisplayAssistant>* list = assistant->owner();
        CThreadLockHandle guard(list ? &list->lock() : nullptr, list != nullptr);
        // mainLedID is left as it was: changeAssistantSource compares it with the new number to
        // tell whether the assistant must move.
        AssistantScreenData& record = assistant->data();
        record.X = X;
        record.Y = Y;
        record.Width = Width;
        record.Height = Height;
        record.rotate = rotate;
        record.discounted = discounted;
        assistant->setRotateAngle(assistantRotationAngle(rotate));
    }
    frame->update();
    // Comes after the record is filled, since a move builds the new assistant from it, and after
    // the last use of frame, which a move deletes.
    changeAssistantSource(mainLedID, position);
    projectChanged();
}

void ScreenAssitant::changeAssistantSource(int mainLedID, int position)
{
    if (position < 0 || position >= assistants_.size())
        return;
    // A new source that does not exist would leave the lists pointing at a deleted frame.
    if (!sourceScreen(mainLedID))
        return;
    const AssistantScreenData record = assistants_[position]->data();
    if (record.mainLedID == mainLedID)
        return;
    if (!detachAssistant(position))
        return;
    // The entry dangles until addAssistant stores the new frame at this position. The source was
    // checked above, so addAssistant does not return before that.
    delete windows_[position];
    addAssistant(record.assistantID, record.X, record.Y, record.Width, record.Height, mainLedID, record.rotate,
                 record.discounted, position);
}

bool ScreenAssitant::detachAssistant(int position)
{
    DisplayAssistant* assistant = assistants_.value(position);
    DisplayScreenWidget* frame = windows_.value(position);
    // The pair must match before anything is removed: an assistant that draws into a window other
    // than this entry's frame is left alone.
    if (!assistant || !frame || assistant->window() != frame->frameSink())
        return false;
    // Its own screen's list, found even when the screens were renumbered since it was made.
    // None: the screen has left and let go of it.
    ElementManager<DisplayAssistant>* list = assistant->owner();
    if (!list)
        return true;
    // Waits for a frame being drawn into it: the list's lock is held while drawing.
    return list->remove(assistant);
}

void ScreenAssitant::dropAssistant(int position)
{
    // The deleted frame's pointer stays in windows_, so the caller has to take that entry out
    // next.
    if (detachAssistant(position))
        delete windows_[position];
}

void ScreenAssitant::removeAssistant(int position)
{
    if (position < 0 || position >= assistants_.size())
        return;
    dropAssistant(position);
    // Later entries move down one place while their records keep their assistantID. After entry 0
    // of two is removed, ID 2 sits at position 0, but applyAssistantSetting looks for it at
    // position 1.
    assistants_.takeAt(position)->release();
    windows_.removeAt(position);
    projectChanged();
}

void ScreenAssitant::removeAllAssistants()
{
    // Positions stay valid through the loop because dropAssistant leaves both lists alone; they
    // are cleared together afterwards.
    for (int position = 0; position < assistants_.size(); ++position)
        dropAssistant(position);
    for (DisplayAssistant* assistant : qAsConst(assistants_))
        assistant->release();
    assistants_.clear();
    windows_.clear();
    projectChanged();
}

QList<AssistantScreenData>* ScreenAssitant::assistantDataList()
{
    // The next call, a save included, empties and refills this same list, so a caller that needs
    // the records for longer has to copy them.
    dataList_.clear();
    for (DisplayAssistant* assistant : qAsConst(assistants_))
        dataList_.append(assistant->data());
    return &dataList_;
}

void ScreenAssitant::setAssistantsVisible(bool visible)
{
    for (DisplayScreenWidget* frame : qAsConst(windows_))
        frame->setVisible(visible);
}

void ScreenAssitant::showAssistants()
{
    for (DisplayScreenWidget* frame : qAsConst(windows_)) {
        frame->raise();
        frame->show();
    }
}

void ScreenAssitant::updateAssistants()
{
    for (DisplayScreenWidget* frame : qAsConst(windows_))
        frame->update();
}

void ScreenAssitant::moveAssistants(int x, int y)
{
    for (DisplayScreenWidget* frame : qAsConst(windows_))
        frame->move(x - frame->x(), y - frame->y());
}

void ScreenAssitant::projectChanged()
{
    host_.screenHost().changeSaveFlag();
}

#include "moc_ScreenAssitant.cpp"

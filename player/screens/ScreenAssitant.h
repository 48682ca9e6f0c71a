#pragma once

#include "records/AssistantScreenData.h"

#include <QList>
#include <QObject>

class DisplayAssistant;
class DisplayDevice;
class DisplayScreenWidget;
class IAssistantHost;

// The assistant screens (sub-screens): desktop windows that each mirror one
// screen's picture, scaled to the window and turned by a fixed angle. The manager
// makes each frame (a screen view in assistant mode) and its DisplayAssistant in
// the source screen, keeps both in step with the sub-screen dialog, and keeps
// their settings in "assistants.kvascfg" (AssistantFile).
//
// Entry i of the assistants and of the frames belong together, and to the
// assistantID i + 1 while the dialog adds and removes at the end only. The source
// screen's assistant list owns each DisplayAssistant and the manager holds a
// reference on it, so a screen that leaves (its clear, on this thread) lets go of its
// assistants but leaves their records (and rows) to the manager; the manager owns the frames.
// The engine draws into a frame's sink while it holds that list's lock, so an
// assistant is filled in and turned only under that lock, and always leaves its
// list before its frame is deleted. GUI thread only.
class ScreenAssitant : public QObject {
    Q_OBJECT
public:
    // The manager, made on first use with this host.
    static ScreenAssitant* instance(IAssistantHost& host);
    // The manager when one was made, else none.
    static ScreenAssitant* existingInstance();
    static void destroyInstance();
    ~ScreenAssitant() override;

    // Makes one assistant per record of the file, then emits initAssistantsUI.
    void loadAssistants();
    // False when the file could not be written, error saying why; the old one is kept then.
    bool saveAssistants(QString* error = nullptr);

    // Nothing when no screen has the number mainLedID. position -1 appends;
    // otherwise the entries at that position are replaced.
    void addAssistant(int assistantID, int X, int Y, int Width, int Height, int mainLedID, int rotate,
                      int discounted, int position);
    // Updates the assistant at assistantID - 1 and moves it to another source screen when asked.
    void applyAssistantSetting(int assistantID, int X, int Y, int Width, int Height, int mainLedID, int rotate,
                               int discounted);
    void removeAssistant(int position);
    void removeAllAssistants();
    // The assistants' records in list order, in the manager's own list.
    QList<AssistantScreenData>* assistantDataList();

    void setAssistantsVisible(bool visible);
    void showAssistants();
    void updateAssistants();
    // Each frame goes to (x - its x, y - its y): the point minus the frame's own place.
    void moveAssistants(int x, int y);

    int count() const { return assistants_.size(); }
    DisplayScreenWidget* frame(int position) const { return windows_.value(position); }
    DisplayAssistant* assistant(int position) const { return assistants_.value(position); }

signals:
    void initAssistantsUI(QList<AssistantScreenData>* dataList);

private:
    explicit ScreenAssitant(IAssistantHost& host);

    DisplayDevice* sourceScreen(int mainLedID);
    DisplayScreenWidget* makeFrame(const QRect& rect);
    void changeAssistantSource(int mainLedID, int position);
    // Takes the assistant at position out of the screen list it lives in; false when it does not
    // draw into its frame.
    bool detachAssistant(int position);
    // Detaches the assistant and deletes its frame; both stay when it is not found. Lists untouched.
    void dropAssistant(int position);
    void projectChanged();

    IAssistantHost& host_;
    QList<DisplayAssistant*> assistants_;
    QList<DisplayScreenWidget*> windows_;
    QList<AssistantScreenData> dataList_;
};

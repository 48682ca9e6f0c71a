#pragma once

#include <QString>

#include <string>
#include <vector>

class Act;
class ActContent;
class CopyPasteHost;
class DisplayDevice;

// Copies acts and windows selected in the program tree and pastes duplicates with
// fresh uids into the current screen or act. The last copied object is also
// written to the clipboard file "temp.kvact".
//
// Copied objects and the current screen are held by reference, so they stay valid
// while kept here even when the tree drops them.
class CopyAndPaste {
public:
    // A selected tree item: the object's uid and the item kind (4 an act; 7, 8, 9
    // and 34 to 37 windows).
    struct Item {
        std::string uid;
        int kind;
    };

    explicit CopyAndPaste(CopyPasteHost& host, const QString& clipboardPath = defaultClipboardPath());
    // Deletes the clipboard file.
    ~CopyAndPaste();
    CopyAndPaste(const CopyAndPaste&) = delete;
    CopyAndPaste& operator=(const CopyAndPaste&) = delete;

    // The documents' "KVLEDDataV5/Resource/temp.kvact".
    static QString defaultClipboardPath();

    // Set by the main window whenever the current screen changes.
    void setCurrentScreen(DisplayDevice* screen);
    // An empty selection also forgets what was copied.
    void setSelections(const std::vector<Item>& items);
    void copy();
    // Makes new duplicates of what was copied each time it is called.
    void paste();

    int copiedActCount() const { return static_cast<int>(acts_.size()); }
    int copiedWindowCount() const { return static_cast<int>(windows_.size()); }

private:
    void copyAct(const std::string& uid);
    void copyWindow(const std::string& uid);
    void dropWindowsOfCopiedActs();
    bool pasteAct(Act& source);
    bool pasteWindow(ActContent& source);
    Act* findAct(const std::string& uid);
    bool belongsToCopiedAct(const std::string& windowUid);
    void forgetCopies();

    CopyPasteHost& host_;
    QString clipboardPath_;
    DisplayDevice* screen_ = nullptr;
    std::vector<Item> selections_;
    std::vector<Act*> acts_;
    std::vector<ActContent*> windows_;
};

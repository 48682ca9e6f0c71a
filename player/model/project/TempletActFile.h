#pragma once

#include <QString>

class Act;
class DisplayDevice;

// One act saved on its own as a template (".kvtempl") and loaded into a screen.
// Holds a reference on its owner screen and its act while it keeps them.
class TempletActFile {
public:
    TempletActFile() = default;
    ~TempletActFile();
    TempletActFile(const TempletActFile&) = delete;
    TempletActFile& operator=(const TempletActFile&) = delete;

    void setOwner(DisplayDevice* screen);
    // The act to save; null forgets it.
    void setAct(Act* act);
    Act* act() const { return act_; }

    // Appends a new act to the owner screen, read from the file; null without an
    // owner, or when the file cannot be read or holds no act (then none is added).
    Act* load(const QString& path);
    // 0 when written; -1 without an owner or act, or when the file could not be written.
    int save(const QString& path);

private:
    DisplayDevice* owner_ = nullptr;
    Act* act_ = nullptr;
};

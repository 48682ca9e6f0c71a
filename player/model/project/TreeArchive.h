#pragma once

#include <QtGlobal>

class Act;
class ActContent;
class DisplayDevice;
class ILedFile;
class RecordStream;

// Writes and reads the program tree in the program-file layout: a screen with its
// acts, an act with its windows, a window with its background and materials.
// The same layout serves program files, templates and the clipboard.
//
// Reading appends to the object given: new acts to the screen, new windows to the
// act, new materials to the window. Each returns 0, or -1 when reading finds no
// record element to read.
class TreeArchive {
public:
    // Reading stops at the first child whose record is missing; maxItems also
    // bounds the materials of a window, so a damaged count cannot make up more
    // than the file can hold.
    TreeArchive(ILedFile& archive, bool save, int maxItems = 0) : archive_(archive), save_(save), maxItems_(maxItems)
    {
    }

    // The most children a file of this many bytes can describe.
    static int maxItemsIn(qint64 fileBytes);

    int screen(DisplayDevice& screen);
    int act(Act& act);
    int window(ActContent& window);

private:
    int limited(int count) const;
    static int missing(RecordStream& s);
    int windowRecord(ActContent& window, bool withBackground);
    void background(ActContent& window);
    void materials(ActContent& window, int count);
    void acts(DisplayDevice& screen, int count);
    void windows(Act& act, int count);

    ILedFile& archive_;
    const bool save_;
    const int maxItems_;
};

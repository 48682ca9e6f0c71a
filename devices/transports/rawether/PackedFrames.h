#pragma once

#include <QtGlobal>

#include <sys/socket.h>

#include <vector>

// The row frames of a packed picture (see RowSlicer) as messages for sendmmsg: each
// frame's header is built once, its pixels sent from where they lie in the picture.
// They are built again only when the picture's place or size changes, so a picture
// sent again, unchanged or repacked in the same buffer, costs no work here. A band
// of a taller picture's rows, packed in turn into the same place, is told its
// first row with numberRowsFrom.
class PackedFrames {
public:
    // Messages for the width x height picture at pixels, its rows numbered from 0,
    // kept until the next prepare.
    void prepare(const uchar* pixels, int width, int height);
    // Numbers the rows from first on, as the rows of a band of a taller picture.
    void numberRowsFrom(int first);

    int count() const { return static_cast<int>(m_messages.size()); }
    mmsghdr* messages() { return m_messages.data(); }

private:
    const uchar* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_firstRow = 0;
    std::vector<uchar> m_heads;     // the header of frame i at 14 i
    std::vector<iovec> m_parts;     // header and pixels of frame i at 2i and 2i + 1
    std::vector<mmsghdr> m_messages; // message i carries frame i
};

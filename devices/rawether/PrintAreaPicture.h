#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

// The colour tables of a print: red, green and blue, each value to the one sent.
using ColourTables = std::array<std::array<uchar, 256>, 3>;

// The desktop's picture as the print area takes it, made in one pass into a
// picture of its own that is reused from picture to picture: stretched to the
// print size pixel for pixel as Qt's fast scaling stretches it, each channel
// through its colour table where tables are given, 32-bit RGB.
//
// The picture handed out shares that memory. Dropped before the next call, it
// costs no allocation and no page fault; kept, it stays as it was and the next
// call makes a fresh picture. The same grab, unchanged (the same cacheKey()),
// fitted to the same size through the same tables again, is the last picture
// itself, made no more. One thread fits with an object.
class PrintAreaPicture {
public:
    // grabbed stretched to size; null for a null grabbed or an empty size.
    QImage fit(const QImage& grabbed, const QSize& size, const ColourTables* tables);
    // Each channel of picture through its table, in place.
    static void applyTables(QImage& picture, const ColourTables& tables);

private:
    // What the picture was made of.
    struct Fitted {
        qint64 grabbed;
        std::optional<ColourTables> tables;
    };

    bool isFitted(const QImage& grabbed, const QSize& size, const ColourTables* tables) const;
    // The grabbed pixel each pixel of a line of length to shows, of a line of length from.
    static void nearest(std::vector<int>& indices, int from, int to);

    QImage m_picture;
    std::optional<Fitted> m_fitted;
    QSize m_grabbedSize;
    std::vector<int> m_columns; // of the grabbed picture, for each column of m_picture
    std::vector<int> m_rows;
};

#pragma once

#include <QImage>
#include <QSize>

#include <memory>

class QTextDocument;

// Lays a copy of a rich-text document out at a given width, without margins, and
// renders it into pictures: as pages of a given height (a line never straddles two
// pages; each page begins where the previous one ended) or as one continuous
// picture. The copy is taken at construction: later edits do not reach it.
class RichTextPrinter {
public:
    RichTextPrinter(const QTextDocument& document, int width);
    ~RichTextPrinter();

    // Pages of `pageHeight` the document needs; at least 1.
    int pageCount(int pageHeight);
    // Page `index` in a picture of `pageSize`, on `background` (0xRRGGBB).
    QImage page(int index, QSize pageSize, quint32 background);

    // The height of the whole document in whole pixels.
    int documentHeight();
    // Draws the whole document from its top onto the picture, over what it holds.
    void drawDocument(QImage& picture);

private:
    void paginate(int pageHeight);
    void draw(QImage& picture, int top);
    void drawBand(QImage& picture, int top);

    static constexpr int kBandHeight = 8192;

    std::unique_ptr<QTextDocument> layout_;
    int width_;
};

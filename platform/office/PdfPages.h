#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Renders the pages of a PDF with Poppler, each stretched to exactly `size`
// pixels, and hands them over one at a time in page order (a long document
// never holds all its pictures at once). Gives the number of pages handed over,
// or -1 when the file is not a readable PDF. The sink returns false to stop.
int renderPdfPages(const QString& pdfFile, QSize size, const std::function<bool(int pageIndex, const QImage&)>& sink);

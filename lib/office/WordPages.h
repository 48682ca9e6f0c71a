#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUrl>

// Lays a document out in pages of the picture size with Qt's own text layout (so
// the page count is ours, not the word processor's) and draws them. The document
// comes as HTML, as LibreOffice exports it; baseUrl finds its pictures.
namespace WordPages {

// The HTML of every page that has text, in page order. Pages with only pictures
// or nothing on them are left out; text backgrounds become transparent.
QStringList paginate(const QString& html, const QUrl& baseUrl, QSize pageSize);

// One page as a picture of pageSize on the editor's white page.
QImage render(const QString& pageHtml, const QUrl& baseUrl, QSize pageSize);

} // namespace WordPages

#pragma once

#include <QString>

// Short text files that a notice or a text material shows as one line.

// The file's text with every line break and tab removed; empty when the file is
// missing or unreadable. A UTF-8 or UTF-16 byte-order mark selects that encoding;
// otherwise the text is UTF-8, or GBK when it is not valid UTF-8 (files written on
// Windows).
QString readTextFile(const QString& path);

// text without any newline, carriage return or tab.
QString stripLineBreaks(QString text);

// Replaces the content of an existing file by text in UTF-8, through a temporary
// file and a rename so a failed write keeps the old content. Never creates a file:
// a path that names no file is left alone. True once the new content is in place.
bool saveTextToFile(const QString& path, const QString& text);

#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

// The framing of a table file: one length-prefixed UTF-16BE text, as a Qt 5 data
// stream writes a single string, holding the table as compact JSON.

// The file's bytes for table.
QByteArray encodeTableText(const QJsonObject& table);

// The table held by bytes; nullopt when the length is odd, claims more than the
// bytes hold, stands for a null text, or the text is not one JSON object.
std::optional<QJsonObject> decodeTableText(const QByteArray& bytes);

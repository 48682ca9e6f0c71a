#pragma once

#include "TableSpan.h"

#include <QJsonObject>

#include <optional>

class TableEdit;

// The editor's table as the table file's JSON object. spans gets the merged ranges
// in the order they are met, row by row. Each row is a step of the editor's work:
// none when the user stopped it, and spans stays as it was.
std::optional<QJsonObject> tableToJson(TableEdit& editor, TableSpans& spans);

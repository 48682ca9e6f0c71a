#pragma once

#include "TableSpan.h"

#include <QJsonObject>

class TableEdit;

// The editor's table as the table file's JSON object. spans is emptied and gets the
// merged ranges in the order they are met, row by row. The progress window shows
// the cells done.
QJsonObject tableToJson(TableEdit& editor, TableSpans& spans);

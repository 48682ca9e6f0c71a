#pragma once

#include <QSize>

// What the table editor asks of the program editor: the size of the window the
// table is made for, which is the size of one page of the table's pictures.
class ITablePageSize {
public:
    virtual ~ITablePageSize() = default;
    // The current window's size; 256 x 128 when the program editor has none.
    virtual QSize currentWindowSize() const = 0;
};

#pragma once

#include <QByteArray>

#include <initializer_list>

// Bytes written as a list of numbers, for comparing frames and payloads.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

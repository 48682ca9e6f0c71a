#pragma once

#include <QByteArray>
#include <QMutex>
#include <QtGlobal>

// The two receive buffers A and B that received frames land in alternately,
// for receivers that copy a signalled frame out by its buffer number.
class ReceiveBuffers {
public:
    static constexpr int kSize = 2048;
    static constexpr int kClearedAfterRead = 1492;

    // Writes frame to the start of the next buffer; returns its number (0 = A, 1 = B).
    int store(const QByteArray& frame);

    // Copies length bytes (exact) or the whole buffer to destination; buffer A is
    // cleared after the copy.
    void copyA(uchar* destination, int length, bool exact);
    void copyB(uchar* destination, int length, bool exact);

private:
    void copy(const uchar* buffer, uchar* destination, int length, bool exact) const;

    QMutex m_mutex;
    uchar m_a[kSize] = {};
    uchar m_b[kSize] = {};
    int m_selector = 0;
};

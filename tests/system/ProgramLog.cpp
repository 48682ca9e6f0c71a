#include "ProgramLog.h"

#include <QFile>

#include <iostream>

namespace {

// Enough for the last few exchanges, short of flooding the test's output.
constexpr int kLogTail = 6000;

} // namespace

void printLogEnd(const QString& program, const QString& path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return;
    std::cerr << "--- the end of " << program.toStdString() << "'s log:\n"
              << log.readAll().right(kLogTail).toStdString() << std::endl;
}

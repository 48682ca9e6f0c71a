#pragma once

#include <QString>

// What a program said is gone with the home it ran in: a failed test prints
// the end of its log first.
void printLogEnd(const QString& program, const QString& path);

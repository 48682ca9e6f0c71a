#pragma once

#include <QString>

// The software images a player box installs, told apart by their file names,
// and which images a box's firmware takes.
namespace PlayerBoxImage {

struct Kind {
    int kind = 0;          // what the box is told it received; 0: no image it installs
    QString targetFolder;  // where it goes on the box
};

// By the file's name alone, so that the folders on the way decide nothing.
Kind kindOf(const QString& path);
// Whether the box's version text ("a.b.c") tells new firmware: b from 3 or c from 35.
// A text of fewer than three parts counts as old firmware.
bool runsNewFirmware(const QString& version);
// The file chooser's filter for the box: new firmware takes packages only.
QString fileFilter(bool newFirmware);

} // namespace PlayerBoxImage

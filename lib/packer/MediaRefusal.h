#pragma once

#include <QString>

#include <string>

// A received project names whatever paths it likes: a device would be hashed
// for ever, a FIFO would block the packer, and a private file of the user (a key
// under the home folder) would travel with the bundle. So the packer takes only
// plain files (no device, FIFO, socket or symbolic link) whose extension the
// record holding the path plays (MediaKinds). A file that does not exist brings
// nothing in: it is listed without a sum, as before.

// Why the file at path, named in the record element recordElement, is left out of
// the bundle; empty when the packer may take it.
QString mediaRefusal(const QString& path, const std::string& recordElement);

#pragma once

#include <QString>

// The "Path" values of the registry's "App Paths" keys under HKEY_LOCAL_MACHINE,
// as far as the player asks for them. Word, Excel and PowerPoint are there when
// the LibreOffice converter that the office pages library runs can be found: their
// value is the converter's full path. Every other key, and those three without a
// converter, have no value. Keys compare without regard to case, as the registry's.
class RegistryAppPaths {
public:
    // Empty when the key or its value is missing.
    static QString pathValue(const QString& key);
};

#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

// The archive every persistent record of the player is written to and read from.
// A record's serialising operation walks the same calls in both directions; every
// value is the text of an element named after it.
//
// Write operations take the element name first, read operations the destination
// first. Writes return 0 or -1. Reads return the length of the text found (> 0),
// 0 for an element without text (read as empty text or 0) and -1 when the element
// is missing or nothing is open; a missing element leaves the destination as it was.
class ILedFile {
public:
    enum Mode { ModeRead = 0, ModeWrite = 1, ModeAppend = 2 };

    // flags: open an element, a value inside the current element, close the current one.
    enum Flags { FlagOpen = 1, FlagValue = 2, FlagClose = 4, FlagLast = FlagValue | FlagClose };

    virtual ~ILedFile() = default;

    virtual int open(const QString& path, int mode, int reserved = 0) = 0;
    virtual int close() = 0;

    virtual int writeLong(const char* name, int64_t value, int flags) = 0;
    virtual int writeDouble(const char* name, double value, int flags) = 0;
    virtual int writeBool(const char* name, bool value, int flags) = 0;
    virtual int writeChar(const char* name, int8_t value, int flags) = 0;
    virtual int writeShort(const char* name, int16_t value, int flags) = 0;
    virtual int writeInt(const char* name, int32_t value, int flags) = 0;
    virtual int writeWString(const char* name, const QString& value, int flags) = 0;
    virtual int writeString(const char* name, const std::string& value, int flags) = 0;
    virtual int writeRaw(const char* name, const char* text, int flags) = 0;
    virtual int writeWide(const char* name, const char16_t* text, int flags) = 0;

    virtual int readLong(int64_t& value, const char* name, int flags) = 0;
    virtual int readDouble(double& value, const char* name, int flags) = 0;
    virtual int readBool(bool& value, const char* name, int flags) = 0;
    virtual int readChar(int8_t& value, const char* name, int flags) = 0;
    virtual int readShort(int16_t& value, const char* name, int flags) = 0;
    virtual int readInt(int32_t& value, const char* name, int flags) = 0;
    virtual int readWString(QString& value, const char* name, int flags) = 0;
    virtual int readString(std::string& value, const char* name, int flags) = 0;
    // With a null buffer and FlagOpen: enters the record element called name (the
    // next element, whatever its name, for a null name); with FlagClose as well it
    // passes over that element instead.
    virtual int readRaw(char* buffer, int size, const char* name, int flags) = 0;
    // Copies at most size - 1 characters and a terminating zero.
    virtual int readWide(char16_t* buffer, int size, const char* name, int flags) = 0;
};

// A new archive the caller owns.
std::unique_ptr<ILedFile> createArchive();

/*
 * Stands in for an archive file when a record is read, and makes up the values itself. Each typed
 * read derives a new value from the one passed in, mostly by adding a running counter, unless the
 * caller preset a text for that field name. Reads of values report success, so a record goes
 * through all its fields; writes are refused. The counter is shared by all fields, which makes the
 * values depend on the order of the reads.
 */
#pragma once

#include "archive/ILedFile.h"

#include <map>
#include <string>

// A read-only archive that hands every field a value other than the one it holds,
// so reading a default record through it sets every stored field to a non-default
// value. Lists get two items; named fields can be given fixed texts instead.
class FillingArchive final : public ILedFile {
public:
    explicit FillingArchive(std::map<std::string, std::string> fixed = {}) : fixed_(std::move(fixed)) {}

    int open(const QString&, int, int) override { return 0; }
    int close() override { return 0; }

    // This and the other writers report failure, so saving through this class cannot pass for a
    // success.
    int writeLong(const char*, int64_t, int) override { return -1; }
    int writeDouble(const char*, double, int) override { return -1; }
    int writeBool(const char*, bool, int) override { return -1; }
    int writeChar(const char*, int8_t, int) override { return -1; }
    int writeShort(const char*, int16_t, int) override { return -1; }
    int writeInt(const char*, int32_t, int) override { return -1; }
    int writeWString(const char*, const QString&, int) override { return -1; }
    int writeString(const char*, const std::string&, int) override { return -1; }
    int writeRaw(const char*, const char*, int) override { return -1; }
    int writeWide(const char*, const char16_t*, int) override { return -1; }

    // Cut to 32 bits, the added 5000000000 would shrink to 705032704.
    int readLong(int64_t& value, const char* name, int) override
    {
        // Past 2038: the upper half of a 64-bit value must survive.
        value = fixedOr(name, value + 5000000000LL + next());
        return 1;
    }
    int readDouble(double& value, const char* name, int) override
    {
        // The version keeps the value passed in, because a changed one would make beginChecked
        // refuse the record. The steps of 0.25 are exact in binary, so they can be compared for
        // equality.
        if (std::string(name) != "module_ver")
            value = fixedOr(name, value + 0.25 * next());
        return 1;
    }
    int readBool(bool& value, const char* name, int) override
    {
        // Flipped without the counter, as a flag has just one other value.
        value = fixedOr(name, !value ? 1 : 0) != 0;
        return 1;
    }
    int readChar(int8_t& value, const char* name, int) override
    {
        // Adds 1 and not the counter, which could outgrow 8 bits and wrap round to the same value.
        value = static_cast<int8_t>(fixedOr(name, value + 1));
        return 1;
    }
    int readShort(int16_t& value, const char* name, int) override
    {
        value = static_cast<int16_t>(fixedOr(name, value + next()));
        return 1;
    }
    int readInt(int32_t& value, const char* name, int) override
    {
        const std::string key(name);
        // Names with this ending are taken for list counts, and 2 keeps the lists short. PlayCount
        // of a window matches too; its 2 still differs from the default 0.
        const bool count = key.size() > 5 && key.compare(key.size() - 5, 5, "Count") == 0;
        value = static_cast<int32_t>(fixedOr(name, count ? 2 : value + next()));
        return 1;
    }
    int readWString(QString& value, const char* name, int) override
    {
        auto it = fixed_.find(name);
        value = it != fixed_.end() ? QString::fromStdString(it->second) : value + QStringLiteral("路径Ω%1").arg(next());
        return 1;
    }
    int readString(std::string& value, const char* name, int) override
    {
        auto it = fixed_.find(name);
        // The markup characters and the non-ASCII words make a later save prove its escaping and
        // encoding.
        value = it != fixed_.end() ? it->second : value + "文本 <&> " + std::to_string(next());
        return 1;
    }
    // Reports an element that is present but empty, which lets calls that only open or close a
    // record succeed.
    int readRaw(char*, int, const char*, int) override { return 0; }
    int readWide(char16_t*, int, const char*, int) override { return -1; }

private:
    // Counts before returning, so the first step is 1 and an added step is not zero.
    int next() { return ++counter_; }

    // Returns the preset text for the field as a number, or else the changed value.
    template <typename T>
    T fixedOr(const char* name, T changed)
    {
        auto it = fixed_.find(name);
        if (it == fixed_.end())
            return changed;
        // Throws if the preset text does not start with a number, so a flag is preset as "1" or
        // "0" and not as "true".
        return static_cast<T>(std::stod(it->second));
    }

    // The key is the bare field name, so a preset applies in every record that has a field of that
    // name.
    std::map<std::string, std::string> fixed_;
    int counter_ = 0;
};

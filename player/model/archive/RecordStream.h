#pragma once

#include "archive/ILedFile.h"

#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Walks a record's fields through the archive in one direction: a record's
// serialize names each field once and the same code writes and reads it.
class RecordStream {
public:
    static constexpr double ModuleVersion = 1.03;

    RecordStream(ILedFile& archive, bool save) : archive_(archive), save_(save) {}

    bool saving() const { return save_; }
    ILedFile& archive() { return archive_; }

    // Opens the record's element and walks "module_ver". Returns the version: 1.03
    // when saving, the stored value (0 when missing) when loading.
    double begin(const char* element);
    // As begin, and false when a loaded record's version is not 1.03.
    bool beginChecked(const char* element);
    // The bare close that ends a record whose last field is a list or a record.
    void end();
    // What a record's serialize returns: 0, or -1 when loading found no element
    // for the record (its fields keep their values).
    int result() const { return found_ ? 0 : -1; }

    // One value, written when saving, read when loading; the archive's result.
    int field(const char* name, bool& value, int flags = ILedFile::FlagValue);
    int field(const char* name, int16_t& value, int flags = ILedFile::FlagValue);
    int field(const char* name, int32_t& value, int flags = ILedFile::FlagValue);
    int field(const char* name, int64_t& value, int flags = ILedFile::FlagValue);
    int field(const char* name, double& value, int flags = ILedFile::FlagValue);
    int field(const char* name, std::string& value, int flags = ILedFile::FlagValue);
    int field(const char* name, QString& value, int flags = ILedFile::FlagValue);

    // A count element, then one "page%d" element per item, numbered from 0.
    void list(const char* countName, std::vector<std::string>& items);
    void list(const char* countName, std::vector<int32_t>& items);

    // A count element, then one record per item. Loading reads each item into a
    // fresh default record and ends the list early where the items run out, so a
    // damaged count never makes up items.
    template <typename R>
    void records(const char* countName, std::vector<R>& items)
    {
        int32_t count = static_cast<int32_t>(items.size());
        field(countName, count);
        if (save_) {
            for (R& item : items)
                item.serialize(archive_, true);
            return;
        }
        items.clear();
        for (int32_t i = 0; i < count; ++i) {
            R item;
            if (item.serialize(archive_, false) != 0)
                break;
            items.push_back(std::move(item));
        }
    }

private:
    template <typename T>
    void pages(const char* countName, std::vector<T>& items);

    ILedFile& archive_;
    bool save_;
    bool found_ = true;
};

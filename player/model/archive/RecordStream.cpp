/*
 * Carries a record's fields between memory and the archive, with save_ choosing the direction of
 * each value. A record starts with begin, walks its fields and lists in a fixed order, closes with
 * end or a last field flagged FlagClose, and reports through result. Only begin sets found_, so
 * result tells whether the element was there, not whether each field could be read.
 */
#include "archive/RecordStream.h"

namespace {

const char kVersionName[] = "module_ver";

std::string pageName(size_t index)
{
    return "page" + std::to_string(index);
}

} // namespace

double RecordStream::begin(const char* element)
{
    if (save_) {
        archive_.writeRaw(element, nullptr, ILedFile::FlagOpen);
        archive_.writeDouble(kVersionName, ModuleVersion, ILedFile::FlagValue);
        return ModuleVersion;
    }
    // An element without text gives 0 and still counts as found; only -1 means it is missing.
    found_ = archive_.readRaw(nullptr, 0, element, ILedFile::FlagOpen) >= 0;
    // Stays 0 when "module_ver" is missing, which beginChecked then refuses.
    double version = 0.0;
    archive_.readDouble(version, kVersionName, ILedFile::FlagOpen);
    return version;
}

bool RecordStream::beginChecked(const char* element)
{
    // An exact comparison: saving passes because begin returns the constant itself. A refused
    // version does not change result, so the caller has to act on this return value.
    return begin(element) == ModuleVersion;
}

void RecordStream::end()
{
    if (save_)
        archive_.writeInt(nullptr, 0, ILedFile::FlagClose);
    else
        archive_.readRaw(nullptr, 0, nullptr, ILedFile::FlagClose);
}

int RecordStream::field(const char* name, bool& value, int flags)
{
    return save_ ? archive_.writeBool(name, value, flags) : archive_.readBool(value, name, flags);
}

int RecordStream::field(const char* name, int16_t& value, int flags)
{
    return save_ ? archive_.writeShort(name, value, flags) : archive_.readShort(value, name, flags);
}

int RecordStream::field(const char* name, int32_t& value, int flags)
{
    return save_ ? archive_.writeInt(name, value, flags) : archive_.readInt(value, name, flags);
}

int RecordStream::field(const char* name, int64_t& value, int flags)
{
    return save_ ? archive_.writeLong(name, value, flags) : archive_.readLong(value, name, flags);
}

int RecordStream::field(const char* name, double& value, int flags)
{
    return save_ ? archive_.writeDouble(name, value, flags) : archive_.readDouble(value, name, flags);
}

int RecordStream::field(const char* name, std::string& value, int flags)
{
    return save_ ? archive_.writeString(name, value, flags) : archive_.readString(value, name, flags);
}

int RecordStream::field(const char* name, QString& value, int flags)
{
    return save_ ? archive_.writeWString(name, value, flags) : archive_.readWString(value, name, flags);
}

// Loading ends the list at the first missing item: a damaged count makes up nothing.
template <typename T>
void RecordStream::pages(const char* countName, std::vector<T>& items)
{
    // When loading, a missing count element leaves the list's former size here, and the loop then
    // tries that many pages. A negative count gives an empty list.
    int32_t count = static_cast<int32_t>(items.size());
    field(countName, count);
    if (save_) {
        for (size_t i = 0; i < items.size(); ++i)
            field(pageName(i).c_str(), items[i]);
        return;
    }
    items.clear();
    for (int32_t i = 0; i < count; ++i) {
        T item{};
        // An item with empty text returns 0 and is kept. With a count of 5 but only page0 to page2
        // stored, page3 returns -1 and three items remain.
        if (field(pageName(static_cast<size_t>(i)).c_str(), item) < 0)
            break;
        items.push_back(std::move(item));
    }
}

void RecordStream::list(const char* countName, std::vector<std::string>& items)
{
    // The body of pages is visible in this file only, so a list of another item type needs its own
    // overload here.
    pages(countName, items);
}

void RecordStream::list(const char* countName, std::vector<int32_t>& items)
{
    pages(countName, items);
}

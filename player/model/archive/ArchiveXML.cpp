/*
 * Turns typed values into XML elements and back, on one TinyXML document that open prepares and
 * close saves. The typed writers format their value and end in writeRaw, which hangs elements on
 * the stack of open ones; the typed readers get their text from takeValue, which walks the stack
 * of levels. Both stacks hold pointers into or beside the document, so they are emptied before it
 * is cleared. Nothing reaches the disk until close, and an archive destroyed before that drops
 * what was written.
 */
#include "archive/ArchiveXML.h"

#include "CheckedSaveFile.h"
#include "OwnFile.h"
#include "archive/TextConversion.h"
#include "XmlNesting.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

const char kRootName[] = "LedFile";
const char kUtf8Bom[] = "\xEF\xBB\xBF";

// A null name matches any element.
bool nameMatches(const TiXmlElement* element, const char* name)
{
    return !name || std::strcmp(element->Value(), name) == 0;
}

int textLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// A null after means that no child is consumed yet, so the walk starts at the first one.
const TiXmlElement* nextChild(const TiXmlElement* parent, const TiXmlElement* after)
{
    return after ? after->NextSiblingElement() : parent->FirstChildElement();
}

// Numbers are written and read without the C locale, which a Qt application sets
// from the environment (a decimal comma would break every stored double).
double parseDouble(const char* text)
{
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
    // here.
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    // Parsing stops at the first character that does not fit, so "2.5mm" gives 2.5; text without a
    // number, or one out of range, gives 0.
    if (std::from_chars(text, text + std::strlen(text), value).ec != std::errc())
        return 0.0;
    return value;
}

} // namespace

ArchiveXML::ArchiveXML()
{
    // Texts keep their spaces: a message with two blanks in a row stays as typed.
    // The switch is TinyXML's global; set once, before any archive parses.
    static std::once_flag keepSpaces;
    std::call_once(keepSpaces, [] { TiXmlBase::SetCondenseWhiteSpace(false); });
}

ArchiveXML::~ArchiveXML()
{
    discardOpenElements();
}

int ArchiveXML::open(const QString& path, int mode, int)
{
    // Must come before the document is cleared: it asks each open element for its parent, and the
    // root of an appended file dies with the document.
    discardOpenElements();
    levels_.clear();
    document_.Clear();
    mode_ = mode;
    path_ = path;

    clearErrors();
    if (mode == ModeRead) {
        if (!loadDocument(path))
            return -1;
        if (!document_.RootElement()) {
            setReadError(QT_TRANSLATE_NOOP("ArchiveXML", "it holds no XML element"));
            return -1;
        }
        levels_.push_back({document_.RootElement(), nullptr, nullptr});
        return 0;
    }
    if (mode == ModeAppend && QFile::exists(path)) {
        // Appending to a file that does not parse would overwrite what it holds.
        if (!loadDocument(path) || !document_.RootElement()) {
            // Back in read mode, close returns -1 and leaves the unparsed file as it is.
            mode_ = ModeRead;
            return -1;
        }
        // This root already has the document as its parent, which is how discardOpenElements and
        // close tell it from a new one.
        openElements_.push_back(document_.RootElement());
        return 0;
    }
    document_.Clear();
    // A new root has no parent until close links it into the document; up to then
    // discardOpenElements deletes it. Appending to a path that does not exist starts here too.
    openElements_.push_back(new TiXmlElement(kRootName));
    return 0;
}

bool ArchiveXML::openFile(QFile& file, const QString& path)
{
    if (ownState_ && !OwnFile::open(file, path, QIODevice::ReadOnly, &fileError_)) {
        // The callers name the file: a file that cannot be opened keeps the reason
        // alone, as a plain open gives it; a refusal names the link or owner met.
        const QString named = path + QStringLiteral(": ");
        if (fileError_.startsWith(named))
            fileError_ = fileError_.mid(named.size());
        error_ = fileError_;
        return false;
    }
    if (ownState_)
        return true;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = fileError_ = file.errorString();
        return false;
    }
    return true;
}

bool ArchiveXML::loadDocument(const QString& path)
{
    document_.Clear();
    document_.ClearError();
    clearErrors();
    fileError_.clear();
    QFile file;
    if (!openFile(file, path))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself and may return only part of the file, so the file's error
    // decides.
    if (file.error() != QFileDevice::NoError) {
        error_ = fileError_ = file.errorString();
        return false;
    }
    // text and content point into bytes, which has to live until Parse has returned.
    const char* text = bytes.constData();
    if (bytes.startsWith(kUtf8Bom))
        text += std::strlen(kUtf8Bom);
    // Texts written on Windows may be GBK: the legacy mode keeps their bytes intact
    // for the reads to convert, where UTF-8 mode could swallow the next '<'.
    const std::string_view content(text, bytes.constData() + bytes.size() - text);
    if (!nestsWithin(content, kXmlNestingLimit)) {
        setReadError(QT_TRANSLATE_NOOP("ArchiveXML", "it nests its elements more than %1 levels deep"),
                     QString::number(kXmlNestingLimit));
        qWarning("%s: %s; not read", qUtf8Printable(path), qUtf8Printable(error_));
        return false;
    }
    const bool utf8 = isValidUtf8(content);
    document_.Parse(text, nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    if (document_.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY)
        setReadError(QT_TRANSLATE_NOOP("ArchiveXML", "it is no XML file: nothing in it is XML"));
    else if (document_.Error())
        setReadError(QT_TRANSLATE_NOOP("ArchiveXML", "it is no XML file: its XML is broken off or damaged at line %1"),
                     QString::number(std::max(document_.ErrorRow(), 1)));
    return !document_.Error();
}

// The reason is looked up for translation with its %1 still in place, because the unfilled literal
// is the key; the detail goes into both texts afterwards. A null detail means that the reason has
// no placeholder.
void ArchiveXML::setReadError(const char* reason, const QString& detail)
{
    error_ = QString::fromLatin1(reason);
    errorText_ = QCoreApplication::translate("ArchiveXML", reason);
    if (!detail.isNull()) {
        error_ = error_.arg(detail);
        errorText_ = errorText_.arg(detail);
    }
}

void ArchiveXML::clearErrors()
{
    error_.clear();
    errorText_.clear();
}

// An open element is linked to its parent only when it is closed and leaves the stack, so deleting
// one never deletes another that is still on it.
void ArchiveXML::discardOpenElements()
{
    // Elements not yet closed belong to nobody else; the root of an appended file
    // belongs to the document.
    for (TiXmlElement* element : openElements_)
        if (!element->Parent())
            delete element;
    openElements_.clear();
}

// Saves the document, closing the records still open. Returns -1 after a read, and also on a
// second call, since the first one sets the mode back to ModeRead.
int ArchiveXML::close()
{
    if (mode_ != ModeWrite && mode_ != ModeAppend)
        return -1;
    while (openElements_.size() > 1)
        closeTopElement();
    // Only a root made by open lacks a parent; linking hands its ownership to the document.
    if (!openElements_.empty() && !openElements_.front()->Parent())
        document_.LinkEndChild(openElements_.front());
    openElements_.clear();
    mode_ = ModeRead;

    TiXmlPrinter printer;
    document_.Accept(&printer);
    const std::string& text = printer.Str();
    clearErrors();
    // fromRawData copies nothing, so the printer that owns the text must outlive the write.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<int>(text.size()));
    return CheckedSaveFile::write(path_, bytes, &error_) ? 0 : -1;
}

// Moves the innermost open element into the one below it, which owns it from then on. With only
// the root left it does nothing and still returns 0, so one close too many is harmless.
int ArchiveXML::closeTopElement()
{
    // The root stays open until the archive is closed.
    if (openElements_.size() < 2)
        return 0;
    TiXmlElement* top = openElements_.back();
    openElements_.pop_back();
    openElements_.back()->LinkEndChild(top);
    return 0;
}

// Writes one element or closes a record, as the flags say. "a" with FlagOpen, then "b" with text
// "1" and FlagValue, then a null name with FlagClose give <a><b>1</b></a> inside the root. A name
// with neither FlagOpen nor FlagValue writes nothing and closes nothing.
int ArchiveXML::writeRaw(const char* name, const char* text, int flags)
{
    if (openElements_.empty())
        return -1;
    if (!name)
        return (flags & FlagClose) ? closeTopElement() : -1;
    if (!(flags & (FlagOpen | FlagValue)))
        return 0;
    auto* element = new TiXmlElement(name);
    if (text)
        element->LinkEndChild(new TiXmlText(text));
    // FlagOpen wins over FlagClose: the new element stays open, and later writes go inside it.
    if (flags & FlagOpen) {
        openElements_.push_back(element);
        return 0;
    }
    openElements_.back()->LinkEndChild(element);
    // FlagClose on a value closes the record around it, not the value, which is complete already.
    if (flags & FlagClose)
        closeTopElement();
    return 0;
}

int ArchiveXML::writeInteger(const char* name, int64_t value, int flags)
{
    // The longest 64-bit number takes 20 characters with its sign. to_chars writes no terminator,
    // so one byte is held back for it.
    char buffer[32];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
    return writeRaw(name, buffer, flags);
}

// Whole 64 bits: times after 2038 survive.
int ArchiveXML::writeLong(const char* name, int64_t value, int flags)
{
    return writeInteger(name, value, flags);
}

int ArchiveXML::writeDouble(const char* name, double value, int flags)
{
    // The largest double needs 309 digits, a sign, a point and six decimals, 317 characters in
    // all. 1.5 is stored as "1.500000", and anything finer than six decimals is rounded away.
    char buffer[400];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, 6).ptr = '\0';
    return writeRaw(name, buffer, flags);
}

int ArchiveXML::writeBool(const char* name, bool value, int flags)
{
    return writeInteger(name, value ? 1 : 0, flags);
}

int ArchiveXML::writeChar(const char* name, int8_t value, int flags)
{
    return writeInteger(name, value, flags);
}

int ArchiveXML::writeShort(const char* name, int16_t value, int flags)
{
    return writeInteger(name, value, flags);
}

int ArchiveXML::writeInt(const char* name, int32_t value, int flags)
{
    return writeInteger(name, value, flags);
}

int ArchiveXML::writeWString(const char* name, const QString& value, int flags)
{
    return writeRaw(name, toMultiByteString(value).c_str(), flags);
}

// The text passes as a C string, so it ends at the first zero character.
int ArchiveXML::writeString(const char* name, const std::string& value, int flags)
{
    return writeRaw(name, value.c_str(), flags);
}

// text must end with a zero unit; a null one writes the element without text.
int ArchiveXML::writeWide(const char* name, const char16_t* text, int flags)
{
    if (!text)
        return writeRaw(name, nullptr, flags);
    return writeWString(name, QString::fromUtf16(text), flags);
}

// Read in order, each child is the one after the last: no index is needed until a
// child is looked for that is not the next one.
const TiXmlElement* ArchiveXML::take(Level& level, const char* name, bool earlier)
{
    if (!level.element)
        return nullptr;
    if (!level.unread) {
        const TiXmlElement* next = nextChild(level.element, level.position);
        if (!next)
            return nullptr; // every child is read
        if (nameMatches(next, name)) {
            level.position = next;
            return next;
        }
        // The first child that does not match ends reading in order for this level. With children
        // a, b, c, reading a and then c builds the index from b on, takes c from it and leaves b
        // to be found later.
        level.unread = std::make_unique<UnreadChildren>(next);
    }
    if (const TiXmlElement* found = level.unread->takeNext(name))
        return found;
    return earlier ? level.unread->takeEarlier(name) : nullptr;
}

// Takes a record only from the current place onwards, never from before it. Returns -1 when it is
// missing and the length of its own text otherwise, which is 0 for a record that starts with a
// child element.
int ArchiveXML::enterRecord(const char* name, int flags)
{
    const TiXmlElement* found = take(levels_.back(), name, false);
    // The level is pushed even when found is null, so the caller's matching close pops this level
    // and not its parent. With FlagClose the record is consumed without being entered.
    if (!(flags & FlagClose))
        levels_.push_back({found, nullptr, nullptr});
    return found ? textLength(found->GetText()) : -1;
}

int ArchiveXML::takeValue(const char* name, int flags, const char*& text)
{
    text = nullptr;
    if (levels_.empty())
        return -1;
    // A null name with FlagClose alone leaves the record without consuming a child.
    if (!name && flags == FlagClose) {
        levels_.pop_back();
        return 0;
    }
    // A value stored out of order is found by name; the position stays.
    const TiXmlElement* found = take(levels_.back(), name, true);
    // Popped before the missing value is reported, so a record whose last value is absent still
    // closes.
    if (flags & FlagClose)
        levels_.pop_back();
    if (!found)
        return -1;
    // The text belongs to the document and is valid until that is cleared by the next open. An
    // element without text gives null and length 0, unlike a missing one.
    text = found->GetText();
    return textLength(text);
}

// A null buffer with FlagOpen enters a record; otherwise the value is copied, cut to fit and
// terminated. The result is the full length: "hello" into 4 bytes leaves "hel" and returns 5. A
// missing value leaves the buffer untouched.
int ArchiveXML::readRaw(char* buffer, int size, const char* name, int flags)
{
    if (levels_.empty())
        return -1;
    if (!buffer && (flags & FlagOpen))
        return enterRecord(name, flags);
    const char* text = nullptr;
    const int length = takeValue(name, flags, text);
    if (length >= 0 && buffer && size > 0) {
        const int copied = std::min(length, size - 1);
        std::memcpy(buffer, text ? text : "", static_cast<size_t>(copied));
        buffer[copied] = '\0';
    }
    return length;
}

// Narrower destinations keep the low bits of the number, as a C cast would.
template <typename T>
int ArchiveXML::readInteger(T& value, const char* name, int flags)
{
    const char* text = nullptr;
    const int length = takeValue(name, flags, text);
    // 300 read into an int8_t gives 44. An element without text sets 0, while a missing one keeps
    // the caller's value.
    if (length >= 0)
        value = static_cast<T>(text ? std::strtoll(text, nullptr, 10) : 0);
    return length;
}

int ArchiveXML::readLong(int64_t& value, const char* name, int flags)
{
    return readInteger(value, name, flags);
}

int ArchiveXML::readDouble(double& value, const char* name, int flags)
{
    const char* text = nullptr;
    const int length = takeValue(name, flags, text);
    if (length >= 0)
        value = text ? parseDouble(text) : 0.0;
    return length;
}

int ArchiveXML::readBool(bool& value, const char* name, int flags)
{
    // Starting from the caller's value keeps it when the element is missing.
    int8_t number = value ? 1 : 0;
    const int length = readChar(number, name, flags);
    value = number != 0;
    return length;
}

int ArchiveXML::readChar(int8_t& value, const char* name, int flags)
{
    return readInteger(value, name, flags);
}

int ArchiveXML::readShort(int16_t& value, const char* name, int flags)
{
    return readInteger(value, name, flags);
}

int ArchiveXML::readInt(int32_t& value, const char* name, int flags)
{
    return readInteger(value, name, flags);
}

int ArchiveXML::readWString(QString& value, const char* name, int flags)
{
    const char* text = nullptr;
    const int length = takeValue(name, flags, text);
    if (length >= 0)
        value = toWideString(text ? text : "");
    return length;
}

int ArchiveXML::readString(std::string& value, const char* name, int flags)
{
    const char* text = nullptr;
    const int length = takeValue(name, flags, text);
    if (length >= 0)
        value = toUtf8(text ? text : "");
    return length;
}

// size counts UTF-16 units including the terminator, but the result is the length of the stored
// text in bytes, as takeValue measured it.
int ArchiveXML::readWide(char16_t* buffer, int size, const char* name, int flags)
{
    QString text;
    const int length = readWString(text, name, flags);
    if (length >= 0 && buffer && size > 0) {
        const int copied = std::min(static_cast<int>(text.size()), size - 1);
        std::memcpy(buffer, text.utf16(), static_cast<size_t>(copied) * sizeof(char16_t));
        buffer[copied] = u'\0';
    }
    return length;
}

std::unique_ptr<ILedFile> createArchive()
{
    return std::make_unique<ArchiveXML>();
}

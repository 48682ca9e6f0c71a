#pragma once

#include "archive/ILedFile.h"
#include "archive/UnreadChildren.h"

#include <tinyxml.h>

#include <memory>
#include <vector>

// The XML archive: a TinyXML document under the root "LedFile", every value the
// text of its own element, no attributes.
//
// Writing builds the tree on a stack of open elements and saves it on close through
// a temporary file, so a failed save never leaves a half-written file behind.
//
// Reading keeps, per open record, the last element it consumed. A value is looked
// for from there on, so an unknown element is skipped with its subtree; a value
// stored out of order is still found by name without moving the position. No
// element is read twice, and the search costs the same however many children a
// record has. A record element that is missing is entered as an empty record: the
// reads inside it find nothing and keep their defaults, and its close keeps the
// reader in step.
class ArchiveXML final : public ILedFile {
public:
    ArchiveXML();
    ~ArchiveXML() override;
    ArchiveXML(const ArchiveXML&) = delete;
    ArchiveXML& operator=(const ArchiveXML&) = delete;

    int open(const QString& path, int mode, int reserved = 0) override;
    // The files opened from now on are the user's own state (its settings, its play
    // log), not files it chose: another user's file or link in a folder others can
    // write into is not read (OwnFile's rule), and the log says so once.
    void readAsOwnState() { ownState_ = true; }
    int close() override;
    // Why the last open could not read the file or the last close could not write
    // it; empty after one that could.
    const QString& errorString() const { return error_; }
    // The same in the user's language, for a message box (the log keeps errorString).
    QString errorText() const { return errorText_.isEmpty() ? error_ : errorText_; }
    // Why the last open could not read the file's bytes at all ("Permission
    // denied"); empty when it read them, whether or not they parsed.
    const QString& fileError() const { return fileError_; }

    int writeLong(const char* name, int64_t value, int flags) override;
    int writeDouble(const char* name, double value, int flags) override;
    int writeBool(const char* name, bool value, int flags) override;
    int writeChar(const char* name, int8_t value, int flags) override;
    int writeShort(const char* name, int16_t value, int flags) override;
    int writeInt(const char* name, int32_t value, int flags) override;
    int writeWString(const char* name, const QString& value, int flags) override;
    int writeString(const char* name, const std::string& value, int flags) override;
    int writeRaw(const char* name, const char* text, int flags) override;
    int writeWide(const char* name, const char16_t* text, int flags) override;

    int readLong(int64_t& value, const char* name, int flags) override;
    int readDouble(double& value, const char* name, int flags) override;
    int readBool(bool& value, const char* name, int flags) override;
    int readChar(int8_t& value, const char* name, int flags) override;
    int readShort(int16_t& value, const char* name, int flags) override;
    int readInt(int32_t& value, const char* name, int flags) override;
    int readWString(QString& value, const char* name, int flags) override;
    int readString(std::string& value, const char* name, int flags) override;
    int readRaw(char* buffer, int size, const char* name, int flags) override;
    int readWide(char16_t* buffer, int size, const char* name, int flags) override;

private:
    // One open record while reading: its element (null for a missing record), the
    // child last consumed while the children are read in order, and from the first
    // child read out of order on, the children still unread.
    struct Level {
        const TiXmlElement* element;
        const TiXmlElement* position = nullptr;
        std::unique_ptr<UnreadChildren> unread;
    };

    bool loadDocument(const QString& path);
    // Opens path for loadDocument; false with fileError_ set when it cannot.
    bool openFile(QFile& file, const QString& path);
    // Keeps why the file cannot be read: in English, and in the user's language.
    void setReadError(const char* reason, const QString& detail = QString());
    void clearErrors();
    void discardOpenElements();
    int closeTopElement();
    int writeInteger(const char* name, int64_t value, int flags);

    // Consumes the next unread child called name (any, for null) after the level's
    // position; with earlier, one before the position when there is none after it.
    const TiXmlElement* take(Level& level, const char* name, bool earlier);
    int enterRecord(const char* name, int flags);
    // Finds the value element, closes the record when flags ask for it and returns
    // the element's text through text (null when there is none); -1 when missing.
    int takeValue(const char* name, int flags, const char*& text);
    template <typename T>
    int readInteger(T& value, const char* name, int flags);

    int mode_ = ModeRead;
    QString path_;
    QString error_;
    QString errorText_;
    QString fileError_;
    TiXmlDocument document_;
    std::vector<TiXmlElement*> openElements_;
    std::vector<Level> levels_;
    bool ownState_ = false;
};

#pragma once

#include <QLatin1String>
#include <QString>

#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;

// The player's small configuration documents: a UTF-8 declaration, a document
// type line, one root element with the attribute "version" "1.0" and one element
// per value, values as decimal text.
namespace ConfigXml {

// Writes the document through a temporary file, replacing the file whole, indented
// automatically; body writes what goes inside the root. The written file is
// readable and writable for its owner only. A failure is logged and returns false, error, when given,
// saying why.
bool write(const QString& path, const QString& docType, QLatin1String root,
           const std::function<void(QXmlStreamWriter&)>& body, QString* error = nullptr);

struct ReadResult {
    enum class Status { NotOpened, OtherRoot, Broken, Read };
    Status status = Status::NotOpened;
    // Why the file could not be opened or read on.
    QString error;
    bool isRead() const { return status == Status::Read; }
};

// Reads the document when its root is root with version "1.0": element gets each
// start element on the root's level and reads or skips it whole. Readers fill a
// copy and keep it only when the whole file was read, so that a broken file
// changes nothing; broken XML is logged. Another user's file or link, in a folder
// others write into, is not opened: logged, naming it and its owner.
ReadResult read(const QString& path, QLatin1String root, const std::function<void(QXmlStreamReader&)>& element);

// Reads up to the first start element; true when it is root with version "1.0".
bool readRoot(QXmlStreamReader& xml, QLatin1String root);

// The current element's text as a base-10 integer; text that is no number gives 0.
int readNumber(QXmlStreamReader& xml);
QString readText(QXmlStreamReader& xml);

} // namespace ConfigXml

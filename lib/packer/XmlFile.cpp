#include "XmlFile.h"

#include "CheckedSaveFile.h"
#include "Utf8Text.h"
#include "XmlNesting.h"

#include <QFile>

#include <cstdio>

#include <tinyxml.h>

namespace XmlFile {

bool load(TiXmlDocument& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    if (!nestsWithin(text, kXmlNestingLimit)) {
        std::fprintf(stderr, "%s nests its elements more than %d levels deep\n", path.toUtf8().constData(),
                     kXmlNestingLimit);
        return false;
    }
    // Read as UTF-8 only when it is: the parser would take a stray lead byte and
    // the quote or '<' after it as one character.
    doc.Parse(bytes.constData(), nullptr, isValidUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    return !doc.Error() && doc.RootElement();
}

bool save(const TiXmlNode& node, const QString& path)
{
    TiXmlPrinter printer;
    node.Accept(&printer);
    const std::string& text = printer.Str();
    return CheckedSaveFile::write(path, QByteArray::fromRawData(text.data(), static_cast<int>(text.size())));
}

} // namespace XmlFile

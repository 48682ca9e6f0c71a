#include "XmlFile.h"

#include "Utf8Text.h"
#include "XmlNesting.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string& text = printer.Str();
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

} // namespace XmlFile

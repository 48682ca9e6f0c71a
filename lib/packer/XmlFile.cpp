#include "XmlFile.h"

#include "XmlNesting.h"

#include <QFile>
#include <QSaveFile>

#include <tinyxml.h>

namespace XmlFile {

bool load(TiXmlDocument& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!nestsWithin(std::string_view(bytes.constData(), size_t(bytes.size())), kXmlNestingLimit))
        return false;
    doc.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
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

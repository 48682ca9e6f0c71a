#pragma once

#include <QString>

class TiXmlDocument;
class TiXmlNode;

// Reading and writing TinyXML documents through Qt files (UTF-8, whole files only).
namespace XmlFile {

bool load(TiXmlDocument& doc, const QString& path);

// Writes the node with TinyXML's standard layout through a temporary file.
bool save(const TiXmlNode& node, const QString& path);

} // namespace XmlFile

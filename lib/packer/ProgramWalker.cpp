#include "ProgramWalker.h"

#include "FileMd5.h"
#include "MediaPath.h"
#include "MediaRefusal.h"

#include <cstdio>

namespace {

void appendTextElement(TiXmlElement& parent, const char* name, const QByteArray& text)
{
    TiXmlElement child(name);
    child.InsertEndChild(TiXmlText(text.constData()));
    parent.InsertEndChild(child);
}

} // namespace

ProgramWalker::ProgramWalker(const EXPORT_PARA& para, int32_t number) : number_(number), para_(para) {}

void ProgramWalker::process(TiXmlNode* node)
{
    if (TiXmlElement* element = node->ToElement()) {
        visit(element);
        return;
    }
    for (TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement())
        visit(child);
}

void ProgramWalker::visit(TiXmlElement* element)
{
    if (para_.mode == EXPORT_PARA::kExport)
        noteProgramName(element);
    const char* raw = element->GetText();
    const QString text = raw ? QString::fromUtf8(raw) : QString();
    if (MediaPath::isMediaPath(text))
        take(element, text);
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        visit(child);
}

void ProgramWalker::take(TiXmlElement* element, const QString& path)
{
    const TiXmlNode* record = element->Parent();
    const QString refusal = mediaRefusal(path, record ? record->ValueStr() : std::string());
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s left out of the bundle: %s\n", path.toUtf8().constData(),
                     refusal.toUtf8().constData());
        return;
    }
    const QByteArray md5 = fileMd5(path);
    list(path, md5);
    if (!md5.isEmpty())
        rewrite(element, path, md5);
}

void ProgramWalker::noteProgramName(const TiXmlElement* element)
{
    const TiXmlNode* parent = element->Parent();
    if (element->ValueStr() != "uid" || !parent || parent->ValueStr() != "FragmentData")
        return;
    const char* text = element->GetText();
    programName_ = text ? QString::fromUtf8(text) : QStringLiteral("actname");
}

void ProgramWalker::list(const QString& path, const QByteArray& md5)
{
    if (!md5.isEmpty()) {
        auto [it, added] = listedSums_.emplace(md5, 1);
        if (!added) {
            ++it->second;
            return;
        }
    }
    TiXmlElement source("source");
    appendTextElement(source, "path", path.toUtf8());
    appendTextElement(source, "md5", md5);
    sources_.InsertEndChild(source);
}

void ProgramWalker::rewrite(TiXmlElement* element, const QString& path, const QByteArray& md5) const
{
    if (para_.mode == EXPORT_PARA::kExport) {
        element->SetAttribute("MD5", md5.constData());
        return;
    }
    if (para_.mode != EXPORT_PARA::kBackup)
        return;
    element->SetAttribute("sourcename", MediaPath::fileName(path).toUtf8().constData());
    const QByteArray stored = "./resources/" + md5 + MediaPath::extension(path).toUtf8();
    element->FirstChild()->SetValue(stored.constData());
}

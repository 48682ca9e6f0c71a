#include "ExportLedProjectFile.h"

#include "MediaPath.h"
#include "ProgramWalker.h"
#include "SafeFileName.h"
#include "XmlFile.h"

#include <QFileInfo>

namespace {

// Where the documents go and how they are named: target folder + project file name.
class ExportNames {
public:
    explicit ExportNames(const EXPORT_PARA& para)
    {
        const QString project = QString::fromStdWString(para.projectFile);
        QString folder = QString::fromStdWString(para.targetFolder);
        if (folder.isEmpty())
            folder = QFileInfo(project).absolutePath();
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QLatin1Char('/');
        prefix_ = folder + MediaPath::fileName(project);
    }

    // Program names come from the file: reduced so they stay a plain name in the folder.
    QString document(const ProgramWalker& walker) const
    {
        const QString name = walker.number() == 0 ? QString() : safeFileName(walker.programName());
        return prefix_ + QString::number(walker.number()) + QLatin1Char('_') + name;
    }

    QString sources(const ProgramWalker& walker) const { return document(walker) + QStringLiteral("source"); }

private:
    QString prefix_;
};

bool saveSources(const ProgramWalker& walker, const ExportNames& names)
{
    return XmlFile::save(walker.sources(), names.sources(walker));
}

// Every "Act" element, in document order, is one program in a document of its own.
bool exportProgramsBelow(const TiXmlNode* parent, const std::string& rootName, const EXPORT_PARA& para,
                         const ExportNames& names, int32_t& number)
{
    bool written = true;
    for (const TiXmlElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->ValueStr() != "Act") {
            written = exportProgramsBelow(e, rootName, para, names, number) && written;
            continue;
        }
        ProgramWalker walker(para, ++number);
        TiXmlElement root(rootName);
        TiXmlNode* program = root.InsertEndChild(*e);
        walker.process(program);
        written = XmlFile::save(root, names.document(walker)) && written;
        written = saveSources(walker, names) && written;
    }
    return written;
}

bool exportPrograms(const TiXmlDocument& doc, const EXPORT_PARA& para, const ExportNames& names)
{
    int32_t number = 0;
    return exportProgramsBelow(&doc, doc.RootElement()->ValueStr(), para, names, number);
}

bool backUp(TiXmlDocument& doc, const EXPORT_PARA& para, const ExportNames& names)
{
    ProgramWalker walker(para, 0);
    walker.process(&doc);
    const bool written = XmlFile::save(doc, names.document(walker));
    return saveSources(walker, names) && written;
}

} // namespace

int ExportLedProjectFile(EXPORT_PARA* para)
{
    if (!para)
        return -1;
    TiXmlDocument doc;
    if (!XmlFile::load(doc, QString::fromStdWString(para->projectFile)))
        return -1;
    const ExportNames names(*para);
    const bool written = para->mode == EXPORT_PARA::kExport ? exportPrograms(doc, *para, names) : backUp(doc, *para, names);
    return written ? 0 : -1;
}

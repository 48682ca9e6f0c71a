#pragma once

#include "ExportPara.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <tinyxml.h>

// Processes one program (or, for a backup, the whole project): finds the media
// paths below a node, sums their files, rewrites their elements for the mode and
// builds the "sources" list of distinct files.
class ProgramWalker {
public:
    ProgramWalker(const EXPORT_PARA& para, int32_t number);

    void process(TiXmlNode* node);

    int32_t number() const { return number_; }
    const QString& programName() const { return programName_; }
    const TiXmlElement& sources() const { return sources_; }

private:
    void visit(TiXmlElement* element);
    // Lists and rewrites a media path, or leaves out (and reports) a file the packer must not take.
    void take(TiXmlElement* element, const QString& path);
    void noteProgramName(const TiXmlElement* element);
    void list(const QString& path, const QByteArray& md5);
    void rewrite(TiXmlElement* element, const QString& path, const QByteArray& md5) const;

    const int32_t number_;
    QString programName_;
    const EXPORT_PARA& para_;
    TiXmlElement sources_{"sources"};
    std::map<QByteArray, int> listedSums_;
};

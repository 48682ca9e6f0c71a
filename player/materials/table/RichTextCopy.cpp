/*
 * Gives the copy of a rich text its own files on disk. duplicate derives a new base name from the
 * record's RTF path, copies the picture folder and its two sub-folders, then the RTF file, and
 * last rewrites the paths in the record. Files go through one block-wise byte copy. A failed step
 * prints a line and does not stop the steps after it.
 */
#include "table/RichTextCopy.h"

#include "CheckedSaveFile.h"
#include "records/TableData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace {
// Fixed, so two copies of "a.rtf" both lead to "acpyd.rtf", while a copy of that copy leads to
// "acpydcpyd.rtf".
const char kCopySuffix[] = "cpyd";

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

// Copies one file's bytes unchanged; false (with the line said) when it fails.
bool copyFileBytes(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        say("open src file : " + from.toStdString() + " failed");
        return false;
    }
    CheckedSaveFile out(to);
    if (!out.open()) {
        say("create new file : " + to.toStdString() + " failed");
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        out.device().write(block);
    }
    // A read error cancels the output, so that a partly read source is not committed as the copy.
    if (in.error() != QFileDevice::NoError)
        out.cancel();
    if (!out.commit()) {
        say("create new file : " + to.toStdString() + " failed");
        return false;
    }
    return true;
}
} // namespace

void RichTextCopy::duplicate(TableData& copy)
{
    const std::string rtf = copy.RTFpath;
    const size_t dot = rtf.find(".rtf");
    if (dot == std::string::npos || dot == 0)
        return;
    const std::string base = rtf.substr(0, dot);
    // "dir/name.rtf" has the base "dir/name", which is cut into the folder "dir/", separator
    // included, and the name "name". Without a separator the folder part is empty.
    size_t cut = base.size();
    while (cut > 0 && !isSeparator(base[cut - 1]))
        --cut;
    const std::string folder = base.substr(0, cut);
    const std::string name = base.substr(cut);
    if (name.empty())
        return;
    const std::string newName = name + kCopySuffix;
    const QString from = QString::fromStdString(base);
    const QString to = QString::fromStdString(folder + newName);
    // The outer folder comes first: copyFolder makes one level only, so the sub-folders need it to
    // exist.
    copyFolder(from, to);
    for (const char* pictures : {"/Common", "/MoveUpConnect"})
        copyFolder(from + pictures, to + pictures);
    // An earlier copy of the same source may be in use (and edited): it is kept.
    if (!QFileInfo::exists(to + ".rtf"))
        copyFileBytes(QString::fromStdString(rtf), to + ".rtf");
    copy.RTFpath = folder + newName + ".rtf";
    for (auto* list : {&copy.imgList, &copy.stripImgList})
        for (std::string& entry : *list)
            entry = renameFolder(entry, folder, name, newName);
}

void RichTextCopy::copyFolder(const QString& source, const QString& destination)
{
    if (!source.contains('/') && !source.contains('\\')) {
        say("src path error");
        return;
    }
    // A destination that exists is refused before anything is copied, so the pictures of an
    // earlier copy are not overwritten. mkdir also fails when the parent folder is missing.
    if (QFileInfo::exists(destination) || !QDir().mkdir(destination)) {
        say("create path error");
        return;
    }
    QStringList names;
    if (!listFolder(source, names)) {
        say(source.toStdString() + " not found");
        return;
    }
    if (names.isEmpty()) {
        say("src dir is empty");
        return;
    }
    copyFiles(source, destination, names);
}

bool RichTextCopy::listFolder(const QString& folder, QStringList& names)
{
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return true;
}

void RichTextCopy::copyFiles(const QString& source, const QString& destination, const QStringList& names)
{
    // Results are ignored: a name that cannot be opened, such as a sub-folder, does not keep the
    // following files from being copied.
    for (const QString& name : names)
        copyFileBytes(source + "/" + name, destination + "/" + name);
}

std::string RichTextCopy::renameFolder(const std::string& path, const std::string& folder, const std::string& name,
                                      const std::string& newName)
{
    const std::string pictures = folder + name;
    // The separator check keeps "/d/ab/p.png" from matching the folder "/d/a".
    if (path.size() > pictures.size() && path.compare(0, pictures.size(), pictures) == 0
        && isSeparator(path[pictures.size()]))
        return folder + newName + path.substr(pictures.size());
    // The folder spelled another way: only folder components count: the part after the last separator is the file.
    size_t end = path.size();
    while (end > 0 && !isSeparator(path[end - 1]))
        --end;
    // Walks the components from the right and stops at the first match. With the name "a",
    // "/data/a/MoveUpConnect/a" passes over MoveUpConnect and becomes
    // "/data/acpyd/MoveUpConnect/a".
    while (end > 0) {
        const size_t stop = end - 1; // the separator after this component
        size_t begin = stop;
        while (begin > 0 && !isSeparator(path[begin - 1]))
            --begin;
        if (path.compare(begin, stop - begin, name) == 0 && stop - begin == name.size())
            return path.substr(0, begin) + newName + path.substr(stop);
        end = begin;
    }
    return path;
}

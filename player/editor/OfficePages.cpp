/*
 * Forwards both page conversions to the office library, with paths as wide strings.
 */
#include "OfficePages.h"

QStringList OfficePages::wordPages(const QString& file, const QString& folder, int width, int height)
{
    // The temporary wide strings live until the call returns.
    return m_office.WordImageList(file.toStdWString().c_str(), folder.toStdWString().c_str(), width, height);
}

QStringList OfficePages::presentationPages(const QString& file, const QString& folder, int width, int height)
{
    return m_office.PPTImageList(file.toStdWString().c_str(), folder.toStdWString().c_str(), width, height);
}

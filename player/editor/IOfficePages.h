#pragma once

#include <QString>
#include <QStringList>

// Word documents and PowerPoint presentations turned into page pictures in a
// folder: the editor's view of the office library, so that tests can stand in for it.
// Each call returns the pictures' paths in page order; empty when nothing was made.
class IOfficePages {
public:
    virtual ~IOfficePages() = default;
    virtual QStringList wordPages(const QString& file, const QString& folder, int width, int height) = 0;
    virtual QStringList presentationPages(const QString& file, const QString& folder, int width, int height) = 0;
};

#pragma once

#include <QStringList>
#include <QtGlobal>

#if defined(DOCUSTAGE_LIBRARY)
#define DOCUSTAGE_EXPORT Q_DECL_EXPORT
#else
#define DOCUSTAGE_EXPORT Q_DECL_IMPORT
#endif

class OfficeProcess;
struct OfficeSettings;

// The office pages library: Word documents, PowerPoint presentations and the first
// sheet of Excel workbooks become PNG page pictures in outDir. Each conversion runs
// in the calling GUI thread, shows a modal progress bar, and returns the full paths
// of the pictures in page order; an empty list means nothing was converted. outDir
// must lie inside the data folder, since its files are removed first.
// Callers allocate the object themselves: its only member is the worker pointer.
class DOCUSTAGE_EXPORT OfficeInterFace {
public:
    OfficeInterFace();
    // With other folders, converter or message sink than the player's.
    explicit OfficeInterFace(const OfficeSettings& settings);
    ~OfficeInterFace();

    OfficeInterFace(const OfficeInterFace&) = delete;
    OfficeInterFace& operator=(const OfficeInterFace&) = delete;

    QStringList WordImageList(const wchar_t* file, const wchar_t* outDir, int width, int height);
    QStringList PPTImageList(const wchar_t* file, const wchar_t* outDir, int width, int height);
    QStringList ExcelImageList(const wchar_t* file, const wchar_t* outDir, int width, int height);

private:
    OfficeProcess* process_;
};

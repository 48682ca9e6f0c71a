/*
 * Passes each conversion on to one OfficeProcess, turning the wide-character paths into QString
 * first. The worker is created in the constructors and deleted in the destructor; since copying is
 * disabled, that delete runs once per worker.
 */
#include "OfficeInterFace.h"

#include "OfficeProcess.h"

namespace {

// A null pointer gives an empty string; other text is read up to its terminating zero.
QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

OfficeInterFace::OfficeInterFace()
    : process_(new OfficeProcess())
{
}

OfficeInterFace::OfficeInterFace(const OfficeSettings& settings)
    : process_(new OfficeProcess(settings))
{
}

OfficeInterFace::~OfficeInterFace()
{
    delete process_;
}

QStringList OfficeInterFace::WordImageList(const wchar_t* file, const wchar_t* outDir, int width, int height)
{
    return process_->wordToImages(fromWide(file), fromWide(outDir), width, height);
}

QStringList OfficeInterFace::PPTImageList(const wchar_t* file, const wchar_t* outDir, int width, int height)
{
    return process_->pptToImages(fromWide(file), fromWide(outDir), width, height);
}

QStringList OfficeInterFace::ExcelImageList(const wchar_t* file, const wchar_t* outDir, int width, int height)
{
    return process_->excelToImages(fromWide(file), fromWide(outDir), width, height);
}

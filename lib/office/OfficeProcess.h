#pragma once

#include "OfficeConverter.h"
#include "OfficeSettings.h"
#include "SheetData.h"

#include <QObject>
#include <QSize>
#include <QStringList>

#include <memory>

class QProgressBar;
class QTableWidget;
class QTemporaryDir;

// The worker behind OfficeInterFace: turns Word, PowerPoint and Excel files into
// page pictures, one conversion at a time, in the GUI thread. LibreOffice opens
// the documents (converting them to HTML, PDF or a flat spreadsheet in a private
// temporary folder); the pictures are drawn here or by Poppler. While a
// conversion runs, an application-modal progress bar is shown and the event loop
// keeps running. Failures give an empty list; some are also shown to the user.
class OfficeProcess : public QObject {
    Q_OBJECT
public:
    explicit OfficeProcess(OfficeSettings settings = OfficeSettings::defaults(), QObject* parent = nullptr);
    ~OfficeProcess() override;

    QStringList wordToImages(const QString& file, const QString& outDir, int width, int height);
    QStringList pptToImages(const QString& file, const QString& outDir, int width, int height);
    QStringList excelToImages(const QString& file, const QString& outDir, int width, int height);

    void copySheetToTable(const SheetData& sheet, QTableWidget* table);

public slots:
    void startProgress();

private:
    struct Opening {
        // The caller's output folder; empty when it was refused.
        QString folder;
        // Where soffice wrote its file; removed with the opening.
        std::unique_ptr<QTemporaryDir> work;
        OfficeConverter::Result converted;
    };

    // The shared opening: the progress bar, the output folder (then progress
    // `readyProgress`) and LibreOffice's conversion of file to target.
    Opening openConversion(const QString& file, const QString& outDir, QSize size, const QString& target,
                           float readyProgress);
    QStringList finish(float progress, const QStringList& pictures = QStringList());
    void setProgress(float value);
    void warn(const QString& text);
    // The sheet drawn in pages of size, saved in folder.
    QStringList sheetPages(const SheetData& sheet, const QString& folder, QSize size);
    // Saves the next page as "<n>.png" in outDir, n counting the pictures saved so far, and lists it.
    void savePage(const QImage& page, const QString& outDir, QStringList& pictures);

    OfficeSettings settings_;
    float progress_ = 0;
    std::unique_ptr<QProgressBar> progressBar_;
    // The HTML of every Word page with text, in page order.
    QStringList wordPages_;
    OfficeConverter converter_;
};

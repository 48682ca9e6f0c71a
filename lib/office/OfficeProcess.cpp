/*
 * Takes a document through one conversion: openConversion checks the size, shows the bar, empties
 * the output folder and has the converter write an intermediate file into a temporary folder. The
 * wordToImages, pptToImages and excelToImages methods draw pages from that file, and savePage
 * numbers and lists the pictures. finish then removes the bar and hands back the list. These steps
 * share progress_ and progressBar_, so one conversion must end before the next begins. Word and
 * Excel pages are also joined into one strip.
 */
#include "OfficeProcess.h"

#include "FlatSheetReader.h"
#include "OutputFolder.h"
#include "PageStrip.h"
#include "PdfPages.h"
#include "SavePicture.h"
#include "SheetTable.h"
#include "SheetTextLimits.h"
#include "WordPages.h"

#include <QGuiApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

namespace {

// In percent per cell: about 200 cells move the bar by one, and 20,000 fill it from 0. The
// fractions add up in progress_, because the bar itself takes whole numbers.
const float kCellProgress = 0.005f;

// The event loop runs on meanwhile, so the user interface stays alive.
void runEventLoop(int milliseconds)
{
    // The timer is set before exec() blocks, so it can end the loop. Until then other events are
    // delivered, and their handlers run inside this call.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Could soffice itself not do the job, as opposed to not opening this document?
bool converterFailed(OfficeConverter::Outcome outcome)
{
    // NoOutput is not among these, so a missing input file, which openConversion reports as
    // NoOutput, counts as a problem with the document.
    return outcome == OfficeConverter::Outcome::NotStarted || outcome == OfficeConverter::Outcome::Failed ||
           outcome == OfficeConverter::Outcome::TimedOut;
}

// A charset declared in the HTML decides the decoding, with UTF-8 as the fallback. A file that
// cannot be opened gives empty text, from which paginate makes no pages.
QString readHtml(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = in.readAll();
    return QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
}

} // namespace

// converter_ is built from settings_, not from the parameter, which has been moved from by then.
// settings_ must therefore stay declared before converter_ in the class.
OfficeProcess::OfficeProcess(OfficeSettings settings, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , converter_(settings_.converter)
{
}

// Defined here because the unique_ptr member needs the complete QProgressBar type, which the
// header only declares.
OfficeProcess::~OfficeProcess() = default;

void OfficeProcess::startProgress()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // finish destroys the bar, so a conversion normally makes a new one; a repeated call without
    // finish reuses it.
    if (!progressBar_) {
        progressBar_ = std::make_unique<QProgressBar>();
        progressBar_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    }
    progressBar_->setRange(0, 100);
    // Changing window flags hides a widget, so show() has to come after this.
    progressBar_->setWindowFlags(progressBar_->windowFlags() & ~(Qt::WindowMinimizeButtonHint |
                                                                 Qt::WindowMaximizeButtonHint |
                                                                 Qt::WindowCloseButtonHint));
    progressBar_->setWindowModality(Qt::ApplicationModal);
    progressBar_->setWindowTitle(tr("Wait please..."));
    progressBar_->setGeometry(available.width() / 2 - 150, available.height() / 2 - 10, 300, 30);
    progressBar_->raise();
    progressBar_->show();
    runEventLoop(settings_.progressWaitMs);
}

// An empty folder in the result tells the caller to stop. The size is checked first, so a bad one
// shows no bar and leaves earlier pictures in place. The document is looked for only after the
// folder was emptied, so a missing one still costs the old pictures.
OfficeProcess::Opening OfficeProcess::openConversion(const QString& file, const QString& outDir, QSize size,
                                                     const QString& target, float readyProgress)
{
    Opening opening;
    if (size.width() <= 0 || size.height() <= 0) {
        qWarning() << "office pictures need a size, not" << size;
        return opening;
    }
    startProgress();
    if (prepareOutputFolder(outDir, settings_.dataFolder).isEmpty())
        return opening;
    // The pictures are listed under the folder as the caller named it.
    opening.folder = outDir;
    setProgress(readyProgress);
    if (!QFileInfo(file).isFile()) {
        qWarning() << "office document not found:" << file;
        opening.converted.outcome = OfficeConverter::Outcome::NoOutput;
        return opening;
    }
    opening.work = std::make_unique<QTemporaryDir>();
    opening.converted = converter_.convert(file, target, opening.work->path());
    return opening;
}

// Also works when there is no bar: a refused size arrives here before startProgress has run.
QStringList OfficeProcess::finish(float progress, const QStringList& pictures)
{
    setProgress(progress);
    progressBar_.reset();
    return pictures;
}

// The clamp matters for long documents: 60 Word pages would take the value from 7 to 67 and then,
// one per saved page, to 127.
void OfficeProcess::setProgress(float value)
{
    progress_ = qBound(0.0f, value, 100.0f);
    if (progressBar_)
        progressBar_->setValue(static_cast<int>(progress_));
}

void OfficeProcess::warn(const QString& text)
{
    if (settings_.warn)
        settings_.warn(text);
    else
        QMessageBox::warning(nullptr, tr("warning !"), text);
}

void OfficeProcess::savePage(const QImage& page, const QString& outDir, QStringList& pictures)
{
    // The number comes from the list, not from the page. If the third page cannot be saved, the
    // list still holds two, and the fourth page is written as 3.png, so the names have no gaps.
    const QString path = QStringLiteral("%1/%2.png").arg(outDir).arg(pictures.size() + 1);
    if (savePicture(page, path))
        pictures.append(path);
    else
        qWarning() << "office page picture not saved:" << path;
    setProgress(progress_ + 1);
}

QStringList OfficeProcess::wordToImages(const QString& file, const QString& outDir, int width, int height)
{
    const QSize size(width, height);
    // Has to stay in scope until the pages are drawn: its temporary folder holds the HTML and
    // whatever that refers to by relative path.
    const Opening opening = openConversion(file, outDir, size, QStringLiteral("html:HTML (StarWriter)"), 5);
    if (opening.folder.isEmpty())
        return finish(100);
    const auto& converted = opening.converted;
    if (converted.outcome != OfficeConverter::Outcome::Converted) {
        // The bar is removed before the message opens. A converter that could not do its job gives
        // only the empty list here; the message is for documents it did not turn into HTML.
        finish(100);
        if (!converterFailed(converted.outcome))
            warn(tr("Process exception!"));
        return QStringList();
    }
    setProgress(7);

    const QUrl baseUrl = QUrl::fromLocalFile(converted.outputFile);
    wordPages_ = WordPages::paginate(readHtml(converted.outputFile), baseUrl, size);
    setProgress(progress_ + wordPages_.size());
    QStringList pictures;
    for (const QString& page : qAsConst(wordPages_))
        savePage(WordPages::render(page, baseUrl, size), opening.folder, pictures);
    // The strip is read back from the saved files, so it comes after the loop and lacks pages that
    // were not saved.
    savePageStrip(pictures, width, height, settings_.resourceFolder + QStringLiteral("word.png"));
    return finish(100, pictures);
}

QStringList OfficeProcess::pptToImages(const QString& file, const QString& outDir, int width, int height)
{
    const QSize size(width, height);
    const Opening opening = openConversion(file, outDir, size, QStringLiteral("pdf"), 10);
    // Presentations fail without a message: a refused folder and a failed conversion both give
    // just the empty list.
    if (opening.folder.isEmpty() || opening.converted.outcome != OfficeConverter::Outcome::Converted)
        return finish(0);
    setProgress(50);

    // Pages come in slide order, so the pictures are numbered as the slides are.
    QStringList pictures;
    renderPdfPages(opening.converted.outputFile, size, [&](int, const QImage& slide) {
        savePage(slide, opening.folder, pictures);
        return true;
    });
    // A PDF from which no picture was saved counts as a failure too, and ends at 0.
    return pictures.isEmpty() ? finish(0) : finish(100, pictures);
}

QStringList OfficeProcess::excelToImages(const QString& file, const QString& outDir, int width, int height)
{
    const QSize size(width, height);
    const Opening opening = openConversion(file, outDir, size, QStringLiteral("fods"), 0);
    if (opening.folder.isEmpty())
        return finish(100);
    const auto& converted = opening.converted;
    const QString importFailed = tr("Importing failed! The reason may be: this file is being editing now or the office "
                                    "version you installed don't support the operation and perhaps this file had "
                                    "been damaged.");
    if (converted.outcome != OfficeConverter::Outcome::Converted) {
        finish(100);
        // Unlike Word, both kinds of failure are shown here, each with its own text.
        warn(converterFailed(converted.outcome) ? tr("Obtain workbooks has failed!") : importFailed);
        return QStringList();
    }
    QFile workbook(converted.outputFile);
    SheetData sheet;
    // A file that cannot be opened is treated like one that cannot be read, so both give the
    // import message.
    const auto status = workbook.open(QIODevice::ReadOnly) ? FlatSheetReader::readFirstSheet(workbook, &sheet)
                                                           : FlatSheetReader::Status::Unreadable;
    if (status != FlatSheetReader::Status::Read) {
        // NoSheet matches neither branch below: a workbook without worksheets gives an empty list
        // and no message.
        finish(100);
        if (status == FlatSheetReader::Status::Unreadable)
            warn(importFailed);
        else if (status == FlatSheetReader::Status::TooLarge)
            warn(tr("The worksheet is too large to show: it holds more than %L1 cells or %L2 characters of text.")
                     .arg(FlatSheetReader::kMaxCells)
                     .arg(SheetTextLimits::kMostSheetCharacters));
        return QStringList();
    }

    const QStringList pictures = sheetPages(sheet, opening.folder, size);
    savePageStrip(pictures, width, height, settings_.resourceFolder + QStringLiteral("excel.png"));
    return finish(100, pictures);
}

// The order matters: copySheet sets the sizes that fitColumns and pageRows add up, and surplus
// columns must be hidden before the first page is drawn. A sheet without rows or columns gives no
// pictures.
QStringList OfficeProcess::sheetPages(const SheetData& sheet, const QString& folder, QSize size)
{
    QStringList pictures;
    QTableWidget table;
    SheetTable::setUp(table, size);
    copySheetToTable(sheet, &table);
    if (table.rowCount() > 0 && table.columnCount() > 0) {
        SheetTable::fitColumns(table, size.width());
        SheetTable::pageRows(table, size, [&](const QImage& page) { savePage(page, folder, pictures); });
    }
    return pictures;
}

void OfficeProcess::copySheetToTable(const SheetData& sheet, QTableWidget* table)
{
    if (!table)
        return;
    // May be called outside a conversion; without a bar the cells are copied and progress_ stays
    // as it is.
    SheetTable::copySheet(sheet, *table, [this] {
        if (progressBar_)
            setProgress(progress_ + kCellProgress);
    });
}

#include "moc_OfficeProcess.cpp"

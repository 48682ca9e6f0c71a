#include "WorkbookFuzz.h"

#include "WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <zip.h>

namespace {

// Every sheet read and cells of it looked at, as the table editor looks at them.
void readWorkbook(const QString& path)
{
    WorkbookReader reader;
    if (reader.open(path) != WorkbookReader::Status::Opened)
        return;
    for (int index = 0; index < reader.sheetNames().size(); ++index) {
        Worksheet sheet;
        if (!reader.readSheet(index, sheet))
            continue;
        // The corners of the used range and a little around them.
        const int lastRow = sheet.firstRow + std::max(sheet.rowCount, 1) - 1;
        const int lastColumn = sheet.firstColumn + std::max(sheet.columnCount, 1) - 1;
        for (int row : {sheet.firstRow, sheet.firstRow + 1, lastRow}) {
            for (int column : {sheet.firstColumn, sheet.firstColumn + 1, lastColumn})
                sheet.cell(row, column);
        }
    }
}

// Reads the workbook on a thread of a small stack: a reader that went one call
// deeper for each level a part nests overflows it some thousand levels deep, which
// a short input reaches; the program's own stack would take sixty times as many.
// One such thread reads every input, as a thread made for each would cost more
// than most reads.
class SmallStackReader {
public:
    SmallStackReader()
    {
        constexpr size_t kStack = 128 * 1024;
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, kStack);
        pthread_t thread;
        const auto run = [](void* self) -> void* {
            static_cast<SmallStackReader*>(self)->serve();
            return nullptr;
        };
        started_ = pthread_create(&thread, &attributes, run, this) == 0;
        if (started_)
            pthread_detach(thread);
        pthread_attr_destroy(&attributes);
    }

    void read(const QString& path)
    {
        if (!started_)
            return;
        std::unique_lock<std::mutex> lock(mutex_);
        path_ = path;
        asked_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !asked_; });
    }

private:
    void serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return asked_; });
            readWorkbook(path_);
            asked_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QString path_;
    bool asked_ = false;
    bool started_ = false;
};

void readWorkbookOnSmallStack(const QString& path)
{
    // Never destroyed: its thread waits for the next input until the process ends.
    static auto* reader = new SmallStackReader;
    reader->read(path);
}

QString scratchPath()
{
    static QTemporaryDir scratch;
    return scratch.filePath(QStringLiteral("fuzz.xlsx"));
}

// A package of one sheet whose shared strings, sheet and styles parts are the given
// texts, stored as they are.
bool writePackage(const QString& path, const QList<QByteArray>& texts)
{
    static const char* const names[] = {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/styles.xml"};
    const QByteArray workbook =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
    const QByteArray relationships =
        R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml" )"
        R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"/></Relationships>)";
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const auto add = [zip](const char* name, const QByteArray& text) {
        zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipWriteInFileInZip(zip, text.constData(), unsigned(text.size()));
        zipCloseFileInZip(zip);
    };
    add("xl/workbook.xml", workbook);
    add("xl/_rels/workbook.xml.rels", relationships);
    for (int i = 0; i < texts.size() && i < 3; ++i)
        add(names[i], texts[i]);
    return zipClose(zip, nullptr) == ZIP_OK;
}

} // namespace

void fuzzWorkbook(const uint8_t* data, size_t size)
{
    const QString path = scratchPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    readWorkbookOnSmallStack(path);
}

void fuzzWorkbookParts(const uint8_t* data, size_t size)
{
    const QString path = scratchPath();
    QFile::remove(path);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (writePackage(path, bytes.split('\0')))
        readWorkbookOnSmallStack(path);
}

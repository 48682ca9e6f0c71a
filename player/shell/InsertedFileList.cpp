/*
 * Keeps the inserted files as a ring with one current position, which nextInsertedFile advances
 * unless a file repeats.
 */
#include "InsertedFileList.h"

#include "controlEditWidget.h"

#include <QFileInfo>

QString InsertedFileList::start(const QStringList& files)
{
    std::lock_guard<std::mutex> guard(lock_);
    files_ = files;
    single_ = false;
    index_ = 0;
    return files_.value(0);
}

void InsertedFileList::repeat(const QString& path)
{
    std::lock_guard<std::mutex> guard(lock_);
    // indexOf finds the first match, so a path listed twice moves the position to its earlier
    // place.
    const int position = files_.indexOf(path);
    if (position >= 0)
        index_ = position;
    single_ = true;
}

void InsertedFileList::clear()
{
    std::lock_guard<std::mutex> guard(lock_);
    files_.clear();
    single_ = false;
    index_ = 0;
}

int InsertedFileList::nextInsertedFile(QString& path)
{
    QString file;
    {
        // The lock covers only the shared members; the suffix check below works on the local copy.
        std::lock_guard<std::mutex> guard(lock_);
        if (files_.isEmpty())
            return 0;
        // With three files, start returns file 0 and the calls after it give 1, 2, 0.
        if (!single_)
            index_ = (index_ + 1) % files_.size();
        file = files_.at(index_);
    }
    path = file;
    return controlEditWidget::checkSuffixType(QFileInfo(file).suffix());
}

QStringList InsertedFileList::files() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return files_;
}

bool InsertedFileList::repeating() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return single_;
}

int InsertedFileList::index() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return index_;
}

/*
 * Reads a text file as one line and replaces the content of an existing one. Reading runs through
 * decode and then stripLineBreaks; saving checks the target before CheckedSaveFile writes.
 */
#include "archive/TextFile.h"

#include "CheckedSaveFile.h"
#include "archive/TextConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace {

bool startsWithByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString decode(const QByteArray& bytes)
{
    // The mark has to be tested first: the bytes FF and FE never occur in UTF-8, so marked UTF-16
    // would otherwise be taken as GBK.
    if (startsWithByteOrderMark(bytes))
        return QTextCodec::codecForUtfText(bytes)->toUnicode(bytes);
    return toWideString(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

} // namespace

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return stripLineBreaks(decode(file.readAll()));
}

QString stripLineBreaks(QString text)
{
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\t'));
    return text;
}

bool saveTextToFile(const QString& path, const QString& text)
{
    // False for a folder as well as for a missing path.
    if (!QFileInfo(path).isFile())
        return false;
    return CheckedSaveFile::write(path, text.toUtf8());
}

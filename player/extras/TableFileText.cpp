/*
 * Wraps a table's compact JSON in a single data stream string and unwraps it again.
 */
#include "TableFileText.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <QtEndian>

namespace {

constexpr int kLengthBytes = 4;

} // namespace

QByteArray encodeTableText(const QJsonObject& table)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version is pinned on both sides so that the format does not follow the Qt library in
    // use.
    out.setVersion(QDataStream::Qt_5_15);
    out << QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
    return bytes;
}

std::optional<QJsonObject> decodeTableText(const QByteArray& bytes)
{
    if (bytes.size() < kLengthBytes)
        return std::nullopt;
    // Checked against what is there before anything is allocated: a short file cannot claim gigabytes.
    const auto length = qFromBigEndian<quint32>(bytes.constData());
    // The prefix counts bytes, two for each UTF-16 unit: a 10-byte file may claim 6 at most. The
    // mark of a null string, 0xFFFFFFFF, is odd and fails here too.
    if (length % 2 != 0 || length > quint32(bytes.size() - kLengthBytes))
        return std::nullopt;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QString text;
    in >> text;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

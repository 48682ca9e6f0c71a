#pragma once

#include <QList>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>

// The player's play log as a test reads it: every match of record in the log files
// ("REC_*.log") of folder, the files in name order, each file's matches in order.
namespace PlayLogFiles {

QList<QRegularExpressionMatch> matches(const QString& folder, const QRegularExpression& record);

} // namespace PlayLogFiles

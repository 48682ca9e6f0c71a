#include "ProgramLog.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A log line can be laid beside a capture: it starts with the time, to the millisecond.
TEST(ProgramLogTest, EveryLineStartsWithItsTime)
{
    process::startProgramLog();
    const QMessageLogContext plain;
    const QMessageLogContext categorised(nullptr, 0, nullptr, "orvexa.daemon");
    const QString time = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ");
    EXPECT_TRUE(QRegularExpression(time + QStringLiteral("the player ended$"))
                    .match(qFormatLogMessage(QtWarningMsg, plain, QStringLiteral("the player ended")))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(time + QStringLiteral("orvexa\\.daemon: started$"))
                    .match(qFormatLogMessage(QtInfoMsg, categorised, QStringLiteral("started")))
                    .hasMatch());
    qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}")); // Qt's own
}

} // namespace

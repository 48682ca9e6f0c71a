/*
 * Checks saveFileNameWithSuffix with scripted dialogs and real temporary folders, since the
 * outcome depends on which files exist. The typed name comes from fileAnswers and the reply to the
 * overwrite question from questionAnswers, while shown tells which dialogs came up and in what
 * order.
 */
#include "RecordingDialogs.h"
#include "SuffixedSaveName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dialogs::RecordingDialogs;

QString askFor(RecordingDialogs& dialogs)
{
    return dialogs::saveFileNameWithSuffix(dialogs, nullptr, QStringLiteral("Save Log"), QStringLiteral("/logs"),
                                           QStringLiteral("Log file(*.xlsx)"), QStringLiteral(".xlsx"));
}

TEST(SuffixedSaveNameTest, ANameWithoutTheFiltersSuffixGetsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("log"));
    struct Case {
        QString typed;
        QString saved;
    };
    // Another ending such as .2024 is kept and .xlsx goes after it, while .XLSX already counts as
    // the suffix. An empty name, meaning a cancelled chooser, stays empty instead of turning into
    // a bare .xlsx.
    const Case cases[] = {
        {base, base + ".xlsx"},
        {base + ".2024", base + ".2024.xlsx"},
        {base + ".xlsx", base + ".xlsx"},
        {base + ".XLSX", base + ".XLSX"},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        RecordingDialogs dialogs;
        dialogs.fileAnswers.enqueue(c.typed);
        EXPECT_EQ(askFor(dialogs), c.saved) << c.typed.toStdString();
        ASSERT_EQ(dialogs.shown.size(), 1) << "nothing asked about a new file";
        EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Log file(*.xlsx)"));
    }
}

TEST(SuffixedSaveNameTest, ACompletedNameOfAnExistingFileIsAskedAboutFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString taken = folder.filePath(QStringLiteral("log.2024.xlsx"));
    QFile file(taken);
    // Opening for writing creates the file, so the completed name is taken although the typed
    // log.2024 is not.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString typed = folder.filePath(QStringLiteral("log.2024"));

    // "No" asks for a name again.
    RecordingDialogs dialogs;
    // log.2024 becomes log.2024.xlsx, which exists; after the No, other becomes other.xlsx, which
    // is free. That makes three dialogs: chooser, question, chooser.
    dialogs.fileAnswers << typed << folder.filePath(QStringLiteral("other"));
    dialogs.questionAnswers.enqueue(false);
    EXPECT_EQ(askFor(dialogs), folder.filePath(QStringLiteral("other.xlsx")));
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[1].kind, RecordingDialogs::Kind::Question);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Save Log"));
    EXPECT_TRUE(dialogs.shown[1].text.contains(taken)) << dialogs.shown[1].text.toStdString();
    EXPECT_EQ(dialogs.shown[2].kind, RecordingDialogs::Kind::SaveFile);

    RecordingDialogs yes;
    yes.fileAnswers << typed;
    yes.questionAnswers.enqueue(true);
    EXPECT_EQ(askFor(yes), taken);

    // Cancelling the second chooser saves nothing.
    RecordingDialogs cancel;
    // With no question answer queued the reply is No, and the second chooser then finds
    // fileAnswers empty.
    cancel.fileAnswers << typed;
    EXPECT_TRUE(askFor(cancel).isEmpty());
}

} // namespace

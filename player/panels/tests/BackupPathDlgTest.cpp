/*
 * Runs the backup folder dialog against real files under a temporary home. Each test makes the
 * entries it needs, writes into the dialog's line edits by object name, then calls a dialog method
 * or clicks OK and compares the result with what is on disk. Before a step that can ask or warn
 * the user, setDialogs gives the dialog a RecordingDialogs object, which answers from a queue and
 * keeps what was shown.
 */
#include "BackupPathDlg.h"
#include "RecordingDialogs.h"
#include "TemporaryHome.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using dialogs::RecordingDialogs;

// A temporary HOME, so the desktop is <home>/Desktop.
class BackupPathDlgTest : public WidgetTestCase {
protected:
    QString path(const QString& relative) const { return home_.path(relative); }
    // Ends in a separator because the dialog joins the path field and the backup name as plain
    // text.
    QString desktop() const { return path(QStringLiteral("Desktop/")); }

    // Makes a folder for names ending in "/", a file otherwise.
    void make(const QString& relative) const
    {
        if (relative.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path(relative));
        } else {
            // Opening a file for writing does not make missing folders, so "Desktop/KVDataBackup"
            // needs its Desktop first.
            QDir().mkpath(QFileInfo(path(relative)).path());
            QFile file(path(relative));
            // Opening for writing is enough to create the empty file; the QFile destructor closes
            // it.
            file.open(QIODevice::WriteOnly);
        }
    }

    // A folder that does not exist gives an empty list, so the before and after comparison also
    // holds when there is no desktop.
    QStringList entries(const QString& relative) const
    {
        return QDir(path(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Gives nullptr when no line edit has that object name. Callers dereference it at once, so
    // these names must match the dialog's own.
    QLineEdit* field(BackupPathDlg& dialog, const char* name) const
    {
        return dialog.findChild<QLineEdit*>(QLatin1String(name));
    }

    TemporaryHome home_;
};

TEST_F(BackupPathDlgTest, StartsOnTheDesktopWithoutMakingIt)
{
    BackupPathDlg dialog;
    EXPECT_EQ(field(dialog, "lineEdit_backupPath")->text(), desktop());
    EXPECT_EQ(field(dialog, "lineEdit_backupName")->text(), QStringLiteral("KVDataBackup"));
    EXPECT_EQ(field(dialog, "lineEdit_prefix")->text(), QStringLiteral("new_"));
    EXPECT_FALSE(QFileInfo::exists(desktop()));
    // Its own size, larger only where the texts need it, and not resizable.
    EXPECT_EQ(dialog.size(), QSize(387, 160).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST_F(BackupPathDlgTest, BackupFolderIsANewFolderOrNothing)
{
    struct Case {
        const char* name;
        QStringList present;
        std::optional<QString> parent; // relative to HOME; none: the desktop
        std::optional<QString> prefix;
        QString expected; // relative to HOME; empty: refused
    };
    // 102 folders: the plain name, the prefixed name, and the prefixed name with 0 to 99. With all
    // of them present no candidate is left.
    QStringList allTaken = {QStringLiteral("Desktop/KVDataBackup/"), QStringLiteral("Desktop/new_KVDataBackup/")};
    for (int number = 0; number < 100; ++number)
        allTaken << QStringLiteral("Desktop/new_KVDataBackup%1/").arg(number);
    // The dialog tries the name, then prefix plus name, then prefix plus name plus a number from
    // 0. With KVDataBackup, new_KVDataBackup and new_KVDataBackup0 present, the result is
    // new_KVDataBackup1. An empty prefix makes the second candidate equal to the first, which is
    // already taken, so 0 follows directly.
    const std::vector<Case> cases = {
        {"free name", {}, std::nullopt, std::nullopt, "Desktop/KVDataBackup/"},
        {"name taken", {"Desktop/KVDataBackup/"}, std::nullopt, std::nullopt, "Desktop/new_KVDataBackup/"},
        {"a file takes the name too", {"Desktop/KVDataBackup"}, std::nullopt, std::nullopt, "Desktop/new_KVDataBackup/"},
        {"prefixed name taken",
         {"Desktop/KVDataBackup/", "Desktop/new_KVDataBackup/", "Desktop/new_KVDataBackup0/"},
         std::nullopt,
         std::nullopt,
         "Desktop/new_KVDataBackup1/"},
        {"parent without separator runs into the name", {"data/"}, QStringLiteral("data"), std::nullopt, "dataKVDataBackup/"},
        {"empty prefix numbers at once", {"Desktop/KVDataBackup/"}, std::nullopt, QString(), "Desktop/KVDataBackup0/"},
        {"all hundred numbers taken", allTaken, std::nullopt, std::nullopt, {}},
        {"folder cannot be made", {"plain.txt"}, QStringLiteral("plain.txt/"), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own home, or folders made by one row would count as taken names in
        // the next.
        home_.moveToFresh(QString::fromLatin1(c.name));
        for (const QString& entry : c.present)
            make(entry);
        // Read before the dialog is built, so that a folder made by its constructor would show up
        // as a difference too.
        const QStringList before = entries(QStringLiteral("Desktop"));

        BackupPathDlg dialog;
        if (c.parent)
            field(dialog, "lineEdit_backupPath")->setText(path(*c.parent));
        if (c.prefix)
            field(dialog, "lineEdit_prefix")->setText(*c.prefix);
        // This call both picks the name and creates the folder. A second call would find that name
        // taken and move on to the next one, so the result is kept.
        const QString folder = dialog.backupFolderPath();

        if (c.expected.isEmpty()) {
            EXPECT_TRUE(folder.isEmpty()) << folder.toStdString();
            // A refusal must leave no half-made folder behind. In the plain.txt row there is no
            // desktop before or after, and both lists are empty.
            EXPECT_EQ(entries(QStringLiteral("Desktop")), before);
        } else {
            EXPECT_EQ(folder, path(c.expected));
            EXPECT_TRUE(QFileInfo(folder).isDir());
        }
    }
}

TEST_F(BackupPathDlgTest, ChosenFolderGetsATrailingSeparator)
{
    RecordingDialogs dialogs;
    // One answer for two calls: the second call finds the queue empty, which counts as cancelling.
    dialogs.fileAnswers.enqueue(path(QStringLiteral("chosen")));
    BackupPathDlg dialog;
    dialog.setDialogs(dialogs);

    dialog.slotSelectBackupPath();
    EXPECT_EQ(field(dialog, "lineEdit_backupPath")->text(), path(QStringLiteral("chosen/")));
    dialog.slotSelectBackupPath();
    EXPECT_EQ(field(dialog, "lineEdit_backupPath")->text(), path(QStringLiteral("chosen/"))) << "cancelled";

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Folder);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select play log path:"));
    // The first chooser opens at the path the field held at that moment, before "chosen/" replaced
    // it.
    EXPECT_EQ(dialogs.shown[0].text, desktop());
}

TEST_F(BackupPathDlgTest, OkNeedsAnExistingParentFolder)
{
    make(QStringLiteral("kept/"));
    // A fresh account has no desktop: the one the dialog starts on is made, no other.
    const struct {
        const char* parent; // relative to HOME; nullptr: the empty field
        bool accepted;
    } cases[] = {{"missing/", false}, {"kept/", true}, {nullptr, true}, {"Desktop/", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent ? c.parent : "empty");
        RecordingDialogs dialogs;
        BackupPathDlg dialog;
        dialog.setDialogs(dialogs);
        field(dialog, "lineEdit_backupPath")->setText(c.parent ? path(QLatin1String(c.parent)) : QString());
        // Shown first, so that visibility after the click tells a dialog that stayed open from one
        // that closed.
        dialog.show();

        dialog.findChild<QPushButton*>(QStringLiteral("pBtn_ok"))->click();

        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        // The empty field names no folder to look for. For the others the disk must agree with the
        // answer: "missing/" is refused and still absent, "Desktop/" is accepted and exists.
        if (c.parent) {
            EXPECT_EQ(QFileInfo::exists(path(QLatin1String(c.parent))), c.accepted);
        }
        // An untouched dialog also has a result other than Accepted, so the refusal is confirmed
        // by the dialog still being open.
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        ASSERT_EQ(dialogs.shown.size(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Warning);
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("warning"));
            EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("The backup path is not existed,please amend!"));
            EXPECT_EQ(dialogs.shown[0].button, RecordingDialogs::Button::Yes);
        }
    }
}

} // namespace

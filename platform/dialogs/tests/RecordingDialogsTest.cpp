/*
 * Checks a dialog double that answers from queues filled beforehand and logs its calls in shown.
 * Each test enqueues answers, calls the choosers with a null parent, then reads shown by index, so
 * the order of calls fixes which entry is which. Once a queue has run dry, the call comes back as
 * a refusal: false, an empty name or list, or an invalid colour.
 */
#include "RecordingDialogs.h"
#include "TestApplication.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using dialogs::RecordingDialogs;

TEST(RecordingDialogsTest, RecordsInOrderAndAnswersFromItsQueues)
{
    RecordingDialogs dialogs;
    dialogs.questionAnswers.enqueue(true);
    dialogs.fileAnswers.enqueue(QStringLiteral("/tmp/a.png"));

    dialogs.information(nullptr, QStringLiteral("T"), QStringLiteral("told"));
    EXPECT_TRUE(dialogs.question(nullptr, QStringLiteral("T"), QStringLiteral("first")));
    // The queue held a single true, taken by the first question; with nothing left the answer is
    // No.
    EXPECT_FALSE(dialogs.question(nullptr, QStringLiteral("T"), QStringLiteral("no answer left")));
    EXPECT_EQ(dialogs.openFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp"), QStringLiteral("*.png")),
              QStringLiteral("/tmp/a.png"));
    EXPECT_TRUE(dialogs.saveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp"), QString()).isEmpty());
    // Enqueued only now because the file and folder choosers share this queue: added earlier, it
    // would have gone to the save dialog above, which has to find the queue empty.
    dialogs.fileAnswers.enqueue(QStringLiteral("/tmp/logs"));
    EXPECT_EQ(dialogs.existingDirectory(nullptr, QStringLiteral("Folder"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/logs"));

    // Calls that found no answer are logged too: 0 information, 1 and 2 questions, 3 open, 4 save,
    // 5 folder. A wrong count stops the test here, before an index can run past the end.
    ASSERT_EQ(dialogs.shown.size(), 6);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("told"));
    EXPECT_EQ(dialogs.shown[3].kind, RecordingDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown[3].filter, QStringLiteral("*.png"));
    EXPECT_EQ(dialogs.shown[4].kind, RecordingDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.shown[5].kind, RecordingDialogs::Kind::Folder);
    // For a chooser, text holds the start folder, not the title.
    EXPECT_EQ(dialogs.shown[5].text, QStringLiteral("/tmp"));
}

TEST(RecordingDialogsTest, SeveralFilesChooserAnswersFromItsQueueOrCancels)
{
    RecordingDialogs dialogs;
    // The same path twice, so the comparison also shows that duplicates are kept.
    const QStringList chosen{QStringLiteral("/tmp/a.mp3"), QStringLiteral("/tmp/a.mp3")};
    dialogs.filesAnswers.enqueue(chosen);

    EXPECT_EQ(dialogs.openFileNames(nullptr, QStringLiteral("Music"), QStringLiteral("/tmp"), QStringLiteral("*.mp3")),
              chosen);
    EXPECT_TRUE(dialogs.openFileNames(nullptr, QStringLiteral("Music"), QStringLiteral("/tmp"), QString()).isEmpty());

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::OpenFiles);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("/tmp"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("*.mp3"));
}

TEST(RecordingDialogsTest, ColourChooserRecordsTheInitialColourAndAnswers)
{
    RecordingDialogs dialogs;
    dialogs.colorAnswers.enqueue(QColor(Qt::blue));

    EXPECT_EQ(dialogs.color(nullptr, QString(), QColor(0x80, 0x00, 0xff, 0x40)), QColor(Qt::blue));
    EXPECT_FALSE(dialogs.color(nullptr, QString(), Qt::red).isValid());

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Color);
    // Alpha comes first in the recorded name: red 80, green 00, blue ff and alpha 40 give
    // #408000ff.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("#408000ff"));
}

TEST(RecordingDialogsTest, FontChooserRecordsTheInitialFontAndAnswersOrCancels)
{
    // A QFont needs the GUI application object to exist before it is built.
    ensureApplication<QGuiApplication>();
    RecordingDialogs dialogs;
    const QFont answer(QStringLiteral("Serif"), 14, QFont::DemiBold, true);
    dialogs.fontAnswers.enqueue(answer);

    QFont chosen(QStringLiteral("Sans"), 9);
    ASSERT_TRUE(dialogs.font(nullptr, QString(), QFont(QStringLiteral("Mono"), 11), chosen));
    EXPECT_EQ(chosen, answer);
    // No answer left: cancelled, and the caller's font stays as it was.
    EXPECT_FALSE(dialogs.font(nullptr, QString(), QFont(), chosen));
    EXPECT_EQ(chosen, answer);

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Font);
    // Compares the first two comma-separated fields, family and point size; the rest of the font's
    // text form is left open.
    EXPECT_EQ(dialogs.shown[0].text.section(',', 0, 1), QStringLiteral("Mono,11"));
}

} // namespace

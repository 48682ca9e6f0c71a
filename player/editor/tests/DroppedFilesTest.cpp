// Dropped files, the copy with progress and video names without blanks.
#include "InsertionFixture.h"

#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

class DroppedFilesTest : public InsertionFixture {
protected:
    // The first argument of the recorded signals as numbers, in the order they were emitted.
    static QList<int> values(const QSignalSpy& spy)
    {
        QList<int> result;
        for (const QList<QVariant>& call : spy)
            result.append(call.at(0).toInt());
        return result;
    }

    static QStringList tempLeftovers(const QString& folder)
    {
        // QDir::Hidden is needed because entryList() otherwise passes over hidden files, and a
        // leftover could go unseen.
        return QDir(folder).entryList({QStringLiteral("*_temp.*")}, QDir::Files | QDir::Hidden);
    }
};

TEST_F(DroppedFilesTest, DropsAreSortedBySuffixAndInsertedByKind)
{
    QSignalSpy progress(pane, &controlEditWidget::signalProgropbarValue);
    // Only a.png, c.flv and d.txt become materials. The upper-case suffixes of b.MP4 and f.BMP
    // match no kind, though both names still count in the progress, and "e" has no suffix at all.
    const QStringList dropped{picture("a.png"), file("b.MP4"), file("c.flv"), file("d.txt", "dropped line\nsecond"),
                              file("e"), picture("f.BMP")};
    pane->addDroppedFiles(dropped);
    const std::vector<Material*> inserted = materialsOf(window);
    ASSERT_EQ(inserted.size(), 3u);
    EXPECT_EQ(inserted[0]->data().itemtype, 11);
    EXPECT_EQ(inserted[1]->data().itemtype, 21);
    EXPECT_EQ(static_cast<MediaData&>(inserted[1]->data()).widgetdisplaypath,
              QDir::toNativeSeparators(dropped[2]).toStdString());
    EXPECT_EQ(inserted[2]->data().itemtype, 12);
    const auto& text = static_cast<SingleLineTxtData&>(inserted[2]->data());
    // The name is the first ten characters of the text plus six dots; the full text is kept in
    // simpletext with its line break removed.
    EXPECT_EQ(text.name, "dropped li......");
    EXPECT_EQ(text.simpletext, "dropped linesecond");
    EXPECT_TRUE(text.FromFile);
    // The last material inserted becomes the current one.
    EXPECT_EQ(pane->currentMaterial(), inserted[2]);
    // Five names with a dot, then 3 more, then the end; "e" moves nothing.
    EXPECT_EQ(values(progress), (QList<int>{1, 2, 3, 4, 5, 8, 100}));
}

TEST_F(DroppedFilesTest, MediaDroppedOnATextWindowEndTheGroupSilently)
{
    // The picture comes first and is refused without a dialog, yet the text file after it is still
    // inserted: one refused kind does not stop the rest of the drop.
    window->data().type = 35;
    pane->addDroppedFiles({picture("a.png"), file("b.txt", "coloured")});
    const std::vector<Material*> inserted = materialsOf(window);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0]->data().itemtype, 33) << "a coloured-text window takes text files as coloured text";
    EXPECT_TRUE(dialogs().shown.isEmpty());
}

TEST_F(DroppedFilesTest, CopyReportsProgressByBlocksOfTheSourcesHundredth)
{
    struct Case {
        qint64 size;
        int reports;
    };
    // 25 blocks: a report per block; 25600 blocks: one per 256.
    for (const Case& c : {Case{100 * 1024, 25}, Case{100 * 1024 * 1024, 100}}) {
        const QString source = media.filePath(QStringLiteral("source.bin"));
        QFile out(source);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Sets the length without writing 100 MB of data from the test.
        ASSERT_TRUE(out.resize(c.size));
        out.close();
        const QString target = media.filePath(QStringLiteral("target.bin"));
        QSignalSpy progress(pane, &controlEditWidget::signalProgropbarValue);
        ASSERT_TRUE(pane->copyFileWithProgress(source, target));
        EXPECT_EQ(progress.count(), c.reports);
        EXPECT_EQ(values(progress).back(), 100);
        EXPECT_EQ(QFileInfo(target).size(), c.size);
        QFile::remove(source);
        // An existing target is kept by the copy, so the small file of the first round would fail
        // the size check of the second.
        QFile::remove(target);
    }
}

TEST_F(DroppedFilesTest, CopyKeepsAnExistingTargetAndLeavesNoTemporaryFile)
{
    const QString source = file("source.bin", "new");
    const QString target = file("target.bin", "old");
    // An existing target counts as success although nothing is written to it: it still reads "old"
    // afterwards.
    EXPECT_TRUE(pane->copyFileWithProgress(source, target));
    QFile kept(target);
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), QByteArray("old"));

    // An empty source name is refused even though the target exists.
    EXPECT_FALSE(pane->copyFileWithProgress(QString(), target));
    EXPECT_FALSE(pane->copyFileWithProgress(media.filePath("missing"), media.filePath("copy")));
    // Other programs share the system's temporary folder, so its leftovers are compared with those
    // found before the call instead of being expected to be none.
    const QStringList before = tempLeftovers(QDir::tempPath());
    // The temporary file cannot be made beside the missing folder, nor moved into it.
    EXPECT_FALSE(pane->copyFileWithProgress(source, media.filePath(QStringLiteral("no/such/target.bin"))));
    EXPECT_EQ(tempLeftovers(QDir::tempPath()), before);
    EXPECT_TRUE(tempLeftovers(media.path()).isEmpty());
}

TEST_F(DroppedFilesTest, ChosenVideoIsRenamedWithoutBlanks)
{
    const QString blanks = file("a  b.avi");
    // The answer must be queued before the slot runs, since the slot asks for the files while it
    // is executing.
    dialogs().filesAnswers.enqueue({blanks});
    pane->slotAddVideo();
    const QString renamed = QDir::toNativeSeparators(media.filePath(QStringLiteral("ab.avi")));
    ASSERT_EQ(materialsOf(window).size(), 1u);
    // The material must hold the new name, as the file under the old one is gone after the rename.
    EXPECT_EQ(static_cast<MediaData&>(materialsOf(window)[0]->data()).widgetdisplaypath, renamed.toStdString());
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(QFileInfo::exists(blanks));
    const QString plain = file("plain.avi");
    // A name without blanks comes back unchanged, and an empty one stays empty.
    EXPECT_EQ(pane->removeBlanksFromFileName(plain), plain);
    EXPECT_EQ(pane->removeBlanksFromFileName(QString()), QString());
}

TEST_F(DroppedFilesTest, VideoKeepsItsNameWhenItCannotMove)
{
    // Another file holds the name without blanks: neither is touched.
    const QString blanks = file("c d.avi", "mine");
    file("cd.avi", "theirs");
    // The old name is returned, so a caller can go on using the result as the path of the file.
    EXPECT_EQ(pane->removeBlanksFromFileName(blanks), blanks);
    EXPECT_TRUE(QFileInfo::exists(blanks));

    // Neither renamed nor copied: the copy is tried after the wait.
    const QString missing = media.filePath(QStringLiteral("x y.avi"));
    // Queued beforehand because the call below returns only after its wait; the timer fires during
    // that wait and moves the test clock on by 1000.
    QTimer::singleShot(0, [this] { clock.advance(1000); });
    QSignalSpy progress(pane, &controlEditWidget::signalProgropbarValue);
    EXPECT_EQ(pane->removeBlanksFromFileName(missing), missing);
    // The progress still runs to 100 when the copy fails, so 100 means finished, not copied.
    EXPECT_EQ(values(progress), (QList<int>{5, 100}));
    EXPECT_FALSE(QFileInfo::exists(media.filePath(QStringLiteral("xy.avi"))));
}

} // namespace

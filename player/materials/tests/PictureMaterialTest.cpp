#include "PictureFixture.h"
#include "StandardErrorCapture.h"
#include "WaitUntil.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture file whose reader is held until the test lets it go: a named pipe, so
// reading waits for a writer, which the test becomes when it releases the reader.
class HeldPicture {
public:
    explicit HeldPicture(const QString& path) : name_(QFile::encodeName(path)), path_(path)
    {
        made_ = mkfifo(name_.constData(), 0600) == 0;
    }
    // A reader that never got its bytes gets the end of the file, if it is waiting;
    // one still to come finds no file.
    ~HeldPicture()
    {
        if (!released_) {
            const int fd = ::open(name_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        ::unlink(name_.constData());
    }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    bool isMade() const { return made_; }
    const QString& path() const { return path_; }
    // Waits for the reader to open the file, then gives it these bytes and the end.
    void release(const QByteArray& bytes)
    {
        released_ = true;
        const int fd = ::open(name_.constData(), O_WRONLY);
        if (fd < 0)
            return;
        for (qint64 done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
    }

private:
    QByteArray name_;
    QString path_;
    bool made_ = false;
    bool released_ = false;
};

QByteArray pngOf(QRgb colour)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(colour));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using PictureMaterial = PictureFixture;

TEST_F(PictureMaterial, IsDrawnOnceAndFinishesAfterItsShowingTime)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    KVPicture* picture = addPicture(window, pictureFile("red.png", kRed), 2000);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(1950);
    EXPECT_EQ(window->currentMaterial(), picture);
    run(40);
    EXPECT_EQ(window->currentMaterial(), after);
}

// Each is skipped for its showing time, as a picture shown would be, and logged as
// a failed play; then the window goes on.
TEST_F(PictureMaterial, AFileThatCannotBeReadKeepsItsTimeAndTheWindowGoesOn)
{
    root.config().mEnblelayerlog = true;
    QFile damaged(dir.filePath("damaged.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG\r\n\x1a\nnot really a picture");
    damaged.close();
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    KVPicture* missing = addPicture(window, dir.filePath("missing.png"), 1500);
    KVPicture* broken = addPicture(window, damaged.fileName(), 1500);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(1450);
    EXPECT_EQ(window->currentMaterial(), missing);
    run(100);
    EXPECT_EQ(window->currentMaterial(), broken);
    run(1500);
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_EQ(sink.pixel(50, 50), kGreen);
    for (KVPicture* failed : {missing, broken}) {
        const std::vector<PlayLog> plays = failed->takePlayLogs();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_TRUE(plays[0].failed);
    }
}

TEST_F(PictureMaterial, ReadsPngJpegAndBmp)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    addPicture(window, pictureFile("red.png", kRed), 100);
    addPicture(window, pictureFile("green.jpg", kGreen), 100);
    addPicture(window, pictureFile("blue.bmp", kBlue), 100);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(100);
    const QRgb jpeg = sink.pixel(50, 50);
    EXPECT_GT(qGreen(jpeg), 240);
    EXPECT_LT(qRed(jpeg) + qBlue(jpeg), 30);
    run(100);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
}

// Without the pause the picture would be drawn when its file arrives, shown for
// its time and finished, and the window would have moved on.
TEST_F(PictureMaterial, APauseDuringTheLoadHoldsThePictureUntilTheResume)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    const QByteArray red = pngOf(kRed); // made before a reader waits with Qt's image plugins in hand
    HeldPicture held(dir.filePath("held.png"));
    ASSERT_TRUE(held.isMade());
    KVPicture* picture = addPicture(window, held.path(), 500);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending(); // the picture has started and its file is being read

    screen->pause();
    held.release(red);
    run(1000);
    EXPECT_TRUE(window->isPaused());
    EXPECT_EQ(window->currentMaterial(), picture);

    screen->resume();
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(500);
    EXPECT_EQ(window->currentMaterial(), after);
}

TEST_F(PictureMaterial, AStopDuringTheLoadDrawsNothingWhenTheFileArrives)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    const QByteArray red = pngOf(kRed);
    HeldPicture held(dir.filePath("held.png"));
    ASSERT_TRUE(held.isMade());
    addPicture(window, held.path(), 500);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();

    screen->stopPlay();
    held.release(red);
    run(100);
    EXPECT_EQ(window->currentMaterial(), nullptr);
    EXPECT_FALSE(screen->isPlaying());
}

// Found out before any reader runs; the failed play ends after the showing time,
// however often work is called before.
TEST_F(PictureMaterial, AMissingFileFailsWithinStartAndEndsAfterItsShowingTime)
{
    root.config().mEnblelayerlog = true;
    auto* picture = new KVPicture();
    picture->addRef();
    picture->setEngine(&engine);
    picture->setFilePath(dir.filePath("missing.png"));
    picture->data().MidAnimationTime = 3000;
    EXPECT_EQ(picture->start(), 3000);
    EXPECT_TRUE(picture->failed());
    clock.advance(1000);
    EXPECT_EQ(picture->work(), 2000);
    EXPECT_TRUE(picture->takePlayLogs().empty());
    clock.advance(2000);
    EXPECT_EQ(picture->work(), 0);
    const std::vector<PlayLog> plays = picture->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
    picture->stop();
    picture->release();
}

} // namespace

namespace {

QString loadError(const QString& path)
{
    const std::shared_ptr<PictureLoad> load = PictureLoad::start(path, nullptr);
    EXPECT_TRUE(PictureLoad::waitForAll(hangDeadlineMs()));
    EXPECT_TRUE(load->takeImage().isNull());
    return load->errorString();
}

// A picture found damaged is not read again while it stays as it was: the image
// library's own complaint on standard error comes once however often it is played,
// with the same reason each time; changed, it is read again.
TEST(DamagedPictureFile, IsReadAgainOnlyOnceItHasChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.png");
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&png, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png.data().left(png.data().size() / 2));
    file.close();

    StandardErrorCapture standardError;
    const QString first = loadError(path);
    EXPECT_FALSE(first.isEmpty());
    for (int play = 0; play < 3; ++play)
        EXPECT_EQ(loadError(path), first) << play;
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more", 4);
    file.close();
    EXPECT_FALSE(loadError(path).isEmpty());
    EXPECT_EQ(standardError.text().count(QStringLiteral("libpng error")), 2);
}

} // namespace

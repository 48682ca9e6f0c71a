// The frame road's shortcuts (parts drawn again only where they changed, a fill
// under an opaque picture left out, a picture shared instead of copied, rows of
// the frame block written only where they changed) change no pixel: each program
// plays twice on a manual clock, with the shortcuts on and off, and every frame
// published in the frame block, every picture the screens' windows are shown (as
// a view paints it, only where it was told the picture changed) and the recording
// are compared.
#include "FrameBlockReader.h"
#include "UniqueName.h"
#include "playback/tests/PlaybackFixture.h"
#include "runtime/ElementWalk.h"
#include "surface/FrameShortcuts.h"
#include "system/DisplayDeviceManager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPlayMs = 2500;

// Picture after picture into its window, a new one every period until its showing
// time is over: stripes that move with each picture, on black when black is its
// transparent colour, and written whole into a memory buffer as a decoder does
// when it uses one.
class MovingPicture : public MaterialKind<ImageData> {
public:
    struct Look {
        QRgb colour;
        int periodMs;
        bool keyed = false;
        bool frameBuffer = false;
        int showMs = 100000;
    };
    explicit MovingPicture(const Look& look) : look_(look) { data().MidAnimationTime = look.showMs; }

    bool hasTransparentBlack() const override { return look_.keyed; }
    bool usesFrameBuffer() const override { return look_.frameBuffer; }
    int start() override
    {
        Material::start();
        drawn_ = 0;
        return 1;
    }
    int work() override
    {
        if (drawn_ * look_.periodMs >= look_.showMs) {
            finish();
            return 0;
        }
        QImage& picture = surface()->beginDraw();
        draw(picture, drawn_++);
        surface()->endDraw(true);
        return look_.periodMs;
    }

private:
    void draw(QImage& picture, int n) const
    {
        picture.fill(look_.keyed ? QColor(Qt::black) : QColor(look_.colour));
        QPainter painter(&picture);
        const int w = std::max(1, picture.width());
        const int h = std::max(1, picture.height());
        painter.fillRect((n * 7) % w, 0, 12, h, QColor(look_.colour).darker(120 + n % 60));
        painter.fillRect(0, (n * 3) % h, w, 4, QColor(255, 255 - (n * 13) % 200, n % 256));
    }

    Look look_;
    int drawn_ = 0;
};

// A frame's pixels as a digest: the plays keep and compare these instead of whole
// copies, which under a sanitizer cost more than the plays themselves.
QByteArray digestOf(const void* pixels, size_t size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(static_cast<const char*>(pixels), int(size)),
                                    QCryptographicHash::Sha1);
}

// An output window that paints what it is shown as a view does: only where it is
// told the picture changed. Notes each picture it then shows.
class PaintingWindow : public IFrameSink {
public:
    explicit PaintingWindow(const QRect& place) : place_(place) {}
    QRect clientRect() const override { return QRect(QPoint(0, 0), place_.size()); }
    QPoint placeInParent() const override { return place_.topLeft(); }
    void showFrame(const QImage& frame) override { showChangedFrame(frame, frame.rect()); }
    void showChangedFrame(const QImage& frame, const QRegion& changed) override
    {
        if (painted_.size() != frame.size()) {
            painted_ = frame.copy();
        } else {
            QPainter painter(&painted_);
            painter.setClipRegion(changed);
            painter.drawImage(0, 0, frame);
        }
        shown.push_back(digestOf(painted_.constBits(), size_t(painted_.sizeInBytes())));
    }
    std::vector<QByteArray> shown; // digests

private:
    QRect place_;
    QImage painted_;
};

// One play of a program, with what it published, showed and recorded.
class Play {
public:
    Play() : engine(clock), container(320, 160)
    {
        root.config().recordInfo.outputPath = dir.filePath(QStringLiteral("screen.bp")).toStdString();
        manager.init(&root, &engine);
        manager.setOutputParent(&container);
        manager.setOutputBlockName(QString::fromStdString(blockName));
    }
    ~Play() { manager.clear(); }

    DisplayDevice* addScreen(const QRect& place)
    {
        windows.push_back(std::make_unique<PaintingWindow>(place));
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        screen->data().screenWidth = place.width();
        screen->data().screenHeight = place.height();
        screen->attachWindow(windows.back().get());
        screens.push_back(screen);
        return screen;
    }
    static Act* addAct(DisplayDevice* screen)
    {
        Act* act = screen->createAct(false);
        act->data().playMode = Act::EndsAfterOnePass;
        return act;
    }
    static ActContent* addMoving(Act* act, const QRect& rect, const MovingPicture::Look& look)
    {
        ActContent* window = addWindowAt(*act, rect);
        window->addMaterial(new MovingPicture(look));
        return window;
    }
    QString pictureFile(const QString& name)
    {
        QImage picture(64, 32, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(4 * x, 8 * y, 255 - 4 * x));
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Plays for kPlayMs, a millisecond at a time, and notes every frame the block gets.
    void play(const std::function<void(int ms)>& at)
    {
        ASSERT_EQ(manager.startOutput(), 0) << manager.outputError().toStdString();
        manager.playAll();
        DisplayDevice* first = screens.front();
        ASSERT_EQ(first->startRecord(), 0);
        ipc::FrameBlockReader reader(blockName);
        ASSERT_TRUE(reader.open()) << reader.errorString();
        for (int ms = 0; ms < kPlayMs; ++ms) {
            if (at)
                at(ms);
            engine.advance(1);
            ipc::FrameBitmap bitmap;
            std::vector<unsigned char> pixels;
            if (reader.waitForFrame(0) && reader.readFrame(bitmap, pixels, 0))
                published.push_back(digestOf(pixels.data(), pixels.size()));
        }
        first->stopRecord();
        manager.stopAll();
        manager.stopOutput();
        QFile file(QString::fromStdString(root.config().recordInfo.outputPath));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        recording = file.readAll();
    }

    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    RecordingSink container;
    QTemporaryDir dir;
    std::string blockName = uniqueName("SHORTCUTS");
    DisplayDeviceManager manager;
    std::vector<std::unique_ptr<PaintingWindow>> windows;
    std::vector<DisplayDevice*> screens;
    std::vector<QByteArray> published; // digests
    QByteArray recording;
};

struct Program {
    const char* what;
    std::function<void(Play&)> build;
    // Called before each millisecond of play, with the milliseconds played.
    std::function<void(Play&, int ms)> at;
};

// Where windows and screens are deleted and made again, each time in another colour.
const QRect kRemadePlace{60, 30, 120, 70};
const QRect kRemadeScreen{160, 0, 160, 160};
QRgb remadeColour(int made)
{
    return QColor::fromHsv(made * 47 % 360, 200, 230).rgb();
}

const std::vector<Program>& programs()
{
    static const std::vector<Program> all = {
        {"a picture under a moving text, a changing box with a border, a see-through window, a turned one and a "
         "window's own colour",
         [](Play& play) {
             Act* act = Play::addAct(play.addScreen({0, 0, 320, 160}));
             act->data().colorName = 0x102030;
             Play::addMoving(act, {0, 0, 320, 160}, {0x3060A0, 100000});
             Play::addMoving(act, {0, 110, 320, 30}, {0xFF00FF, 30, true});
             // Under a part of the see-through window and of the turned one.
             Play::addMoving(act, {0, 45, 320, 20}, {0x00FFFF, 35, true});
             ActContent* box = Play::addMoving(act, {240, 10, 70, 50}, {0x00C000, 500});
             box->data().bBackBorder = true;
             box->data().BorderColor = 0x00FF00;
             box->data().BorderWidth = 3;
             box->data().BorderHeight = 2;
             ActContent* seeThrough = Play::addMoving(act, {20, 20, 80, 60}, {0xC0C000, 100000});
             seeThrough->data().IsTransparent = true;
             seeThrough->data().Transparency = 100;
             auto* turned = new MovingPicture({0x8000FF, 100000});
             turned->data().RotateVal = 30;
             addWindowAt(*act, {120, 30, 60, 40})->addMaterial(turned);
             ActContent* coloured = Play::addMoving(act, {200, 70, 50, 30}, {0xFFFFFF, 45, true});
             coloured->data().bBackGround = true;
             coloured->data().BackColor = 0x808000;
         },
         {}},
        {"an act background picture beside windows whose materials come and go with transitions",
         [](Play& play) {
             Act* act = Play::addAct(play.addScreen({0, 0, 320, 160}));
             act->data().bgImagePath = play.pictureFile(QStringLiteral("background.png")).toStdString();
             ActContent* changing = addWindowAt(*act, {10, 10, 100, 80});
             for (QRgb colour : {0xE04000u, 0x00A0E0u}) {
                 auto* material = new MovingPicture({colour, 50, false, false, 400});
                 material->data().EnterAnimationType = 20;
                 material->data().EnterAnimationTime = 150;
                 material->data().LeaveAnimationType = 40;
                 material->data().LeaveAnimationTime = 100;
                 changing->addMaterial(material);
             }
             Play::addMoving(act, {150, 40, 120, 100}, {0xFFFF00, 35, true});
         },
         {}},
        {"a video over the whole screen",
         [](Play& play) {
             Act* act = Play::addAct(play.addScreen({0, 0, 320, 160}));
             Play::addMoving(act, {0, 0, 320, 160}, {0x20C060, 40, false, true});
         },
         {}},
        {"two screens side by side, the second paused a while",
         [](Play& play) {
             Play::addMoving(Play::addAct(play.addScreen({0, 0, 160, 160})), {0, 0, 160, 160}, {0xA02020, 30});
             Act* second = Play::addAct(play.addScreen({160, 0, 160, 160}));
             Play::addMoving(second, {0, 0, 160, 160}, {0x2020A0, 100000});
             Play::addMoving(second, {0, 60, 160, 40}, {0x00FFFF, 30, true});
         },
         [](Play& play, int ms) {
             if (ms == 700)
                 play.screens[1]->pause();
             if (ms == 1400)
                 play.screens[1]->resume();
         }},
        {"a window deleted and, a millisecond later, a new one of another colour made in its place, every 400 ms",
         [](Play& play) {
             Act* act = Play::addAct(play.addScreen({0, 0, 320, 160}));
             act->data().colorName = 0x203040;
             Play::addMoving(act, {0, 120, 320, 40}, {0xFFFF00, 35, true});
             Play::addMoving(act, kRemadePlace, {remadeColour(0), 100000});
         },
         [](Play& play, int ms) {
             Act* act = play.screens[0]->first();
             if (ms > 0 && ms % 400 == 0) {
                 // The window removed had asked to play alone: a later start of the
                 // act, once the window is gone, plays what is left.
                 ActContent* removed = childrenOf<ActContent>(*act).back();
                 act->setAskingWindow(removed);
                 act->removeActContent(removed);
             }
             if (ms > 1 && ms % 400 == 1)
                 Play::addMoving(act, kRemadePlace, {remadeColour(ms / 400), 100000})->run(true);
             if (ms % 400 == 200)
                 act->startPlay();
         }},
        {"a screen removed and, a millisecond later, a new one of another colour made in its place, every 500 ms",
         [](Play& play) {
             Play::addMoving(Play::addAct(play.addScreen({0, 0, 160, 160})), {0, 0, 160, 160}, {0xA02020, 30});
             Play::addMoving(Play::addAct(play.addScreen(kRemadeScreen)), {0, 0, 160, 160}, {remadeColour(0), 100000});
         },
         [](Play& play, int ms) {
             if (ms > 0 && ms % 500 == 0)
                 play.manager.removeDisplayDevice(play.screens.back());
             if (ms > 1 && ms % 500 == 1) {
                 DisplayDevice* screen = play.addScreen(kRemadeScreen);
                 Play::addMoving(Play::addAct(screen), {0, 0, 160, 160}, {remadeColour(ms / 500), 100000});
                 screen->play(nullptr, false);
             }
         }},
        {"a moving picture border round a window over a picture",
         [](Play& play) {
             Act* act = Play::addAct(play.addScreen({0, 0, 320, 160}));
             Play::addMoving(act, {0, 0, 320, 160}, {0x406080, 100000});
             ActContent* bordered = Play::addMoving(act, {40, 40, 200, 80}, {0xFF8000, 40, true});
             bordered->data().bBackBorder = true;
             bordered->data().BorderType = 1;
             bordered->data().BorderStyle_ = 1;
             bordered->data().BorderSpeed = 5;
             bordered->data().BorderWidth = 6;
             bordered->data().BorderHeight = 6;
             bordered->data().strBorderPath = play.pictureFile(QStringLiteral("border.png")).toStdString();
         },
         {}},
    };
    return all;
}

// The first of two sequences where they differ, -1 when they do not.
int firstDifference(const std::vector<QByteArray>& a, const std::vector<QByteArray>& b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return int(i);
    }
    return a.size() == b.size() ? -1 : int(common);
}

class ProgramPlayedTwice : public ::testing::TestWithParam<size_t> {
protected:
    ~ProgramPlayedTwice() override { FrameShortcuts::setEnabled(true); }

    static std::unique_ptr<Play> played(const Program& program, bool shortcuts)
    {
        FrameShortcuts::setEnabled(shortcuts);
        auto play = std::make_unique<Play>();
        program.build(*play);
        play->play(program.at ? std::function<void(int)>([&](int ms) { program.at(*play, ms); })
                              : std::function<void(int)>());
        return play;
    }
};

TEST_P(ProgramPlayedTwice, TheShortcutsChangeNoPixelOfWhatIsPublishedShownOrRecorded)
{
    const Program& program = programs()[GetParam()];
    SCOPED_TRACE(program.what);
    const std::unique_ptr<Play> fast = played(program, true);
    const std::unique_ptr<Play> whole = played(program, false);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_GE(whole->published.size(), size_t(kPlayMs / 40 - 2)) << "the output published too few frames";
    EXPECT_EQ(firstDifference(fast->published, whole->published), -1)
        << fast->published.size() << " and " << whole->published.size() << " frames published";
    ASSERT_EQ(fast->windows.size(), whole->windows.size());
    for (size_t i = 0; i < whole->windows.size(); ++i) {
        EXPECT_FALSE(whole->windows[i]->shown.empty()) << "screen " << i;
        EXPECT_EQ(firstDifference(fast->windows[i]->shown, whole->windows[i]->shown), -1) << "screen " << i;
    }
    EXPECT_FALSE(whole->recording.isEmpty());
    EXPECT_TRUE(fast->recording == whole->recording) << "the recordings differ";
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPlayedTwice, ::testing::Range(size_t(0), programs().size()));

} // namespace

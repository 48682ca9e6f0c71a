// The frame road of the built programs as a user runs them, measured: the player on
// a saved project (AutoPlay, working mode 0) under an X server of its own, the
// configurator it starts sending on a veth pair, a capture at the far end, whose
// receive runs in a kernel thread of its own as a real adapter's would. Prints
// each process's processor time and page faults per frame and its resident memory,
// the pictures per second in the frame block and on the wire, and the time from a
// frame in the block to the first row of its picture on the wire. Then, with the
// programs ended, it measures the floors each is held to and prints its figure as
// ratios of them: for the configurator the bare-send floor, the cheapest of bare
// senders of its pictures' prebuilt frames (a transmit ring with a virtio-net
// header, sendmmsg in batches) on the same veth pair, read by the same capture,
// at its pace, each sampled as its sending thread is (1.25 times that; the
// transport's own ring and one send() per frame are shown beside it); the floor's
// own user space within 1 cold copy of a frame per picture, the sending thread's
// within the floor's own and one packing pass; for the player cold copies of a
// frame (the mix at 1920x1080: 3 per frame published), and libvlc alone decoding
// the same clip (the video: that plus 2 copies; as many frames as the player
// published, half of them before the programs start). The video's frames, the
// player's and libvlc's, are counted by the index each frame of the clip carries.
// Each process's time is split into user space and the kernel. Idle, the player
// stopped on the mix and the configurator sending the desktop's print area, it
// prints each process's processor time per second and holds the configurator's to
// 1.25 times the bare-send floor of the pictures it sent, the bare senders taking
// turns beside it on a veth pair of their own, and splits the configurator's time
// into its sending thread's and the rest.
//
// Runs as root in namespaces of its own: start it through bench/program-road.sh.
#include "BareSendFloor.h"
#include "BenchPrograms.h"
#include "BlockWatch.h"
#include "DecodeFloor.h"
#include "FrameCopyFloor.h"
#include "FrameIndexCount.h"
#include "ImageSendThread.h"
#include "NetnsScope.h"
#include "PackingPass.h"
#include "PerRowSendFloor.h"
#include "PrivateNamespaces.h"
#include "ProcessTable.h"
#include "RowCapture.h"
#include "SavedSession.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The programs measured: those of this build, or those of the folder the
// environment names (another build's, to compare builds with the same driver).
QString programDir()
{
    const QString named = qEnvironmentVariable("ORVEXA_BENCH_PROGRAM_DIR");
    return named.isEmpty() ? QStringLiteral(ORVEXA_PROGRAM_DIR) : named;
}

constexpr int kStartWaitMs = 60000;
// The video's figure may reach so many cold copies of a frame beyond what libvlc
// alone spends decoding.
constexpr double kPlayerCopies = 2;
// The mix's figure at 1920x1080, in cold copies of a frame per frame published; at
// other sizes it is only shown.
constexpr double kFullHdMixCopies = 3;
// The configurator's figure, playing and idle, may reach so many times the
// bare-send floor; its sending thread's user space, the floor's own and one
// packing pass of a cold frame. The floor's own user space is held to so many
// cold copies of a frame per picture.
constexpr double kBareSendFloors = 1.25;
constexpr double kFloorUserCopies = 1;

struct Options {
    QSize size{1920, 1080};
    QString program = QStringLiteral("mix");
    // The player stopped on the mix, the configurator sending the desktop.
    bool idle() const { return program == QLatin1String("idle"); }
    int seconds = 20;
    int settleSeconds = 5;
    // The video clip's length, 0 for one that plays through the whole measure; a
    // shorter one loops.
    int clipSeconds = 0;
    // Seconds between the player's samples printed during the measure, 0 for none.
    int sampleSeconds = 0;
};

bool parse(Options& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the player's frame road with the built programs."));
    parser.addHelpOption();
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The screen's size."), QStringLiteral("WxH"),
                                  QStringLiteral("1920x1080"));
    const QCommandLineOption program(QStringLiteral("program"),
                                     QStringLiteral("mix: a full-screen picture, a scrolling text and a clock; "
                                                    "video: a full-screen video of 25 frames a second; "
                                                    "idle: the mix stopped, the configurator sending the desktop."),
                                     QStringLiteral("mix|video|idle"), QStringLiteral("mix"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("How long to measure."),
                                     QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption settle(QStringLiteral("settle"), QStringLiteral("Seconds of play before measuring."),
                                    QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption clip(QStringLiteral("clip"),
                                  QStringLiteral("The video's length in seconds, shorter than the measure to loop it; "
                                                 "0 plays one clip through the measure."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption sample(QStringLiteral("sample"),
                                    QStringLiteral("Prints the player's memory and processor time per frame every N "
                                                   "seconds of the measure; 0 prints none."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({size, program, seconds, settle, clip, sample});
    parser.process(*QCoreApplication::instance());
    const QStringList sides = parser.value(size).split(QLatin1Char('x'));
    options.size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    options.program = parser.value(program);
    options.seconds = parser.value(seconds).toInt();
    options.settleSeconds = parser.value(settle).toInt();
    options.clipSeconds = parser.value(clip).toInt();
    options.sampleSeconds = parser.value(sample).toInt();
    return !options.size.isEmpty() && options.seconds > 0 && options.settleSeconds >= 0 && options.clipSeconds >= 0
        && options.sampleSeconds >= 0 && (BenchPrograms::isKnown(options.program) || options.idle());
}

// The fields of a stat file of /proc (a process's or one of its threads') after the
// command's name, which may hold blanks: state is the first, minflt the 8th, utime the 12th.
QList<QByteArray> statFields(const QString& path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(") ") + 2).split(' ');
}

QList<QByteArray> statFields(pid_t pid)
{
    return statFields(QStringLiteral("/proc/%1/stat").arg(pid));
}

// The floors of the configurator's send, measured on the local end of the same
// veth pair, the capture still reading at the far end as it did for the
// configurator, at the pace it sent, a picture each picture period: the bare
// senders of its pictures' prebuilt frames and the transport's own ring
// (BareSendFloor), kPacedFloorSeconds each, each sampled as its sending thread is.
// Shown beside them, one send() per frame, at the pace and back to back, warm (the
// median). Back to back each picture finds the caches warm; at the pace each meets
// caches gone cold, as each of the configurator's does.
struct SendFloors {
    double pacedMs = -1;
    double backToBackMs = -1;
    std::vector<BareSendFloor::Figure> senders;
    BareSendFloor::Figure floor; // the cheapest bare sender
};

constexpr double kPacedFloorSeconds = 5;

SendFloors sendFloorsMs(const VethTestbed& bed, const QSize& size, double picturesPerSecond)
{
    const NetnsScope inLocal(bed.localNamespace());
    const PerRowSendFloor perRow(bed.localInterface(), size.width(), size.height());
    if (!inLocal.entered() || !perRow.isOpen() || picturesPerSecond <= 0)
        return {};
    const int paced = std::max(1, int(picturesPerSecond * kPacedFloorSeconds));
    SendFloors measured;
    measured.pacedMs = perRow.cpuMsAtPace(picturesPerSecond, paced);
    measured.backToBackMs = perRow.medianCpuMs();
    BareSendFloor bare(bed.localInterface(), size.width(), size.height());
    bare.measure(picturesPerSecond, kPacedFloorSeconds, [] { return false; });
    measured.senders = bare.figures();
    measured.floor = bare.floor();
    return measured;
}

// Prints each sender's figure, and the floor's own user space in cold copies.
void printSenders(const std::vector<BareSendFloor::Figure>& senders, const BareSendFloor::Figure& floor, double coldMs)
{
    for (const BareSendFloor::Figure& sender : senders) {
        std::printf("  %s%s: %.2f ms/picture, user %.2f ms = %.2f cold copies (by its samples)\n", sender.name.c_str(),
                    sender.bare ? "" : " (shown)", sender.ms, sender.userMs(), sender.userMs() / coldMs);
    }
    std::printf("the bare-send floor (%s) in user space %.2f ms/picture = %.2f cold copies (held to %.0f): %s\n",
                floor.name.c_str(), floor.userMs(), floor.userMs() / coldMs, kFloorUserCopies,
                floor.userMs() >= 0 && floor.userMs() <= kFloorUserCopies * coldMs ? "within" : "over");
}

// The configurator's sending thread's user space per picture beside what it is held
// to: the bare-send floor's own and one packing pass of a cold frame.
void printSendingUser(double userMs, double floorUserMs, double packMs, double coldMs)
{
    if (userMs < 0)
        return;
    const double limitMs = floorUserMs + packMs;
    std::printf("QuenmarV5's sending thread in user space %.2f ms/picture = %.2f cold copies (held to the floor's own "
                "%.2f and a packing pass %.2f = %.2f cold copies, by its samples): %s\n",
                userMs, userMs / coldMs, floorUserMs / coldMs, packMs / coldMs, limitMs / coldMs,
                floorUserMs >= 0 && userMs <= limitMs ? "within" : "over");
}

// The argument that makes the driver the bare send of SideSendFloor, in a process
// of its own: --side-send <network namespace> <interface> <W>x<H>.
const char* const kSideSendArgument = "--side-send";
// Each sender beside the configurator sends so long before the next takes its turn.
constexpr double kSideSliceSeconds = 1;

// The send floors of BareSendFloor at the configurator's pace, on a veth pair
// of its own beside the configurator's, read by a capture of its own, all the
// while the configurator is measured: so both meet the same busy machine. It
// sends from a process and a session of its own, as the configurator does: a
// sender sharing its process with the capture that reads it would find the
// capture's memory mapped where it runs, which the configurator does not.
class SideSendFloor {
public:
    SideSendFloor(VethTestbed& bed, const QSize& size)
    {
        QString peer;
        const QString local = bed.addPair(&peer);
        if (local.isEmpty() || !bed.receiveApart(local, peer))
            return;
        m_capture = std::make_unique<RowCapture>(bed.peerNamespace(), peer, size);
        if (!m_capture->waitUntilCapturing())
            return;
        m_sender.start(QCoreApplication::applicationFilePath(),
                       {QLatin1String(kSideSendArgument), bed.localNamespace(), local,
                        QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        m_sender.waitForStarted(kStartWaitMs);
    }
    ~SideSendFloor() { stop(); }

    // Each sender's processor time per picture and its share in user space.
    std::vector<BareSendFloor::Figure> stop()
    {
        if (m_sender.state() != QProcess::NotRunning) {
            // The sender stops at the end of its input.
            m_sender.closeWriteChannel();
            if (m_sender.waitForFinished(kStartWaitMs))
                m_sent = readFigures(m_sender.readAllStandardOutput());
            else
                m_sender.kill();
        }
        return m_sent;
    }
    // Pictures begun at its capture and whole there: one the capture lost frames of
    // cost the send less in the kernel than a whole one.
    int picturesBegun() const { return m_capture ? m_capture->picturesBegun() : 0; }
    int picturesReceived() const { return m_capture ? int(m_capture->wholePictures().size()) : 0; }

private:
    // A line a sender: part of the floor (1 or 0), ms per picture, user share, name.
    static std::vector<BareSendFloor::Figure> readFigures(const QByteArray& output)
    {
        std::vector<BareSendFloor::Figure> figures;
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 4)
                continue;
            BareSendFloor::Figure figure;
            figure.bare = fields[0] == "1";
            figure.ms = fields[1].toDouble();
            figure.userShare = fields[2].toDouble();
            figure.name = line.mid(fields[0].size() + fields[1].size() + fields[2].size() + 3).toStdString();
            figures.push_back(figure);
        }
        return figures;
    }

    std::unique_ptr<RowCapture> m_capture;
    QProcess m_sender;
    std::vector<BareSendFloor::Figure> m_sent;
};

// The process of SideSendFloor: sends with each sender of BareSendFloor in turn, a
// second each, on the interface of the namespace at the configurator's pace until
// its input ends, then prints each one's processor time per picture and the share
// of it in user space.
int sideSend(const QStringList& arguments)
{
    // In a session of its own, as the player starts the configurator: with
    // autogroups, as Debian's kernels have them, the scheduler shares the
    // processor between sessions first, so a sender in the session of the work
    // beside it is cut short far more often, and a sender cut short waits less
    // for the far end to take its frames.
    setsid();
    // The configurator's: a tick every 40 ms, the next one after the picture went out.
    constexpr double kConfiguratorPicturesPerSecond = 24;
    const QStringList sides = arguments.value(3).split(QLatin1Char('x'));
    const NetnsScope inLocal(arguments.value(1));
    if (!inLocal.entered())
        return 1;
    BareSendFloor floor(arguments.value(2), sides.value(0).toInt(), sides.value(1).toInt());
    std::atomic<bool> going{true};
    std::thread input([&going] {
        char byte = 0;
        while (read(STDIN_FILENO, &byte, 1) > 0) {
        }
        going = false;
    });
    floor.measure(kConfiguratorPicturesPerSecond, kSideSliceSeconds, [&going] { return bool(going); });
    input.join();
    for (const BareSendFloor::Figure& figure : floor.figures())
        std::printf("%d %f %f %s\n", figure.bare ? 1 : 0, figure.ms, figure.userShare, figure.name.c_str());
    return 0;
}

// Processor time so far, in milliseconds, of the stat fields' process or thread:
// in user space and in the kernel on its behalf.
struct CpuTimes {
    double userMs = 0;
    double systemMs = 0;

    explicit CpuTimes(const QList<QByteArray>& fields)
    {
        if (fields.size() < 13)
            return;
        const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
        userMs = fields[11].toDouble() * tick;
        systemMs = fields[12].toDouble() * tick;
    }
    explicit CpuTimes(pid_t pid) : CpuTimes(statFields(pid)) {}
    CpuTimes() = default;

    double totalMs() const { return userMs + systemMs; }
    CpuTimes since(const CpuTimes& start) const
    {
        CpuTimes spent;
        spent.userMs = userMs - start.userMs;
        spent.systemMs = systemMs - start.systemMs;
        return spent;
    }
};

double cpuMs(pid_t pid)
{
    return CpuTimes(pid).totalMs();
}

// A thread of a process by its name, 0 for none.
pid_t threadNamed(pid_t pid, const QByteArray& name)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return pid_t(task.toInt());
    }
    return 0;
}

// The configurator's sending thread, whose work is what the send floors do; what
// the configurator spends beyond it is its own. Its time is read apart from the
// rest of the program's, from /proc/<pid>/task/<tid>: all of it from the run time
// the scheduler keeps (schedstat, in ns, exact). Its split into user space and the
// kernel is read twice: from the thread's own stat, which this kernel splits by a
// sample at each tick (4 ms), and from samples of its run time every 2.5 ms
// (ThreadModeSamples), which no pace of the program can meet in step. The thread
// is woken every 40 ms and its ticks can fall at the same point of its work
// picture after picture; the samples' split, scaled to the exact run time, is the
// one it is held to.
class SendingThread {
public:
    explicit SendingThread(pid_t configurator)
        : m_thread(threadNamed(configurator, QByteArray(ImageSendThread::kThreadName)))
        , m_task(QStringLiteral("/proc/%1/task/%2").arg(configurator).arg(m_thread))
        , m_runAtStart(runMs())
        , m_ticksAtStart(statFields(m_task + QStringLiteral("/stat")))
        , m_samples(m_thread)
    {
    }

    // Its run time since it was made, exact, in ms; -1 where there is no such thread.
    double runMsSince() const
    {
        const double now = runMs();
        return now < 0 || m_runAtStart < 0 ? -1 : now - m_runAtStart;
    }
    // The same split into user space and the kernel by the ticks' samples.
    CpuTimes ticksSince() const { return CpuTimes(statFields(m_task + QStringLiteral("/stat"))).since(m_ticksAtStart); }
    // The share of its run time in user space by its own samples so far; -1 for none.
    double userShareSince()
    {
        m_samples.read();
        return m_samples.userShare();
    }
    // The samples read, and those the kernel could not hand over (the share stands on the rest).
    uint64_t samples() const { return m_samples.samples(); }
    uint64_t samplesLost() const { return m_samples.lost(); }

private:
    double runMs() const
    {
        QFile schedstat(m_task + QStringLiteral("/schedstat"));
        if (!schedstat.open(QIODevice::ReadOnly))
            return -1;
        return schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    }

    pid_t m_thread;
    QString m_task;
    double m_runAtStart;
    CpuTimes m_ticksAtStart;
    ThreadModeSamples m_samples;
};

// Minor page faults of a process so far.
double minorFaults(pid_t pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() < 8 ? 0 : fields[7].toDouble();
}

// A field of /proc/<pid>/status in kB ("VmRSS", "VmHWM").
long statusKb(pid_t pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Moves the calling thread to real-time scheduling at its lowest priority.
bool toRealTime()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

pid_t processNamed(const QString& name)
{
    const QVector<process::ProcessEntry> found = process::ProcessTable::findByName(name);
    return found.isEmpty() ? 0 : pid_t(found.first().pid);
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// The frames libvlc alone decodes before the programs start, and again after: half
// the measure's, within one pass of a clip that loops.
int decodeFramesPerHalf(const Options& options)
{
    const int seconds = options.clipSeconds > 0 ? std::min(options.seconds, options.clipSeconds - 2) : options.seconds;
    return std::max(1, seconds) * BenchPrograms::kVideoFramesPerSecond / 2;
}

// Waits out the measure; every sampleSeconds prints the player's memory (resident,
// anonymous) and its processor time per frame published since the last sample.
void measureWithSamples(const Options& options, pid_t player, const std::function<int()>& published)
{
    if (options.sampleSeconds == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
        return;
    }
    std::printf("sample  seconds  rss MB  anon MB  cpu ms/frame  frames/s\n");
    int elapsed = 0;
    int sample = 0;
    double cpuBefore = cpuMs(player);
    int framesBefore = published();
    while (elapsed < options.seconds) {
        const int step = std::min(options.sampleSeconds, options.seconds - elapsed);
        std::this_thread::sleep_for(std::chrono::seconds(step));
        elapsed += step;
        const double cpu = cpuMs(player);
        const int frames = published();
        const int made = frames - framesBefore;
        std::printf("%6d  %7d  %6ld  %7ld  %12.2f  %8.2f\n", ++sample, elapsed, statusKb(player, "VmRSS") / 1024,
                    statusKb(player, "RssAnon") / 1024, made > 0 ? (cpu - cpuBefore) / made : 0,
                    double(made) / step);
        std::fflush(stdout);
        cpuBefore = cpu;
        framesBefore = frames;
    }
}

// The configurator's sending thread's time per picture: all of it, exact, and its
// part in user space by its own samples and by its ticks.
struct SendingFigures {
    double runMs = -1;
    double userShare = -1; // by its samples
    uint64_t samples = 0;
    uint64_t lost = 0;
    CpuTimes ticks;

    double userMs() const { return runMs < 0 || userShare < 0 ? -1 : runMs * userShare; }
};

// The configurator's figure per picture beside the floors it is held to, measured
// now, with the programs ended: all of it beside the bare-send floor (and, shown
// only, beside the transport's ring and the frames of a picture sent with one
// send() each, at its pace and back to back); its sending thread's time apart, its
// user space by its samples held to the floor's own and one packing pass; the
// whole program's user space (the sending thread's by its samples, the rest's by
// its ticks) shown in cold copies of a frame.
void printConfiguratorFloors(const SendFloors& sendFloor, double picturesPerSecond, double coldMs, double packMs,
                             const CpuTimes& configurator, const SendingFigures& sending)
{
    const double floorMs = sendFloor.floor.ms;
    const double ratio = floorMs > 0 ? configurator.totalMs() / floorMs : -1;
    std::printf("send floors, the bare send of its pictures' frames on the same veth pair, read by the same capture, "
                "%.2f pictures/s as QuenmarV5 sent, each sampled as its sending thread is:\n",
                picturesPerSecond);
    printSenders(sendFloor.senders, sendFloor.floor, coldMs);
    std::printf("the bare-send floor %.2f ms/picture; QuenmarV5 %.2f ms/picture = %.2fx the bare-send floor (held to "
                "%.2f): %s\n",
                floorMs, configurator.totalMs(), ratio, kBareSendFloors,
                ratio >= 0 && ratio <= kBareSendFloors ? "within" : "over");
    std::printf("shown: one send() per frame at that pace %.2f ms/picture (QuenmarV5 = %.2fx it), back to back, warm "
                "%.2f\n",
                sendFloor.pacedMs, sendFloor.pacedMs > 0 ? configurator.totalMs() / sendFloor.pacedMs : -1,
                sendFloor.backToBackMs);
    double userMs = configurator.userMs;
    if (sending.runMs >= 0) {
        std::printf("QuenmarV5's sending thread %.2f ms/picture (schedstat) = %.2fx the bare-send floor; user %.2f, "
                    "kernel %.2f by its %llu samples (%llu lost); by its ticks user %.2f, system %.2f; the rest of "
                    "QuenmarV5 %.2f ms/picture\n",
                    sending.runMs, floorMs > 0 ? sending.runMs / floorMs : -1, sending.userMs(),
                    sending.runMs - sending.userMs(), static_cast<unsigned long long>(sending.samples),
                    static_cast<unsigned long long>(sending.lost), sending.ticks.userMs, sending.ticks.systemMs,
                    configurator.totalMs() - sending.runMs);
        printSendingUser(sending.userMs(), sendFloor.floor.userMs(), packMs, coldMs);
        if (sending.userMs() >= 0)
            userMs = sending.userMs() + std::max(0.0, configurator.userMs - sending.ticks.userMs);
    }
    std::printf("cold memcpy of a frame %.3f ms; QuenmarV5 in user space %.2f ms/picture = %.2f cold copies (by the "
                "ticks alone %.2f); in the kernel %.2f ms/picture\n",
                coldMs, userMs, userMs / coldMs, configurator.userMs / coldMs, configurator.totalMs() - userMs);
    std::fflush(stdout);
}

// The player's figure beside the floors it is held to, measured now, with the
// programs ended (the decode's second half).
void printPlayerFloors(const Options& options, const QString& clip, DecodeFloor& decode, double coldMs,
                       double playerMs)
{
    if (clip.isEmpty()) {
        std::printf("Orvexa          %.2f ms/frame = %.2f cold copies per frame published", playerMs,
                    playerMs / coldMs);
        if (options.size == QSize(1920, 1080))
            std::printf(" (held to %.0f): %s", kFullHdMixCopies,
                        playerMs <= kFullHdMixCopies * coldMs ? "within" : "over");
        std::printf("\n");
        return;
    }
    decode.measure(decodeFramesPerHalf(options));
    const double decodeMs = decode.perFrameMs();
    if (decodeMs < 0) {
        std::printf("libvlc alone showed no frames with an index: no decode floor\n");
        return;
    }
    const double beyond = playerMs - decodeMs;
    std::printf("player floors: libvlc alone decoding the clip %.2f ms/frame (%d frames of the clip's index span, "
                "%d shown, %d of them without an index; half before the programs, half after)\n",
                decodeMs, decode.frames(), decode.shown(), decode.unreadable());
    std::printf("Orvexa          %.2f ms/frame = %.2fx the decode = the decode + %.2f cold copies (held to %.0f): %s\n",
                playerMs, playerMs / decodeMs, beyond / coldMs, kPlayerCopies,
                beyond <= kPlayerCopies * coldMs ? "within" : "over");
}

struct Process {
    const char* name;
    pid_t pid = 0;
    CpuTimes cpuAtStart{};
    double faultsAtStart = 0;
};

// Idle: each process's processor time per second; the configurator's, returned.
double printPerSecond(const std::vector<Process>& processes, double seconds)
{
    double configuratorMs = -1;
    for (const Process& process : processes) {
        const CpuTimes spent = CpuTimes(process.pid).since(process.cpuAtStart);
        const double perSecond = spent.totalMs() / seconds;
        std::printf("%-15s cpu %.1f ms/s (user %.1f, system %.1f)\n", process.name, perSecond,
                    spent.userMs / seconds, spent.systemMs / seconds);
        if (process.name == std::string("QuenmarV5"))
            configuratorMs = perSecond;
    }
    std::fflush(stdout);
    return configuratorMs;
}

// Idle: the configurator's processor time per second beside the bare-send floor of
// the pictures it sent in a second, its frames sent at its pace beside it; and how
// much of it its sending thread spent, whose work the floor's is.
struct IdleFigures {
    double configuratorMs = -1; // per second, and its sending thread's
    double sendingMs = -1;
    double sendingUserShare = -1;
    double picturesPerSecond = 0;
    int floorBegun = 0;
    int floorPictures = 0;
};

void printIdleFloor(const IdleFigures& idle, const std::vector<BareSendFloor::Figure>& senders, double coldMs,
                    double packMs)
{
    const BareSendFloor::Figure floor = BareSendFloor::cheapest(senders);
    const double sendMs = floor.ms * idle.picturesPerSecond;
    std::printf("idle send floors, the bare send of %.2f pictures/s, each sender in turn, on a veth pair beside (%d "
                "pictures begun there, %d whole):\n",
                idle.picturesPerSecond, idle.floorBegun, idle.floorPictures);
    printSenders(senders, floor, coldMs);
    if (idle.sendingMs >= 0 && idle.picturesPerSecond > 0) {
        std::printf("QuenmarV5's sending thread %.1f ms/s (schedstat) = %.2f ms/picture = %.2fx the bare-send floor; "
                    "the rest of QuenmarV5 %.1f ms/s\n",
                    idle.sendingMs, idle.sendingMs / idle.picturesPerSecond, sendMs > 0 ? idle.sendingMs / sendMs : -1,
                    idle.configuratorMs - idle.sendingMs);
        if (idle.sendingUserShare >= 0)
            printSendingUser(idle.sendingUserShare * idle.sendingMs / idle.picturesPerSecond, floor.userMs(), packMs,
                             coldMs);
    }
    std::printf("the idle bare-send floor %.2f ms/picture, %.1f ms/s; QuenmarV5 %.1f ms/s = %.2fx the bare-send floor "
                "(held to %.2f): %s\n",
                floor.ms, sendMs, idle.configuratorMs, sendMs > 0 ? idle.configuratorMs / sendMs : -1,
                kBareSendFloors, sendMs > 0 && idle.configuratorMs <= kBareSendFloors * sendMs ? "within" : "over");
    std::fflush(stdout);
}

int measure(const Options& options)
{
    const QString unavailable = systemTestUnavailableReason();
    if (!unavailable.isEmpty()) {
        std::fprintf(stderr, "cannot run here: %s\n", qPrintable(unavailable));
        return 2;
    }
    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    QString clip;
    // Long enough to play through the whole measure.
    const int clipSeconds = options.clipSeconds > 0 ? options.clipSeconds : options.settleSeconds + options.seconds + 30;
    if (options.program == QLatin1String("video")) {
        clip = BenchPrograms::makeClip(QDir::home(), options.size, clipSeconds);
        if (clip.isEmpty()) {
            std::fprintf(stderr, "ffmpeg could not make the clip\n");
            return 1;
        }
    }
    DecodeFloor decode(clip, options.size);
    if (!clip.isEmpty())
        decode.measure(decodeFramesPerHalf(options));
    // Room for the main window beside the screen's view.
    XvfbServer x(std::max(1280, options.size.width() + 200), std::max(800, options.size.height() + 200));
    VethTestbed bed;
    if (x.display().isEmpty() || !bed.isUp() || !bed.receiveApart(bed.localInterface(), bed.peerInterface())) {
        std::fprintf(stderr, "%s%s\n", qPrintable(x.error()), qPrintable(bed.error()));
        return 1;
    }
    const QList<SavedSession::Screen> screens{
        BenchPrograms::screenFor(options.idle() ? QStringLiteral("mix") : options.program, options.size, clip)};
    const QString failure = SavedSession::write(screens, bed.localInterface(), false,
                                                options.idle() ? SavedSession::Start::Stopped
                                                               : SavedSession::Start::Playing);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    RowCapture capture(bed.peerNamespace(), bed.peerInterface(), options.size);
    // The video's frames are counted by the index each carries, not by the watch's
    // wakes: the block's event keeps no count, so two frames published before the
    // watch waits again, as happens on a busy machine, wake it once. The
    // index span counts every frame the player published from the clip, seen or
    // not, and its gaps tell how many the watch missed. The mix has no index; its
    // count rests on the wakes, so the watch runs at real-time priority from its
    // first frame on, woken at once for each. That is not enough on a loaded
    // machine, where taking a 1080p frame out and keying it can outlast a frame
    // period: the video's gaps show how many it still misses. A missed one can
    // only read the mix's figure higher.
    FrameIndexCount indices(clipSeconds * BenchPrograms::kVideoFramesPerSecond);
    std::atomic<int> watchRealTime{0}; // 1 raised, -1 refused, 0 no frame yet
    const bool video = !clip.isEmpty();
    BlockWatch block(options.size, [&indices, &watchRealTime, video](const ipc::FrameBitmap& bitmap,
                                                                     const unsigned char* pixels) {
        if (watchRealTime == 0)
            watchRealTime = toRealTime() ? 1 : -1;
        if (video)
            indices.add(FrameIndexBand::read(pixels, bitmap.width, bitmap.height, bitmap.widthBytes));
    });
    const std::function<int()> published = [&] { return clip.isEmpty() ? block.frames() : indices.tally().advanced; };
    if (!capture.waitUntilCapturing()) {
        std::fprintf(stderr, "%s\n", qPrintable(capture.error()));
        return 1;
    }
    QProcess player;
    player.setProcessEnvironment(x.clientEnvironment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.setStandardOutputFile(home.path(QStringLiteral("programs.log")));
    player.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), bed.localNamespace(),
                                        programDir() + QStringLiteral("/Orvexa")});
    const auto ended = [&](int code) {
        killProcessesStartedHere(static_cast<pid_t>(x.processId()));
        player.waitForFinished(5000);
        return code;
    };
    const bool sending = player.waitForStarted(kStartWaitMs)
        && (options.idle() || waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, kStartWaitMs))
        && waitUntil([&] { return !capture.wholePictures().empty(); }, kStartWaitMs);
    if (!sending) {
        std::fprintf(stderr, "the programs did not start sending: block state %d, %d frames, %d on the wire\n",
                     block.state(), block.frames(), capture.framesReceived());
        return ended(1);
    }
    std::this_thread::sleep_for(std::chrono::seconds(options.settleSeconds));

    std::vector<Process> processes{{"Orvexa", static_cast<pid_t>(player.processId())},
                                   {"QuenmarV5", processNamed(QStringLiteral("QuenmarV5"))},
                                   {"OrvexaDeamonV5", processNamed(QStringLiteral("OrvexaDeamonV5"))}};
    // The X server shows the player's frames: its share of the road, and idle, of the grabs.
    processes.push_back({"Xvfb", static_cast<pid_t>(x.processId())});
    for (Process& process : processes) {
        process.cpuAtStart = CpuTimes(process.pid);
        process.faultsAtStart = minorFaults(process.pid);
    }
    const int framesAtStart = published();
    const int wakesAtStart = block.frames();
    const FrameIndexCount::Tally indicesAtStart = indices.tally();
    const int distinctAtStart = block.distinctFrames();
    SendingThread sendingThread(processNamed(QStringLiteral("QuenmarV5")));
    std::unique_ptr<SideSendFloor> sideSend = options.idle() ? std::make_unique<SideSendFloor>(bed, options.size) : nullptr;
    const int begunAtStart = capture.picturesBegun();
    const int64_t from = RowCapture::nowMs();
    measureWithSamples(options, processes.front().pid, published);
    const int64_t to = RowCapture::nowMs();
    // The configurator's work is per picture it sends, whole at the capture or not:
    // a busy capture loses some, which cost it the same.
    const int sent = capture.picturesBegun() - begunAtStart;
    const std::vector<BareSendFloor::Figure> sideSent = sideSend ? sideSend->stop() : std::vector<BareSendFloor::Figure>{};
    const int frames = published() - framesAtStart;
    const int wakes = block.frames() - wakesAtStart;
    const FrameIndexCount::Tally indexed = indices.tally().since(indicesAtStart);
    const int distinct = block.distinctFrames() - distinctAtStart;
    const double seconds = double(to - from) / 1000.0;

    int pictures = 0;
    std::set<decltype(RowCapture::Picture::key)> distinctPictures;
    std::vector<double> latencies;
    for (const RowCapture::Picture& received : capture.wholePictures()) {
        if (received.receivedMs < from || received.receivedMs >= to)
            continue;
        ++pictures;
        distinctPictures.insert(received.key);
        const int64_t read = block.firstReadMs(received.key);
        if (read >= 0 && received.firstRowMs >= read)
            latencies.push_back(double(received.firstRowMs - read));
    }
    const double floorMs = medianCopyMs(size_t(options.size.width()) * size_t(options.size.height()) * 4);

    std::printf("program %s at %dx%d, %.1f s measured after %d s of play; memcpy of a frame %.3f ms; programs of %s\n",
                qPrintable(options.program), options.size.width(), options.size.height(), seconds,
                options.settleSeconds, floorMs, qPrintable(programDir()));
    std::printf("frame block: %.2f frames/s, %.2f distinct frames/s; the watch woke for %.2f frames/s, %s\n",
                frames / seconds, distinct / seconds, wakes / seconds,
                watchRealTime > 0         ? "at real-time priority"
                    : watchRealTime < 0 ? "at normal priority (real-time refused)"
                                        : "no frame");
    if (!clip.isEmpty()) {
        std::printf("the player's frames, by the clip's index: a span of %d frames; %d seen, %d skipped over by the "
                    "watch in %d gaps, %d seen twice, %d older than one seen before, %d without an index\n",
                    indexed.advanced, indexed.seen, indexed.missing, indexed.gaps, indexed.repeats, indexed.behind,
                    indexed.unreadable);
    }
    std::printf("wire: %.2f pictures/s begun, %.2f whole, %zu distinct; block to first row: median %.1f ms, p99 "
                "%.1f ms (%zu pictures)\n",
                sent / seconds, pictures / seconds, distinctPictures.size(), percentile(latencies, 0.5),
                percentile(latencies, 0.99), latencies.size());
    CpuTimes configurator;
    double playerMs = 0;
    double xServerMs = 0;
    for (const Process& process : processes) {
        if (process.pid == 0)
            continue;
        const CpuTimes spent = CpuTimes(process.pid).since(process.cpuAtStart);
        // The player's work is per frame it publishes, the configurator's per picture it sends.
        const int made = process.name == std::string("QuenmarV5") ? sent : frames;
        const double perMade = made > 0 ? 1.0 / made : 0;
        const double perFrame = spent.totalMs() * perMade;
        const double faults = minorFaults(process.pid) - process.faultsAtStart;
        std::printf("%-15s cpu %.2f ms/frame (%.1fx memcpy; user %.2f, system %.2f), %.2f of a core; %.2f page "
                    "faults/frame; rss %ld MB, peak %ld MB\n",
                    process.name, perFrame, perFrame / floorMs, spent.userMs * perMade, spent.systemMs * perMade,
                    spent.totalMs() / (1000.0 * seconds), faults * perMade, statusKb(process.pid, "VmRSS") / 1024,
                    statusKb(process.pid, "VmHWM") / 1024);
        if (process.name == std::string("QuenmarV5")) {
            configurator.userMs = spent.userMs * perMade;
            configurator.systemMs = spent.systemMs * perMade;
        }
        if (process.name == std::string("Orvexa"))
            playerMs = perFrame;
        if (process.name == std::string("Xvfb"))
            xServerMs = perFrame;
    }
    std::fflush(stdout);
    const double frameBytes = double(options.size.width()) * double(options.size.height()) * 4;
    if (options.idle()) {
        IdleFigures idle;
        idle.configuratorMs = printPerSecond(processes, seconds);
        const double sendingMs = sendingThread.runMsSince();
        idle.sendingMs = sendingMs < 0 ? -1 : sendingMs / seconds;
        idle.sendingUserShare = sendingThread.userShareSince();
        idle.picturesPerSecond = sent / seconds;
        idle.floorBegun = sideSend->picturesBegun();
        idle.floorPictures = sideSend->picturesReceived();
        printIdleFloor(idle, sideSent, coldCopyMs(size_t(frameBytes)), coldPackMs(options.size));
        return ended(0);
    }
    const double perSent = sent > 0 ? 1.0 / sent : 0;
    SendingFigures sendingFigures;
    const double sendingMs = sendingThread.runMsSince();
    sendingFigures.runMs = sendingMs < 0 ? -1 : sendingMs * perSent;
    sendingFigures.userShare = sendingThread.userShareSince();
    sendingFigures.samples = sendingThread.samples();
    sendingFigures.lost = sendingThread.samplesLost();
    sendingFigures.ticks = sendingThread.ticksSince();
    sendingFigures.ticks.userMs *= perSent;
    sendingFigures.ticks.systemMs *= perSent;
    const int code = ended(0);
    const double coldMs = coldCopyMs(size_t(frameBytes));
    const double packMs = coldPackMs(options.size);
    printConfiguratorFloors(sendFloorsMs(bed, options.size, sent / seconds), sent / seconds, coldMs, packMs,
                            configurator, sendingFigures);
    printPlayerFloors(options, clip, decode, coldMs, playerMs);
    std::printf("Xvfb            %.2f ms/frame = %.2f cold copies per frame published (shown)\n", xServerMs,
                xServerMs / coldMs);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == kSideSendArgument)
        return sideSend(application.arguments().mid(1));
    Options options;
    if (!parse(options)) {
        std::fprintf(stderr, "usage: %s [--size WxH] [--program mix|video|idle] [--seconds N] [--settle N] [--clip N] [--sample N]\n", argv[0]);
        return 2;
    }
    return measure(options);
}

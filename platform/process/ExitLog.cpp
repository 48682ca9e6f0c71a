#include "ExitLog.h"

#include "LogTimeStamp.h"
#include "RuntimeDirectory.h"

#include <QDateTime>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace process {

namespace {

// Every signal whose default action ends the program, SIGKILL and SIGSTOP aside.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                  SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,     SIGPWR,  SIGSYS};

// Faults the kernel raises at an instruction: returning runs it again under the
// default action, so a core dump shows where it happened.
bool isFault(int signal)
{
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL || signal == SIGTRAP
        || signal == SIGSYS;
}

// A file that grows by a line or two a run starts again once it is this long.
constexpr off_t kFileLimit = 64 * 1024;

char prefix[96];
// The same for the file, which every run adds to: with the process and its start.
char filePrefix[160];
int fileDescriptor = -1;
// Local time's offset from UTC in seconds, which a signal handler cannot look up.
std::atomic<int> utcOffset{0};
std::atomic<bool> saidEnd{false};
// A handler of a stack overflow needs a stack of its own.
alignas(16) char signalStack[64 * 1024];

// A line built without allocating, for the signal handler; it starts with the
// time it was begun, as the program log's lines do.
class Line {
public:
    Line& operator<<(const char* text)
    {
        while (*text && length_ + 1 < sizeof text_)
            text_[length_++] = *text++;
        return *this;
    }
    Line& operator<<(long number)
    {
        char digits[24];
        size_t count = 0;
        const bool negative = number < 0;
        unsigned long value = negative ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (negative)
            *this << "-";
        while (count > 0 && length_ + 1 < sizeof text_)
            text_[length_++] = digits[--count];
        return *this;
    }
    // To the file first: standard error may lead nowhere any more.
    void write()
    {
        text_[length_++] = '\n';
        if (fileDescriptor >= 0)
            writeWith(fileDescriptor, filePrefix);
        // A reader of standard error that is gone must not end the program with
        // SIGPIPE in place of what ends it.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before {};
        ::sigaction(SIGPIPE, &ignore, &before);
        writeWith(STDERR_FILENO, prefix);
        ::sigaction(SIGPIPE, &before, nullptr);
    }

private:
    // One write, so that the lines of two copies of the program never mix.
    void writeWith(int descriptor, const char* lead) const
    {
        char whole[sizeof(LogTimeStamp) + sizeof filePrefix + sizeof text_];
        size_t length = 0;
        for (const char* time = time_.text(); *time;)
            whole[length++] = *time++;
        whole[length++] = ' ';
        while (*lead)
            whole[length++] = *lead++;
        for (size_t i = 0; i < length_; ++i)
            whole[length++] = text_[i];
        ssize_t ignored = ::write(descriptor, whole, length);
        (void)ignored;
    }

    const LogTimeStamp time_{utcOffset.load()};
    char text_[512];
    size_t length_ = 0;
};

bool sentByAProcess(const siginfo_t* info)
{
    return info && (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
}

void onSignal(int signal, siginfo_t* info, void*)
{
    saidEnd = true;
    Line line;
    line << "signal " << long(signal);
    if (const char* name = sigabbrev_np(signal))
        line << " (SIG" << name << ")";
    if (sentByAProcess(info)) {
        if (info->si_pid == ::getpid())
            line << ", raised by the program itself";
        else
            line << ", sent by process " << long(info->si_pid) << " of user " << long(info->si_uid);
    }
    line.write();
    // The default action is back (SA_RESETHAND) and not blocked (SA_NODEFER).
    if (!isFault(signal) || sentByAProcess(info))
        ::raise(signal);
}

[[noreturn]] void onTerminate()
{
    std::string what = "no exception";
    if (std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
            what = "an exception of an unknown type";
        }
    }
    Line line;
    line << "terminate called: " << what.c_str();
    line.write();
    std::abort();
}

void onExit()
{
    if (saidEnd.exchange(true))
        return;
    Line line;
    line << "exit() was called before its normal end";
    line.write();
}

const char* notAPlainFile(mode_t mode)
{
    return S_ISFIFO(mode) ? " is a FIFO" : S_ISSOCK(mode) ? " is a socket" : " is not a plain file";
}

// "<program>-ends.log" in the runtime folder, which only this user may reach,
// opened for appending; -1 when it cannot be had safely, and why in refusal.
// Whatever stands under the name is written only when it is a plain file of this
// user: a FIFO would hold the program in open() (hence O_NONBLOCK), a link,
// symbolic or hard, would lead the lines (and the cut of a long file) into another
// file. It is made private whatever its mode was, and starts again once it is too
// long.
int openEndsFile(const std::string& program, std::string& refusal)
{
    const std::string folder = ipc::runtimeDirectory();
    const std::string name = program + "-ends.log";
    if (folder.empty() || !ipc::isSafeName(name)) {
        refusal = folder.empty() ? "there is no private runtime folder"
                                 : "the name " + name + " is not a safe file name";
        return -1;
    }
    const std::string path = folder + name;
    const int descriptor
        = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat st {};
    if (descriptor < 0) {
        // A FIFO nobody reads, or a socket, does not open for writing without a wait.
        if (errno == ENXIO && ::lstat(path.c_str(), &st) == 0)
            refusal = path + notAPlainFile(st.st_mode);
        else
            refusal = path
                + (errno == ELOOP ? " is a symbolic link" : " cannot be opened: " + std::string(strerror(errno)));
        return -1;
    }
    if (::fstat(descriptor, &st) != 0)
        refusal = path + " cannot be examined: " + strerror(errno);
    else if (!S_ISREG(st.st_mode))
        refusal = path + notAPlainFile(st.st_mode);
    else if (st.st_uid != ::geteuid())
        refusal = path + " belongs to user " + std::to_string(st.st_uid);
    else if (st.st_nlink != 1)
        refusal = path + " has another name (a hard link)";
    else if (::fchmod(descriptor, 0600) != 0)
        refusal = path + " cannot be made private: " + strerror(errno);
    else if (st.st_size > kFileLimit && ::ftruncate(descriptor, 0) != 0)
        refusal = path + " cannot be started again: " + strerror(errno);
    if (!refusal.empty()) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int localOffsetFromUtc()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

// Said once per file refused, on standard error: the file then keeps nothing.
void sayRefused(const std::string& program, const std::string& refusal)
{
    std::fprintf(stderr, "%s %s: its ends log is not written: %s\n", LogTimeStamp(localOffsetFromUtc()).text(),
                 program.c_str(), refusal.c_str());
}

} // namespace

void ExitLog::install(const char* program)
{
    utcOffset = localOffsetFromUtc();
    std::snprintf(prefix, sizeof prefix, "%s ends: ", program);
    const QByteArray started = QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1();
    std::snprintf(filePrefix, sizeof filePrefix, "%s (process %ld, started %s) ends: ", program, long(::getpid()),
                  started.constData());
    std::string refusal;
    fileDescriptor = openEndsFile(program, refusal);
    if (fileDescriptor < 0)
        sayRefused(program, refusal);
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = &onSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) {
        // A signal the program ignores stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
    std::set_terminate(&onTerminate);
    std::atexit(&onExit);
}

void ExitLog::recordEnd(const QString& program, qint64 pid, const QString& reason)
{
    std::string refusal;
    const int descriptor = openEndsFile(program.toStdString(), refusal);
    if (descriptor < 0) {
        sayRefused(program.toStdString(), refusal);
        return;
    }
    const QByteArray line = QStringLiteral("%1 %2 (process %3) ends: %4\n")
                                .arg(QLatin1String(LogTimeStamp(localOffsetFromUtc()).text()), program)
                                .arg(pid)
                                .arg(reason)
                                .toLocal8Bit();
    ssize_t ignored = ::write(descriptor, line.constData(), size_t(line.size()));
    (void)ignored;
    ::close(descriptor);
}

void ExitLog::ending(const QString& reason)
{
    saidEnd = true;
    // Summer time may have begun or ended since the program started.
    utcOffset = localOffsetFromUtc();
    Line line;
    line << reason.toLocal8Bit().constData();
    line.write();
}

} // namespace process

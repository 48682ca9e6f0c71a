#include "DisplayLoss.h"

#include "ExitLog.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <atomic>

namespace process {

namespace {

// Both of Qt's ways to the exit (its event handling and Xlib's I/O error handler) say it so.
const QString kBrokenConnection = QStringLiteral("The X11 connection broke");

QtMessageHandler previousHandler = nullptr;
std::function<void()> lastWork;
std::atomic<bool> broken{false};

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (type != QtWarningMsg || !message.startsWith(kBrokenConnection) || broken.exchange(true))
        return;
    ExitLog::ending(message);
    if (lastWork && onApplicationThread())
        lastWork();
}

} // namespace

void DisplayLoss::install(std::function<void()> work)
{
    lastWork = std::move(work);
    // Qt hands back its own default handler when none was installed before: never null.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(&onMessage);
}

} // namespace process

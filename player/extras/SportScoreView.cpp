/*
 * Keeps the score board's clock and hands the board to screens as pixels. On the GUI side, the
 * clock and the content switch change the record and end in publish, which copies it under the
 * board lock. On the engine side, pick takes the same lock, renders the copy if it is marked as
 * changed, and copies the pixels into the screen's surface. A rendered picture also goes to the
 * writer for the file. Code that changes the record must publish afterwards, or the screens keep
 * the former board.
 */
#include "SportScoreView.h"

#include "archive/DataFolder.h"
#include "surface/DisplaySub.h"

#include <QDir>
#include <QTimer>

#include <cstring>
#include <utility>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");

QString twoDigits(int value)
{
    return (value < 10 ? QStringLiteral("0") : QString()) + QString::number(value);
}

} // namespace

// The first publish happens with the content still off, so pick leaves surfaces alone until
// showContent.
SportScoreView::SportScoreView(QWidget* parent, ScoreBoardData* data, const QSize& boardSize)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::CustomizeWindowHint),
      data(data),
      boardSize_(boardSize),
      pictureWriter_(pictureFilePath())
{
    setGeometry(800, 600, boardSize.width(), boardSize.height());
    readClockSettings();
    publish();
}

SportScoreView::~SportScoreView() = default;

QString SportScoreView::pictureFilePath()
{
    return QDir(getTempDocDirPath()).filePath(QStringLiteral("score.png"));
}

// With the content off the answer is still kPicked, so the screen may present what its surface
// holds. An exception is turned into -1 here and does not reach the engine's frame loop.
int SportScoreView::pick(DisplaySub* target)
{
    try {
        std::lock_guard<std::mutex> guard(boardLock_);
        if (!publishedShown_)
            return kPicked;
        renderPublished();
        copyInto(target);
    } catch (...) {
        return -1;
    }
    return kPicked;
}

void SportScoreView::renderPublished()
{
    if (!changed_)
        return;
    // Cleared before rendering, so a record that cannot be rendered is not tried again on each
    // frame but after the next publish.
    changed_ = false;
    QImage picture = painter_.render(published_, boardSize_, true);
    if (picture.isNull()) {
        board_ = QImage();
        return;
    }
    // Converted once per change, so that frames without a change need no more than row copies.
    board_ = picture.convertToFormat(DisplaySub::kFormat);
    pictureWriter_.post(std::move(picture));
}

void SportScoreView::copyInto(DisplaySub* target) const
{
    if (board_.isNull())
        return;
    // The board covers only its own part: the rest keeps the surface's last picture,
    // so it is drawn onto that picture in place.
    QImage& shown = target->beginDrawFront();
    const int width = qMin(board_.width(), shown.width());
    const int height = qMin(board_.height(), shown.height());
    // Four bytes a pixel: both images must hold 32-bit pixels. The copy goes row by row because
    // the two may differ in width and so in line length.
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(shown.scanLine(y), board_.constScanLine(y), rowBytes);
    target->endDrawFront(true);
}

void SportScoreView::publish()
{
    std::lock_guard<std::mutex> guard(boardLock_);
    // The engine thread reads this copy and never the dialog's record, which the GUI may change at
    // the same time.
    published_ = data ? *data : ScoreBoardData();
    publishedShown_ = contentShown && data;
    changed_ = true;
}

// A total that does not parse leaves totalText empty. No clock text equals that, so a count-up
// then runs on until it is paused or ended.
void SportScoreView::readClockSettings()
{
    if (!data)
        return;
    total = QTime::fromString(data->totalTime, kTimeFormat);
    totalText = total.toString(kTimeFormat);
    if (data->countDown) {
        current = total;
        return;
    }
    current = QTime::fromString(data->clockTime, kTimeFormat);
    data->clockTime = QStringLiteral("00:00:00");
}

void SportScoreView::refresh()
{
    // A running clock has moved on from the record's settings; reading them again would set its
    // text or its remaining time back.
    if (!running)
        readClockSettings();
    publish();
}

void SportScoreView::showContent()
{
    contentShown = true;
    publish();
    if (data && data->showTime)
        startTiming();
}

void SportScoreView::startTiming()
{
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &SportScoreView::stepTiming);
    }
    running = true;
    // An active timer is left alone, as starting it again would stretch the second under way.
    if (!timer->isActive())
        timer->start(interval);
}

void SportScoreView::pauseTiming()
{
    running = false;
    if (timer)
        timer->stop();
}

void SportScoreView::endTiming()
{
    running = false;
    delete timer;
    timer = nullptr;
}

// A count-down goes back to the total, or to zero when the total is invalid; a count-up goes back
// to zero. The counters are set in both cases because writeCounters builds the clock text from
// them.
void SportScoreView::resetTiming()
{
    if (data && data->countDown) {
        const QTime from = total.isValid() ? total : QTime(0, 0);
        hours = from.hour();
        minutes = from.minute();
        seconds = from.second();
        current = total;
    } else {
        hours = minutes = seconds = 0;
    }
    if (data)
        writeCounters();
    pauseTiming();
    publish();
}

// Needs a record: callers check data first.
void SportScoreView::writeCounters()
{
    data->clockTime = twoDigits(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(seconds);
}

void SportScoreView::stepTiming()
{
    if (!data)
        return;
    if (data->countDown) {
        // A count-down stops at zero rather than wrapping to the day's last second.
        const QTime zero(0, 0);
        if (current.isValid() && current > zero) {
            current = current.addSecs(-1);
            data->clockTime = current.toString(kTimeFormat);
        }
        // An invalid start time ends the clock at its first step.
        if (!current.isValid() || current == zero)
            endTiming();
    } else {
        // Carries by hand: 00:59:59 becomes 01:00:00. Hours have no upper limit here.
        if (++seconds > 59) {
            seconds = 0;
            if (++minutes > 59) {
                minutes = 0;
                ++hours;
            }
        }
        writeCounters();
        // On reaching the total the text returns to zero before publish, so with a total of
        // 00:00:03 the third step shows 00:00:00.
        if (data->clockTime == totalText) {
            endTiming();
            data->clockTime = QStringLiteral("00:00:00");
        }
    }
    publish();
}

void SportScoreView::stop()
{
    contentShown = false;
    {
        // Once this is clear no pick posts a picture any more.
        std::lock_guard<std::mutex> guard(boardLock_);
        publishedShown_ = false;
    }
    // Must follow the block above: a picture posted after the removal would bring the file back.
    pictureWriter_.discardAndRemove();
    endTiming();
}

void SportScoreView::waitForPicture()
{
    pictureWriter_.flush();
}

#include "moc_SportScoreView.cpp"

/*
 * Builds the player's list of screens, shares it with LedScreenManager and counts play time.
 * Construction reads a layout file through the manager or falls back to a single screen. Applying
 * records rebuilds the list, announces the first screen's rectangle and then passes the list to
 * the relay. The screens are children of this object, except the manager's own one, which is
 * neither parented nor deleted here. The time text is rewritten at each timer tick from three
 * counters.
 */
#include "ScreenParameters.h"

#include "ColorLedScreen.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ScreenLayoutNames.h"
#include "archive/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <new>

// Within a ring the places alternate between the new column and the new row, and a perfect square
// closes it at the corner. Places 1 to 4 give (0,0), (1,0), (0,1), (1,1). For place 7, k is 2 and
// extra 3, giving (2,1); for place 8, extra is 4, giving (1,2). The place must be at least 1.
QPoint screenGridCell(int place)
{
    const float root = std::sqrt(static_cast<float>(place));
    const int k = static_cast<int>(root);
    if (root == static_cast<float>(k))
        return {k - 1, k - 1};
    const int extra = place - k * k;
    if (extra % 2 == 1)
        return {k, (extra - 1) / 2};
    return {extra / 2 - 1, k};
}

ScreenParameters::ScreenParameters(QObject* parent)
    : QObject(parent), relay_(LedScreenProcess::instance()), manager_(LedScreenManager::instance()),
      timer_(new QTimer(this)), dataFolder_(QDir::toNativeSeparators(dataFolderPath()))
{
    // A pause before the first start restarts the timer with this interval, not with 0 ms.
    timer_->setInterval(interval_);
    relay_->setLedScreenManager(manager_);
    try {
        buildScreens();
    } catch (const std::bad_alloc& error) {
        std::cerr << error.what() << '\n';
        fallback_ = nullptr;
        screens_.clear();
        return;
    }
    manager_->setScreenList(&screens_);
    connect(timer_, &QTimer::timeout, this, &ScreenParameters::recordTiming, Qt::DirectConnection);
}

// The layout the player wrote last, when it did: screen sizes applied before the
// player ended are its screens at the next start.
void ScreenParameters::buildScreens()
{
    const auto inDataFolder = [this](const char* name) {
        return QDir::toNativeSeparators(dataFolder_ + QLatin1Char('/') + QLatin1String(name));
    };
    QString path = inDataFolder(ScreenLayoutNames::kPlayerLayout);
    // The player's own layout holds the names it wrote: read back as they are, they
    // stay the same from start to start.
    LedScreenManager::Names names = LedScreenManager::Names::AsWritten;
    if (!QFile::exists(path)) {
        path = inDataFolder(ScreenLayoutNames::kStartLayout);
        names = LedScreenManager::Names::NumberAppended;
    }
    if (QFile::exists(path)) {
        manager_->readScreenConfig(path, names);
        if (const QList<ColorLedScreen*>* read = manager_->screenList()) {
            // Only the pointers are copied, so the screens are parented here first to keep them
            // alive whatever happens to the manager's list.
            adopt(*read);
            screens_ = *read;
        }
    }
    if (screens_.isEmpty()) {
        fallback_ = new ColorLedScreen(this);
        screens_.append(fallback_);
    }
}

// The manager goes even when the list is empty, since it still points at this
// object's list.
ScreenParameters::~ScreenParameters()
{
    timer_->disconnect();
    timer_->stop();
    delete timer_;
    // Runs while the manager still exists, since its own screen has to be recognised and spared.
    // Deleting a child also takes it out of this object's children, so QObject's destructor
    // deletes just the screens that had left the list.
    for (ColorLedScreen* screen : qAsConst(screens_)) {
        if (screen != &manager_->ownScreen())
            delete screen;
    }
    screens_.clear();
    manager_->releaseScreenList();
    LedScreenManager::destroyInstance();
    manager_ = nullptr;
    fallback_ = nullptr;
}

void ScreenParameters::adopt(const QList<ColorLedScreen*>& screens)
{
    for (ColorLedScreen* screen : screens) {
        if (screen != &manager_->ownScreen())
            screen->setParent(this);
    }
}

QList<LedScreenInfo>* ScreenParameters::ledScreenInfoList()
{
    infoList_.clear();
    const QList<ColorLedScreen*>* held = manager_->screenList();
    if (!held)
        return &infoList_;
    // The manager may hold a list other than this object's; its screens are then taken over before
    // the records are made.
    if (held != &screens_) {
        adopt(*held);
        screens_ = *held;
    }
    for (const ColorLedScreen* screen : qAsConst(screens_))
        infoList_.append(toLedScreenInfo(*screen));
    return &infoList_;
}

void ScreenParameters::addScreen(const QString& name)
{
    auto* screen = new ColorLedScreen(this);
    if (!manager_->screenList())
        manager_->setScreenList(&screens_);
    if (screens_.isEmpty()) {
        screen->setScreenWidth(256);
        screen->setScreenHeight(128);
    } else {
        const int width = screens_.first()->screenWidth();
        const int height = screens_.first()->screenHeight();
        // The new screen is not in the list yet, hence the + 1. With two screens and a first one
        // of 256 × 128, place 3 is cell (0,1), so it starts at (0,128).
        const QPoint cell = screenGridCell(screens_.count() + 1);
        screen->setScreenStartX(cell.x() * width);
        screen->setScreenStartY(cell.y() * height);
        screen->setScreenWidth(width);
        screen->setScreenHeight(height);
    }
    screen->setScreenDirection(0);
    screen->setParaSavePath(QStringLiteral(" "));
    screens_.append(screen);
    screen->screenId = screens_.count();
    screen->setLedName(name);
}

void ScreenParameters::removeLastScreen()
{
    if (screens_.isEmpty())
        return;
    // The screen is not deleted: it stays a child of this object, as copies of the list may still
    // hold it.
    screens_.removeLast();
    manager_->setScreenList(&screens_);
}

void ScreenParameters::applyScreenInfoList(const QList<LedScreenInfo>& records)
{
    screens_.clear();
    for (const LedScreenInfo& record : records)
        screens_.append(newColorLedScreen(record, this));
    manager_->setScreenList(&screens_);
    if (screens_.isEmpty())
        return;
    const ColorLedScreen* first = screens_.first();
    // The container's rectangle is announced before the relay handles the screens, and it goes out
    // even when the relay is gone.
    emit signalGlobalContainerGeometryChanged(first->screenRect());
    if (!relay_)
        return;
    relay_->resizeWindowSize(&screens_);
    relay_->calculateScreenPosition(&screens_);
}

void ScreenParameters::modifyScreens()
{
    if (relay_)
        relay_->modifyScreens(&screens_);
}

// Without a relay nothing forbids dragging, as with a relay nobody writes to.
bool ScreenParameters::screenMoveFlag()
{
    // A directly connected receiver can set the relay's flag during this emit, so the flag is read
    // only afterwards.
    emit screenCanMovedFlag();
    return relay_ ? relay_->screenMoveFlag() : true;
}

void ScreenParameters::timerStart()
{
    hours_ = 0;
    minutes_ = 0;
    seconds_ = 0;
    timer_->start(interval_);
}

void ScreenParameters::pauseTimer()
{
    timer_->start(timer_->interval());
}

void ScreenParameters::recordTiming()
{
    // Seconds carry into minutes before minutes are tested, so one tick takes 00:59:59 to
    // 01:00:00. Hours do not wrap, and two digits is a minimum width: hour 100 is shown in full.
    if (++seconds_ > 59) {
        seconds_ = 0;
        ++minutes_;
    }
    if (minutes_ > 59) {
        minutes_ = 0;
        ++hours_;
    }
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    playTime_ = twoDigits(hours_) + QLatin1Char(':') + twoDigits(minutes_) + QLatin1Char(':') + twoDigits(seconds_);
}

void ScreenParameters::afondStopTimer()
{
    timer_->stop();
    // An empty text makes getTime answer 00:00:00. The counters keep their values until timerStart
    // zeroes them, so continueTimer would count on from there.
    playTime_.clear();
}

void ScreenParameters::stopTimer()
{
    timer_->stop();
}

void ScreenParameters::continueTimer()
{
    timer_->start(interval_);
}

QString ScreenParameters::getTime() const
{
    return playTime_.isEmpty() ? QStringLiteral("00:00:00") : playTime_;
}

#include "moc_ScreenParameters.cpp"

/*
 * Keeps the pointer to the current screen list and fills that list from an XML layout file.
 * Reading drops the old list, announces this, and then adds the screens one by one, each with its
 * own signals. The list usually belongs to someone else, so a change made here is seen by its
 * other users; readList_ steps in when no list is set. The manager is a single object made on
 * first use.
 */
#include "LedScreenManager.h"

#include "ScreenContainer.h"
#include "records/LEDScreenData.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

namespace {

// The screen file's elements as they are read, for debugging only: off unless
// QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(lcScreenFile, "orvexa.screens.file", QtInfoMsg)

LedScreenManager* theManager = nullptr;
// Not owned; whoever registers the container must set null before it goes away.
IScreenContainer* theContainer = nullptr;

} // namespace

LedScreenManager* LedScreenManager::instance()
{
    if (!theManager)
        theManager = new LedScreenManager;
    return theManager;
}

// A later call of instance() makes a new manager, with no list set. The registered container
// stays.
void LedScreenManager::destroyInstance()
{
    delete theManager;
    theManager = nullptr;
}

void LedScreenManager::setGlobalContainer(IScreenContainer* container)
{
    theContainer = container;
}

LedScreenManager::LedScreenManager()
{
    ownScreen_.setLedName(tr("LED") + QLatin1Char('1'));
    ownScreen_.setBackPixPath(QString());
}

// Screens the reader made are children too, so those dropped from the list die here.
LedScreenManager::~LedScreenManager()
{
    deleteScreens();
}

// The own screen is a member, so it must not be deleted with the others. The emptied list stays
// set, unlike in releaseScreenList.
void LedScreenManager::deleteScreens()
{
    if (!screenList_)
        return;
    for (ColorLedScreen* screen : qAsConst(*screenList_)) {
        if (screen != &ownScreen_)
            delete screen;
    }
    screenList_->clear();
}

void LedScreenManager::releaseScreenList()
{
    if (screenList_)
        screenList_->clear();
    screenList_ = nullptr;
}

// A file that can't be opened changes nothing, not even the last error text. Once it is open, the
// old list is gone, even if the content then proves unusable.
void LedScreenManager::readScreenConfig(const QString& path, Names names)
{
    qCDebug(lcScreenFile) << "filemake:" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    qCDebug(lcScreenFile) << "filemakeopen:" << path;
    // The list is released before the signal, so a receiver that calls setScreenList decides where
    // the new screens go. Otherwise the first one switches to readList_.
    releaseScreenList();
    emit clearColoredScreen();
    // A file without a position therefore places the container at (0, 0).
    containerPosition_ = QPoint();
    names_ = names;

    reader_.setDevice(&file);
    if (readRoot()) {
        // The elements may come in any order, and unknown ones are skipped with all they contain.
        while (reader_.readNextStartElement()) {
            const QStringRef name = reader_.name();
            if (name == QLatin1String("GrabCointerPosition"))
                readContainerPosition();
            else if (name == QLatin1String("ColorLedScreen"))
                readScreen();
            else if (name == QLatin1String("screenIsMove"))
                screenIsMove_ = readNumber() != 0;
            else
                reader_.skipCurrentElement();
        }
        // Placed only after the loop, when both coordinates are known. This also happens when
        // broken XML ended the loop early, but not when the root was refused.
        if (theContainer)
            theContainer->placeAt(containerPosition_);
    }
    // Forgetting the closed file clears the reader, so its error is kept first.
    errorString_ = reader_.errorString();
    // The file is local to this call, so the reader must not keep pointing at it.
    reader_.setDevice(nullptr);
    qCDebug(lcScreenFile) << "curScreen-load_end";
}

// The version is compared as text, so "1.00" is refused. The raised error is what errorString()
// later reports.
bool LedScreenManager::readRoot()
{
    if (!reader_.readNextStartElement())
        return false;
    if (reader_.name() == QLatin1String("RectConfig")
        && reader_.attributes().value(QLatin1String("version")) == QLatin1String("1.0"))
        return true;
    reader_.raiseError(tr("The file is not an led version 1.0 file."));
    return false;
}

// The loop ends at the closing tag of the position element, which leaves the reader ready for the
// next top-level one. Only 1 sets the backup flag; 2 clears it.
void LedScreenManager::readContainerPosition()
{
    while (reader_.readNextStartElement()) {
        const QStringRef name = reader_.name();
        if (name == QLatin1String("containerX"))
            containerPosition_.setX(readNumber());
        else if (name == QLatin1String("containerY"))
            containerPosition_.setY(readNumber());
        else if (name == QLatin1String("backuped"))
            backuped_ = readNumber() == 1;
        else
            reader_.skipCurrentElement();
    }
}

// Under NumberAppended the name takes the id read so far, so screenId must stand before ledName in
// the file: id 2 and name "LED" give "LED2". The manager is the parent and deletes the screen if
// nobody does so earlier.
void LedScreenManager::readScreen()
{
    auto* screen = new ColorLedScreen(this);
    while (reader_.readNextStartElement()) {
        const QStringRef name = reader_.name();
        qCDebug(lcScreenFile) << "readerxml.name():" << name;
        if (name == QLatin1String("screenId"))
            screen->screenId = readNumber();
        else if (name == QLatin1String("screenWidth"))
            screen->setScreenWidth(readNumber());
        else if (name == QLatin1String("screenHeight"))
            screen->setScreenHeight(readNumber());
        else if (name == QLatin1String("screenStartX"))
            screen->setScreenStartX(readNumber());
        else if (name == QLatin1String("screenStartY"))
            screen->setScreenStartY(readNumber());
        else if (name == QLatin1String("screenDirection"))
            screen->setScreenDirection(readNumber());
        else if (name == QLatin1String("ledName"))
            screen->setLedName(names_ == Names::AsWritten
                                   ? reader_.readElementText()
                                   : reader_.readElementText() + QString::number(screen->screenId));
        else if (name == QLatin1String("BackPixPath"))
            screen->setBackPixPath(reader_.readElementText());
        else
            reader_.skipCurrentElement();
    }
    // A screen cut short by broken XML is not one of the file's screens.
    if (reader_.hasError()) {
        delete screen;
        return;
    }
    appendScreen(screen);
}

// Text that is not a decimal integer gives 0.
int LedScreenManager::readNumber()
{
    return reader_.readElementText().toInt();
}

// Both signals follow the append, so receivers find the screen in the list already. They come once
// per screen: for three screens the list is announced with 1, 2 and then 3 entries.
void LedScreenManager::appendScreen(ColorLedScreen* screen)
{
    if (!screenList_) {
        readList_.clear();
        screenList_ = &readList_;
    }
    screenList_->append(screen);
    emit appendLedForHardware(screen);
    emit signalModifyCurrentScreen(screenList_);
}

// Needs a list to be set and does nothing without one. The former screens are taken off the list
// but not deleted, and no signal tells of the change.
void LedScreenManager::setSingleScreen(const LEDScreenData* data)
{
    if (!data || !screenList_)
        return;
    screenList_->clear();
    ownScreen_.screenId = data->screenId;
    ownScreen_.setBackPixPath(QString::fromStdString(data->BackPixPath));
    ownScreen_.setScreenDirection(data->screenDirection);
    ownScreen_.setLedName(QString::fromStdString(data->name));
    ownScreen_.setScreenStartX(data->screenStartX);
    ownScreen_.setScreenStartY(data->screenStartY);
    ownScreen_.setScreenWidth(data->screenWidth);
    ownScreen_.setScreenHeight(data->screenHeight);
    screenList_->append(&ownScreen_);
}

#include "moc_LedScreenManager.cpp"

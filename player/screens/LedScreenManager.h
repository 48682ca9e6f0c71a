#pragma once

#include "ColorLedScreen.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QXmlStreamReader>

class IScreenContainer;
struct LEDScreenData;

// The player's holder of the current screen list, which reads the screen layout
// file at start. It points at the list ScreenParameters owns and has one screen
// of its own for a single-screen view.
class LedScreenManager : public QObject {
    Q_OBJECT
public:
    static LedScreenManager* instance();
    static void destroyInstance();
    // The window the layout file places; the main window registers it before the
    // screen parameters are first built. Null leaves it where it is.
    static void setGlobalContainer(IScreenContainer* container);

    QList<ColorLedScreen*>* screenList() const { return screenList_; }
    void setScreenList(QList<ColorLedScreen*>* list) { screenList_ = list; }
    // Empties the held list without deleting its screens and forgets it.
    void releaseScreenList();
    // Empties the held list and deletes its screens, the own screen excepted.
    void deleteScreens();
    // How a layout file holds the screens' names: the start layout a prefix the
    // screen number completes, the player's own layout the whole name it wrote.
    enum class Names { NumberAppended, AsWritten };
    void readScreenConfig(const QString& path, Names names = Names::NumberAppended);
    // Makes the own screen, filled from the data, the only screen of the list.
    void setSingleScreen(const LEDScreenData* data);

    bool screenMoveFlag() const { return screenIsMove_; }
    bool backuped() const { return backuped_; }
    const ColorLedScreen& ownScreen() const { return ownScreen_; }
    // Why the last file read stopped early; empty when it did not.
    QString errorString() const { return errorString_; }

signals:
    void appendLedForHardware(ColorLedScreen* screen);
    void signalClearAllScreen();
    void clearColoredScreen();
    void signalModifyCurrentScreen(QList<ColorLedScreen*>* list);

private:
    LedScreenManager();
    ~LedScreenManager() override;

    bool readRoot();
    void readContainerPosition();
    void readScreen();
    int readNumber();
    void appendScreen(ColorLedScreen* screen);

    QList<ColorLedScreen*>* screenList_ = nullptr;
    bool screenIsMove_ = true;
    Names names_ = Names::NumberAppended;
    ColorLedScreen ownScreen_;
    QXmlStreamReader reader_;
    bool backuped_ = false;
    QPoint containerPosition_;
    QString errorString_;
    // Holds the screens of a file read while no other list is shared.
    QList<ColorLedScreen*> readList_;
};

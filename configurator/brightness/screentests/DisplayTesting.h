#pragma once

#include "DisplayTestingForm.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class IDisplayList;
class QMenu;
class TipsDialog;

namespace dialogs {
class IDialogs;
}

// The configurator's own full-screen test-pattern window: covers one monitor,
// frameless and above all others, and paints one of thirteen patterns (solid
// colours, ramps, line patterns, numbered module outlines) or a chosen picture.
// Keys and the context menu apply action keys through doAction; the keys are
// also the values kept in "displayTest.kvattr", which a new window loads and the
// exit query's "Yes" saves. A tip window in the lower right corner shows the
// pointer's position and the colour under it, read from what the window draws
// and told again whenever the picture changes. GUI thread only; dialogs and
// displays are not owned and must outlive the window.
class DisplayTesting : public QWidget {
    Q_OBJECT
public:
    // The action keys, fixed because the state file stores them.
    enum ActionKey {
        ActionAutoSwitch = 1,
        ActionGradualChange = 2,
        ActionHideTips = 4,
        ActionSystemCursor = 8,
        KeyGray = 15,
        KeyRed = 16,
        KeyGreen = 17,
        KeyBlue = 18,
        KeyGrayRamp = 19,
        KeyRedRamp = 20,
        KeyGreenRamp = 21,
        KeyBlueRamp = 22,
        KeyDecliningLines = 23,
        KeyColumnLines = 24,
        KeyRowLines = 25,
        KeyGrid = 26,
        KeyModules = 27,
        KeyPicture = 28,
        KeyNext = 29,
        KeyPrevious = 30,
        KeyOptions = 31,
        KeyExit = 33,
        KeyFirstMonitor = 34,
        KeyLastMonitor = 41
    };
    // Keys 15 to 27 are patterns: solid colours, ramps, then line patterns and modules.
    static constexpr bool isPatternKey(int key) { return key >= KeyGray && key <= KeyModules; }
    static constexpr bool isSolidPattern(int key) { return key >= KeyGray && key <= KeyBlue; }
    static constexpr bool isRamp(int key) { return key >= KeyGrayRamp && key <= KeyBlueRamp; }
    // The action bits, alone or together.
    static constexpr bool isActionKey(int key) { return key >= ActionAutoSwitch && key <= ActionSystemCursor; }

    static constexpr int kAutoSwitchMs = 3000;
    static constexpr int kGradualChangeMs = 500;
    // Levels of one colour channel.
    static constexpr int kLevelCount = 256;

    DisplayTesting(dialogs::IDialogs& dialogs, const IDisplayList& displays, QWidget* parent = nullptr);

    void doAction(int key);

    // "displayTest.kvattr" in the data folder under the user's documents.
    static QString statePath();
    // Writes the state through a temporary file; false, with the file untouched, when it cannot.
    bool saveState(const QString& path);
    // Applies the file at statePath(); a missing or foreign file changes nothing.
    void loadState();

    int displayMode() const { return m_displayMode; }
    int optionMode() const { return m_optionMode; }
    int actionMode() const { return m_actionMode; }
    QColor colour() const { return m_colour; }
    int offsetX() const { return m_offsetX; }
    int offsetY() const { return m_offsetY; }
    QString bmpPath() const { return m_bmpPath; }
    // Line spacings and module size, in pixels.
    QSize lineSpacing() const { return {m_widthLines, m_heightLines}; }
    QSize moduleSize() const { return {m_widthModule, m_heightModule}; }
    TipsDialog* tipsDialog() const { return m_tips; }
    QMenu* contextMenu() const { return m_menu; }

signals:
    void globalTestClosed();

public slots:
    void selectAction();
    void selectAction(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A new language retitles the form.
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Tab is an action here, not a focus move.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void applyPattern(int key);
    bool choosePicture();
    void showOptions();
    void askToLeave();
    void toggleActions(int key);
    void toggleTimer(int bit, int& timerId, int intervalMs);
    void putOnMonitor(int index);
    void placeTips();
    void stepPattern(int delta);
    void stepLevel(int delta);
    void shiftForKey(int key);
    void movePointer(int dx, int dy);
    void fillMenu();
    void addMenuAction(QMenu* menu, const QString& text, int key, const QString& shortcut = QString());
    void applyStateElement(const QString& element, const QString& text);
    // Repaints, and tells the tip the colour now under the pointer.
    void pictureChanged();
    void showColourAt(const QPoint& pointer);

    void paintPattern(QPainter& painter);
    void paintRamp(QPainter& painter);
    void paintLines(QPainter& painter);
    void paintModules(QPainter& painter);
    void paintCrosshair(QPainter& painter);

    DisplayTestingForm m_form;
    dialogs::IDialogs& m_dialogs;
    const IDisplayList& m_displays;
    QColor m_colour{Qt::black};
    int m_displayMode = KeyGray;
    int m_optionMode = KeyGray;
    int m_actionMode = 0;
    bool m_systemCursor = false;
    int m_autoSwitchTimer = 0;
    int m_gradualTimer = 0;
    int m_widthLines = 8;
    int m_heightLines = 8;
    int m_widthModule = 32;
    int m_heightModule = 16;
    QString m_bmpPath;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QMenu* m_menu = nullptr;
    QMenu* m_desktopMenu = nullptr;
    TipsDialog* m_tips = nullptr;
};

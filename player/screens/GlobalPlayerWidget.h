#pragma once

#include "MonitorInfo.h"
#include "ScreenContainer.h"
#include "ContainerFrameSink.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class DisplayScreenWidget;
class IDisplayList;
class IScreenHost;
class QMenu;

// The one frameless window that holds the screen views of all LED screens. It
// offers a right-click menu while editing and another while playing, lets the
// operator drag all the screens across the desktop, applies one background
// picture to every screen, and lists the computer's monitors once, at start.
//
// The screen views forward to it the presses, moves and releases they do not
// use themselves, with positions in the view's own coordinates.
class GlobalPlayerWidget : public QWidget, public IScreenContainer {
    Q_OBJECT
public:
    // Item kinds the edit menu asks the main window to add.
    enum ItemType {
        Episodes = 4,
        TopEpisodes = 5,
        FileWindow = 7,
        TopFileWindow = 8,
        SimpleTextWindow = 34,
        ColoredTextWindow = 35,
        TopSimpleTextWindow = 36,
        TopColoredTextWindow = 37,
    };
    Q_ENUM(ItemType)

    GlobalPlayerWidget(IScreenHost& host, const IDisplayList& displays, QWidget* parent = nullptr);
    ~GlobalPlayerWidget() override;

    QList<MonitorInfo> monitorList() const { return monitors_; }
    // The main window's list of screen views, which lives as long as this window.
    void setScreenWidgetList(const QList<DisplayScreenWidget*>* views) { views_ = views; }
    void setGrabPosition(int x, int y) { pressPoint_ = QPoint(x, y); }
    // Where the screen layout file puts the window.
    void placeAt(const QPoint& position) override;
    QString backPixPath() const { return backPixPath_; }
    // Gives every screen and every view the picture, and remembers the path.
    void setBackPixPath(const QString& path);
    // The same without remembering the path.
    void applyBackPixPath(const QString& path);
    // Builds the two menus once; calling it again only renews their texts and
    // connections, as a change of language does.
    void initContextMenu();
    // Stays on top while the screens play; shown again if it was visible.
    void applyTopMost();
    QMenu* playMenu() const { return playMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    // This window as the parent of the screens' output windows: the merged output
    // of all screens covers its client area.
    IFrameSink* outputParentSink() { return &outputParentSink_; }

    // Public so that the screen views can hand their events on.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

signals:
    void stopGlobalPlayAndAddByType(GlobalPlayerWidget::ItemType type);

public slots:
    void addEpisodes() { emit stopGlobalPlayAndAddByType(Episodes); }
    void addTopEpisodes() { emit stopGlobalPlayAndAddByType(TopEpisodes); }
    void addFileWindow() { emit stopGlobalPlayAndAddByType(FileWindow); }
    void addTopFileWindow() { emit stopGlobalPlayAndAddByType(TopFileWindow); }
    void addSimpletxtWindow() { emit stopGlobalPlayAndAddByType(SimpleTextWindow); }
    void addColoredTxtWindow() { emit stopGlobalPlayAndAddByType(ColoredTextWindow); }
    void addTopSimpletxtWindow() { emit stopGlobalPlayAndAddByType(TopSimpleTextWindow); }
    void addTopColoredTxtWindow() { emit stopGlobalPlayAndAddByType(TopColoredTextWindow); }
    // Brings the main window back, only when it is minimised.
    void showMainPanel();

private slots:
    void playCurrentScreen();
    void stopCurrentScreen();
    void hideAllScreen();
    void openSubScreenSetting();

private:
    void applyPicture(const QString& path);
    // The event position, read as a position in the current screen's view, in this window.
    std::optional<QPoint> dragPosition(const QPoint& eventPos) const;

    IScreenHost& host_;
    QString backPixPath_;
    const QList<DisplayScreenWidget*>* views_ = nullptr;
    QList<MonitorInfo> monitors_;
    QPoint pressPoint_;
    QMenu* playMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    ContainerFrameSink outputParentSink_{*this};
};

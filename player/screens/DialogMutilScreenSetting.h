#pragma once

#include "MutilScreenProcess.h"
#include "ScreenData.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class IScreenHost;
class NewTab;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Mutil-LED Synchronism Setting": one page per way of arranging several screens
// (Synchro, Independent, Combination). Turning to a page tells the main window
// the mode; it rearranges its screen views and sends their list back. Each page
// shows its screens as panels whose fields move and resize the views at once.
class DialogMutilScreenSetting : public QWidget {
    Q_OBJECT
public:
    DialogMutilScreenSetting(IScreenHost& host, QWidget* parent, MutilScreenProcess mode,
                             const QList<ScreenData>& screens);

    // Turns to the Synchro page whenever the dialog is shown.
    void setVisible(bool visible) override;

    QTabWidget* pages() const { return tabWidget; }
    // The inner tab widget of a page, which holds its panels.
    QTabWidget* panelTabs(MutilScreenProcess mode) const;
    QLineEdit* nameEdit() const { return lineEdit; }
    QPushButton* renameButton() const { return pushButton; }
    QPushButton* exitButton() const { return pushButton_4; }
    const QList<ScreenData>& screenList() const { return screens_; }

signals:
    void signalGroupChanged(MutilScreenProcess mode);

public slots:
    void slotPageChanged(int index);
    void slotChangeScreenName();
    void slotExitThis();
    void slotTabWdt3PageChanged(int index);
    void changeCombScreenSize(const QList<ScreenData>& screens);
    void slotGeometryChanged(const QString& id, const QRect& rect);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    static void titlePanels(QTabWidget* tabs);
    // Empties the page's tab widget; the panels go once their events are done.
    static void clearPanels(QTabWidget* tabs);
    NewTab* addPanel(QTabWidget* tabs);
    static void fillPanel(NewTab* panel, const ScreenData& screen);
    void buildSynchroPage();
    void buildIndependentPage();
    void buildCombinationPage();
    // Sorts sortedScreens_ into screenRows_, one row per band of like y.
    void groupIntoRows();

    IScreenHost& host_;
    QList<ScreenData> screens_;
    QList<ScreenData> sortedScreens_;
    QList<QList<ScreenData>> screenRows_;

    QTabWidget* tabWidget = nullptr;
    QTabWidget* tabWidget_2 = nullptr;
    QTabWidget* tabWidget_3 = nullptr;
    QTabWidget* tabWidget_4 = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_4 = nullptr;
};

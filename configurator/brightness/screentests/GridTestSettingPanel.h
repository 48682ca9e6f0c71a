#pragma once

#include "GridTestSettingPanelForm.h"
#include "NestedLoopDeletion.h"

#include <QWidget>

class CentralHub;
class PatternStage;
class QToolButton;

namespace dialogs {
class IDialogs;
}

// The grid test's panel: the grid's three line colours and background, how the
// colours cycle, the line distance and period and which line families are drawn.
// Each change goes straight to the hub's test window; the starting values are
// not sent, so the window keeps its own until the operator changes one. Hiding
// the panel ends the test; F1 to F8 are passed on; Escape leaves it open.
class GridTestSettingPanel : public QWidget {
    Q_OBJECT
public:
    // The colour choosers are asked through dialogs, which must outlive the panel.
    explicit GridTestSettingPanel(dialogs::IDialogs& dialogs, QWidget* parent = nullptr);

    void setVisible(bool visible) override;
    // Replaced by a new grid test: hides the panel without ending the test, and
    // deletes it once no colour chooser it opened is still up.
    void retire();

signals:
    void removeTestWindow();
    void funcKeyPressed(int key);

public slots:
    void slotShowColorSettingPanel1();
    void slotShowColorSettingPanel2();
    void slotShowColorSettingPanel3();
    void slotShowBackgroundColorSettingPanel();
    void singleColorChange(bool on);
    void doubleColorChange(bool on);
    void threeColorChange(bool on);
    void gridSpaceValueChanged(const QString& text);
    void gridDrawTimeValueChanged(const QString& text);
    void horLineChecked(bool on);
    void verLineChecked(bool on);
    void leftSlantChecked(bool on);
    void rightSlantChecked(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks for a colour; a chosen one is shown on the button and handed to the
    // test window by apply, a cancelled choice changes nothing.
    void chooseColour(QToolButton* button, void (PatternStage::*apply)(QColor));
    void connectControls();

    GridTestSettingPanelForm m_form;
    CentralHub* m_hub;
    dialogs::IDialogs& m_dialogs;
    dialogs::NestedLoopDeletion m_deletion{*this};
};

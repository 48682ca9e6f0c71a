#pragma once

#include <QWidget>

class ActContent;
class Material;
class QToolButton;

// The window attribute editor: geometry, background, border, material list and
// material settings of the window chosen in the program tree.
//
// So far it carries what the program tree pane uses of it: loading a window (which
// tells the pane through the main window), forgetting it, the remove-item buttons'
// enabling and the signals the pane connects or relays.
class CommonDlgAttrWidget : public QWidget {
    Q_OBJECT
public:
    explicit CommonDlgAttrWidget(QWidget* parent = nullptr);

    // Loads a window and calls back the pane's setEditedWindow with it.
    void setActContent(ActContent* window);
    // The loaded window; null when none.
    ActContent* actContent() const { return m_actContent; }
    void clearActContent();
    void disableRemoveItemButton(bool disable);

signals:
    void signalRefreshTree();
    void changeSaveFlag();
    // Play time in ms of the video playing in the edited window.
    void signalUpdateVideoProcess(int playTime, Material* material);

private:
    void buildForm();

    ActContent* m_actContent = nullptr;
    QToolButton* pBtn_deleteItem = nullptr;
    QToolButton* pBtn_addWeather = nullptr;
};

#pragma once

#include "Ui_CommonDlgAttrWidget.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <array>
#include <vector>

class ActContent;
class IRendererObject;
class IRendererProbe;
class Material;
class QRect;
class QTableWidget;
class lineEditControl;
struct MaterialBase;

// The window attribute editor: geometry, background, border, material list and
// material settings of the window chosen in the program tree. Construction fills
// the form's lists and pictures once; the effect lists then follow the material kind.
class CommonDlgAttrWidget : public QWidget {
    Q_OBJECT
public:
    // The renderer probe answers which text effects can be drawn; it must outlive the editor.
    CommonDlgAttrWidget(QWidget* parent, IRendererProbe& probe);

    // Loads a window and calls back the pane's setEditedWindow with it.
    void setActContent(ActContent* window);
    // The loaded window; null when none.
    ActContent* actContent() const { return m_actContent; }
    void clearActContent();
    // The material the attribute pages edit; the material table's selection sets it.
    MaterialBase* currentMaterial() const { return m_currentMaterial; }
    void setCurrentMaterial(MaterialBase* material) { m_currentMaterial = material; }
    void disableRemoveItemButton(bool disable);
    // Adds a last row to the material table for a material of the window.
    void appendMaterialRow(Material* material);
    // The picture of a border style: none for 0, "border0.png" to "border6.png" in the
    // media folder for 1 to 7, the media folder alone for any other style.
    static QString borderPicturePath(int style);
    // Editing mode chosen by the loaded window's kind: 0 file window, 1 top file window,
    // 2 simple-text windows, 3 coloured-text windows.
    int windowMode() const { return m_windowMode; }
    // The stacking level chosen in the level list: the number before the first ":".
    int windowLevel() const;
    // Maximises the window (state 1) or restores it to its own position (any other state).
    void setWindowMaximized(int state);
    // Disables or enables the position, size, maximise and placement controls.
    void setPositionLocked(bool locked);
    // A template window keeps its area, text, capture and border settings; otherwise
    // the position controls follow the window's position lock. Without a template, needs a loaded window.
    void setTempletLocked(bool templet);
    // The range of the text's top space; a value clipped by it reaches no slot.
    void setWordTopSpaceRange(int min, int max);
    // Shows a transparency of 0 to 255 on the slider and as a percentage, reaching no slot.
    void setTransparency(int value);

    // Translated names of numbered effects; empty for an unknown number.
    QString colorWordEffectName(int n) const;
    QString fontEffectName(int n) const;
    QString gradientName(int n) const;

    // Rebuild the offered lists from what the renderer can draw.
    void buildColorWordList();
    void buildFontEffectList(int colorWordEffect);
    void buildGradientList(int colorWordEffect);

    // Fills the entry, stay, exit, text-effect and colour-word lists for a material
    // kind and shows the blocks that kind uses.
    void initEffectLists(int kind);
    // Enables or disables the entry, stay and exit rows; the stay list only for the
    // kinds that choose a stay mode.
    void setEffectControlsEnabled(bool enable, int kind);
    // The web-page form for kind 29, the desktop-capture form otherwise.
    void setCapturePageMode(int kind);
    // Shows as many colour pickers as the gradient takes and fits the current
    // text's colour list to that number; a gradient without colours changes nothing.
    void showColorPickers(int gradient);
    // Shows the colour block for a gradient with colours, hides it (emptying the
    // colour list) for one without; with apply, the change goes to the window.
    void applyGradient(int gradient, bool apply);
    // Replays the current material in the window after one of its attributes changed.
    void applyMaterialChange();

    const QVector<int>& colorWordNumbers() const { return m_colorWordNumbers; }
    const QStringList& colorWordNames() const { return m_colorWordNames; }
    const QVector<int>& fontEffectNumbers() const { return m_fontEffectNumbers; }
    const QStringList& fontEffectNames() const { return m_fontEffectNames; }
    const QVector<int>& gradientNumbers() const { return m_gradientNumbers; }
    const QStringList& gradientNames() const { return m_gradientNames; }

public slots:
    // Rebuilds the material table from the edited window's materials, in play order.
    void slotRefershTableTree();
    // Takes a rectangle drawn on the screen view as the window's area.
    void modifyArea(const QRect& area);

signals:
    void signalRefreshTree();
    void changeSaveFlag();
    // Play time in ms of the video playing in the edited window.
    void signalUpdateVideoProcess(int playTime, Material* material);

protected:
    // A left press on the transparency slider jumps to the pressed position.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using NameOf = QString (CommonDlgAttrWidget::*)(int) const;
    // Empties numbers and names, then appends each n of [first, last] the renderer supports.
    void buildSupportedList(QVector<int>& numbers, QStringList& names, int first, int last, NameOf name,
                            const std::function<bool(IRendererObject&, int)>& supported);

    void showTextBlock();
    void showEffectBlock();
    void setVideoControlsVisible(bool visible);
    // The colour list of the current material when it is a text; null otherwise.
    std::vector<int>* currentColorList() const;

    // One-time filling of the form's lists, pictures and ranges, in this order.
    void initControls();
    void initBorderControls();
    void initBackgroundControls();
    void setControlIcons();
    void initAddButtons();
    void fillTextLists();
    void initColorPickers();
    void initVideoControls();
    // Numbers 0 to count - 1 with their names, for the lists offered without asking the renderer.
    void fillAllNamed(QVector<int>& numbers, QStringList& names, int count, NameOf name);
    void fillColorWordCombo();
    void hideColorBlock();
    void chooseWindowMode(int windowKind);
    void setUpMaterialTable();
    void loadArea();
    void loadLevels();
    void showAreaValues(int left, int top, int width, int height);
    void setMaximizeShown(bool maximized);
    // Up, left, full screen, right, down: disabled while the window is maximised.
    std::array<QWidget*, 5> placementButtons() const;
    // Shows the add buttons the editing mode offers.
    void showAddButtons();
    // Label of a stacking level among count windows: "1: TopLevel", "n: BottomLevel" or "n".
    static QString levelLabel(int level, int count);

    // The form; the editor reaches every control through it.
    Ui_CommonDlgAttrWidget ui;
    IRendererProbe& m_probe;
    ActContent* m_actContent = nullptr;
    MaterialBase* m_currentMaterial = nullptr;
    QVector<int> m_fontEffectNumbers;
    QStringList m_fontEffectNames;
    QVector<int> m_gradientNumbers;
    QStringList m_gradientNames;
    QVector<int> m_colorWordNumbers;
    QStringList m_colorWordNames;
    QVector<lineEditControl*> m_colorPickers;
    int m_windowMode = 0;
    // False when the renderer cannot draw with OpenGL 1.20.
    bool m_glAvailable = true;
};

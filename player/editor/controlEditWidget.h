#pragma once

#include <vector>

#include "IEditorCommands.h"
#include "IOfficePages.h"
#include "ITablePageSize.h"
#include "ItemType.h"
#include "PlayModes.h"
#include "QtDialogs.h"
#include "controlEditWidgetForm.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class Act;
class ActContent;
class ColorLedScreen;
class CClock;
class CommonDlgAttrWidget;
class CopyAndPaste;
class DesktopShotcut;
class DynamicText;
class GifPlay;
class IClock;
class KVPicture;
class SimpleText;
class TableEdit;
class TableFileSteps;
class TablePicture;
class TimingText;
class VideoFlash;
class VideoVlc;
class WeatherItem;
class WebItem;
class DisplayDevice;
class DisplayDeviceManager;
class DisplayScreenWidget;
class EditorClipboardHost;
class FragmentAttrWidget;
class IRendererProbe;
class Material;
class QMenu;
class QProgressBar;
class QTreeWidgetItem;
struct FragmentData;
struct MaterialBase;
struct WindowData;

// The program tree pane of the main window: for the screen chosen in its combo, the
// screen's programs (acts) and under each its windows. It holds the editor's
// current selection in two independent pairs, the current top act and top window
// (those of the screen's global act) and the current normal act and window, and
// shows the program attribute panel or the window attribute editor for the node
// clicked. The tree is rebuilt from the model; nodes carry uid, kind and object.
//
// The pane reaches the main window, its screens and views only through
// topMainWidget::instance(). Everything runs on the GUI thread.
class controlEditWidget : public QWidget, public IEditorCommands, public ITablePageSize {
    Q_OBJECT
public:
    // Probes the player's renderer library.
    explicit controlEditWidget(QWidget* parent = nullptr);
    // Probes through the given renderer probe.
    controlEditWidget(QWidget* parent, IRendererProbe& probe);
    ~controlEditWidget() override;

    void setCurrentAct(Act* act);
    void setCurrentWindow(ActContent* window);
    // The record of a material: the material that owns it becomes current, for the
    // kinds the editor edits.
    void setCurrentMaterial(MaterialBase* record);
    // A material about to leave its window stops being the current one.
    void forgetMaterial(const Material* material);
    Act* currentAct() const { return m_currentAct; }
    Act* currentTopAct() const { return m_currentTopAct; }
    ActContent* currentWindow() const { return m_currentWindow; }
    ActContent* currentTopWindow() const { return m_currentTopWindow; }
    Material* currentMaterial() const { return m_currentMaterial; }
    // The edited window: the current top window when it alone is set, the current
    // window when it alone is set, otherwise the window editor's window, failing
    // that the current top window.
    ActContent* editedWindow() const;
    // The edited window, else the last window of the current screen's last act.
    ActContent* currentOrLastWindow() const;
    // The current window, else the first window of the current act; none without either.
    ActContent* currentOrFirstWindow() const;
    // The edited window's size; 256 x 128 when there is none.
    QSize currentWindowSize() const override;
    // False when the renderer cannot draw OpenGL 1.20 effects: no coloured text then.
    bool openglEffects() const { return m_openglEffects; }

    FragmentAttrWidget* fragmentAttrWidget() const { return m_fragmentPanel; }
    CommonDlgAttrWidget* commonDlgAttrWidget() const { return m_windowPanel; }
    CopyAndPaste* copyAndPaste() const { return m_copyAndPaste.get(); }

    void hideWindowPanel();
    void setAttributePanelFramed(bool framed);
    // Called by the window editor when it loads a window.
    void setEditedWindow(ActContent* window);
    // The windows of the current screen's act that owns this record, the window itself
    // included, in the act's order; null when no act holds it or there is no screen.
    QList<ActContent*>* findSiblingWindows(WindowData* data);
    void showCurrentWindowAttributes();
    void showWindowSelections(DisplayScreenWidget* view, bool highlight);
    void refreshCurrentNode();
    void clearAttributePanels();
    void clearAll();
    void setRemoveItemButtonDisabled(bool disabled) override;
    void forwardVideoProgress(int playTime, Material* material);
    // Sets the combo's index without choosing the screen.
    void setScreenComboIndex(int index);
    // The combo's entries take the screens' names again, keeping the choice.
    void retitleScreenCombo(const QList<DisplayDevice*>& screens);

    // Where the template questions and notices go; Qt's dialogs until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    // Starts the current screen's first programs (the top act and the first normal
    // one), or its first template programs; true when one of them started.
    bool playFirstAct() override;
    bool playFirstTempletAct() override;
    // Keeps one window, or every window of every screen, inside the current screen view.
    void fitWindowToScreen(WindowData* data);
    void fitWindowsToScreen(QList<DisplayDevice*>* screens);

    // The "Path" value of a registry key; empty when the key or value is missing.
    static QString readAppPathValue(const QString& key);
    static QString removeLineBreaks(const QString& text);
    // The paths of a page list that name files, in native separators, for a record's page list.
    static std::vector<std::string> existingFiles(const QStringList& paths);
    // A new single-line (kind 12) or coloured (kind 33) text of typed text, laid out for a window this high.
    static Material* makeTypedText(int kind, const QString& text, int windowHeight);
    // The kind of a file that can be inserted over the screens, by its suffix:
    // 20 Flash, 21 video, 14 GIF, 11 picture, 0 any other.
    static int checkSuffixType(const QString& suffix);

    // Inserting materials. The clock times the video rename's wait, dates new timers
    // and tells the window editor's clicks apart; the office pages come from the
    // office library until set.
    void setClock(const IClock& clock);
    const IClock& clock() const;
    // A new weather material is bound to the weather service and shown on the weather
    // page; an empty province list is told as a network problem.
    void attachNewWeather(WeatherItem* weather);
    void setOfficePages(std::unique_ptr<IOfficePages> pages);
    // True when every file has the suffix of its kind (11, 14, 16, 17, 18, 20, 21, 25;
    // other kinds take any); false for a null or empty list.
    static bool checkFilesLegitimate(int type, const QStringList* files);
    // Files dropped onto the main window, sorted by suffix and inserted by kind.
    void addDroppedFiles(const QStringList& paths);
    // A simple (12) or coloured (33) text as typed in the text entry dialog.
    void insertTypedText(int kind, const QString& text);
    bool hasCameraItem(ActContent* window) override;
    // Every weather material of every screen.
    QList<Material*> collectWeatherItems();
    void restartWeatherItem();
    bool checkOfficeInstalled() override;
    static bool isOfficeAppInstalled(int app);
    // The file under its name without blanks, tabs and carriage returns: renamed, or
    // copied there when renaming fails. The original path when neither worked or a
    // different file holds the new name.
    QString removeBlanksFromFileName(const QString& path);
    // Copies through a temporary file beside the target, reporting percentages with
    // signalProgropbarValue; an existing target counts as copied.
    bool copyFileWithProgress(const QString& source, const QString& target);
    // The last table editor made, kept until the next table operation.
    TableEdit* tableEditor() const { return m_tableEditor.get(); }

public slots:
    void initSystem();
    void slotRefershTree(QTreeWidgetItem* reselect = nullptr);
    void slotChangeFragmentAttributes(FragmentData* data);
    void slotChangeWindowAttributes(ActContent* window);
    void slotClickedNode(QTreeWidgetItem* node, int column);
    void insertComboxItem(QList<DisplayDevice*>* screens);
    void insertComboxItem(QList<ColorLedScreen*>* screens);
    void slotRemoveComboxItem(int index);
    void slotComboxSelected(int index);
    void slotEnableButtons(bool on);
    void slotDisableAllSettingPanel();
    void slotSetSelections();
    void slotProgropbarValue(int value);
    void slotTextedit(QString) {}
    void slotSetTextedit(QString, int) {}

    // Menus of the tool buttons and of the tree's nodes.
    void showCreateMenu();
    void showCreateItemMenu();
    void slotPopupMenuWidget(QPoint pos);
    // Creating programs and windows: each new object becomes current and selected.
    void addFragmentFromMain();
    void createTopTransparentFragment();
    void addMutilMediaWindow();
    void addSimpleTextWindow();
    void addColoredTextWindow();
    void createTopWindow();
    void addTopSimpleTextWindow();
    void addTopColoredTextWindow();
    // Removes the selected programs and windows; a program ends the walk.
    void deleteProject();
    void slotMoveUp();
    void slotMoveDown();
    // The window editor's level list put the edited window before the window at
    // this place of its act.
    void changeSpacialWindowLevel(int id);
    void copyCurrentAct();
    void pasteCurrentAct();
    void copyCurrentWindow();
    void pasteCurrentWindow();
    // Templates of the current program and of the top program.
    void saveAsTemplet();
    void saveAsTopTemplet();
    // The editor's preview of the selected program or window.
    void slotStartPreview();
    void slotPausePreview();
    void slotStopPreview();
    // Maximises the current window with this record to the screen, or restores it.
    void slotMaxWinArea(WindowData* data);
    void slotRestoreWinArea(WindowData* data);

    // Inserting materials into the edited window; a null material asks for a new one.
    void slotAddImageFile() override;
    void slotAddImageFile(KVPicture* picture);
    void slotAddVideo() override { slotAddVideo(nullptr); }
    void slotAddVideo(VideoVlc* video);
    void slotAddCamera() override { slotAddCamera(nullptr); }
    void slotAddCamera(VideoVlc* camera);
    void slotAddGif() override { slotAddGif(nullptr); }
    void slotAddGif(GifPlay* gif);
    void slotAddFlashFile() override { slotAddFlashFile(nullptr); }
    void slotAddFlashFile(VideoFlash* flash);
    void slotAddClock() override { slotAddClock(nullptr); }
    void slotAddClock(CClock* clock);
    void slotAddTiming() override { slotAddTiming(nullptr); }
    void slotAddTiming(TimingText* timer);
    void slotAddWeather() override { slotAddWeather(nullptr); }
    void slotAddWeather(WeatherItem* weather);
    void slotAddDesktop() override { slotAddDesktop(nullptr); }
    void slotAddDesktop(DesktopShotcut* capture);
    void slotAddWeb(WebItem* page);
    void slotInsertWeb() { slotAddWeb(nullptr); }
    void slotAddSimpleTextFile() override;
    void slotAddSimpleTextFile(SimpleText* text);
    void slotAddColoredText() override;
    void slotAddColoredText(DynamicText* text);
    void slotAddMultipleLineText(TablePicture* text);
    void slotInsertMultipleLineText() override;
    void slotNewMultiLineText(const QString& path, const QStringList& pages, const QStringList& strips,
                              QRgb colour) override;
    // Office documents and tables.
    void slotInsertDocument() override;
    void slotInsertPPt() override;
    void slotAddTable() override;
    void slotInsertExcel() override;
    void slotEditTableByPath(const QString& path);

signals:
    void changeSaveFlag();
    void signalProgropbarValue(int value);
    void signalTextedit(QString text);
    void signalSetTextedit(QString text, int value);
    void signalDisableResourceMenu(bool disable);
    void signalClickTreeNodeType(ItemType kind);
    // A window moved in its act's order; the window editor shows its new level.
    void signalSorted(ActContent* window);
    void changePlayStatus(PlayStatus status);
    // A material was added while a recording runs: the play bar's record blink starts.
    void changeRecordTwinkle(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    // What a new window of one of the six kinds gets beyond its geometry.
    struct NewWindowKind {
        int type;
        int nameIndex; // into m_kindNames
        int winType;
        bool top;
        bool multimedia;
    };
    // A menu entry: its text, the pane's slot it runs, and whether it needs OpenGL
    // effects. A null text is a separator.
    struct MenuEntry {
        const char* text;
        const char* slot;
        bool needsEffects;
    };
    // A screen's combo entry: its name, cut to three characters from four on, and the number.
    struct ScreenEntry {
        QString name;
        int screenId;
    };

    void translateKindNames();
    // The Movies folder's "KVLEDDataV5" sub-folder (the last of several); empty without one.
    void findFileDialogFolder();
    void probeRenderer(IRendererProbe& probe);
    void makePanels(IRendererProbe& probe);
    void setUpTree();
    void connectMaterialHandOver();
    void connectSignals();
    void fillScreenCombo(const QList<ScreenEntry>* screens);
    static QString screenEntryText(const QString& name, int number);
    void showActWindows(DisplayScreenWidget* view, Act* act);
    void clickAct(int kind, QTreeWidgetItem* node);
    void clickWindow(QTreeWidgetItem* node);
    Material* materialOfRecord(MaterialBase* record) const;
    void remember(QTreeWidgetItem* node);
    void rememberObject(const QVariant& object);

    QMenu* buildMenu(const char* objectName, std::initializer_list<MenuEntry> entries);
    void buildMenus();
    void retranslateMenus();
    void runSlot(const char* slot);
    void makeNodeWindowCurrent(QTreeWidgetItem* node);

    void rebuildSelecting(const std::string& uid);
    void showNewAct(Act* act);
    Act* targetActFor(bool top);
    void addWindow(const NewWindowKind& kind);
    void placeNewWindow(const NewWindowKind& kind, ActContent* window, int n, const QSize& area);
    void removeProgramNode(QTreeWidgetItem* node);
    void removeWindowNode(QTreeWidgetItem* node);
    void showRemainingWindows();
    void moveSelection(bool up);
    void moveAct(const std::string& uid, bool up);
    void moveWindow(const std::string& uid, bool up);

    // Inserting materials: what follows the insertion, by kind.
    struct Finish {
        int playMode; // -1: the window is not asked to play
        bool mark;
        bool twinkle;
    };
    static constexpr Finish kHandedOverFile{-1, false, false};
    static constexpr Finish kTimeFinish{1, true, false};
    static constexpr Finish kLiveFinish{0, true, true};
    ActContent* insertionTarget(int kind);
    ActContent* acceptingWindow(int kind, ActContent* window);
    ActContent* windowFor(int kind);
    ActContent* handedOverWindow(Material* material);
    ActContent* refuseSecondCamera();
    void handOver(Material* material, const Finish& finish);
    void insertMaterial(Material* handed, int kind, const Finish& finish,
                        const std::function<Material*(ActContent&)>& make);
    ActContent* chooseOfficeFile(int kind, const QString& folder, const QString& filter, QString& file);
    void finishInsertion(ActContent* window, Material* material, const Finish& finish);
    void finishTextInsertion(ActContent* window, Material* material);
    void showWindowPanel();
    void markWindow(ActContent* window);
    void twinkle();
    QStringList chooseMediaFiles(int kind);
    Material* makeFileMaterial(int kind, const QString& file, bool fromDialog, ActContent* window);
    void insertChosenFiles(int kind);
    QString askTypedText(bool simple, ActContent* window);
    void addTypedText(ActContent* window, int kind, const QString& text);
    // A handed-over text, or one asked for in the text entry dialog.
    void insertText(int kind, Material* handed);
    void insertDroppedFiles(int kind, const QStringList& files);
    Material* makeDroppedText(ActContent* window, const QString& file);
    void showProgressDialog();
    void closeProgressDialog();
    void waitProcessingEvents(int ms);
    // Office documents and tables.
    QString pageFolderFor(const QString& name);
    // A document's or presentation's pages, made in a new folder named after name, as a material of window.
    void addOfficePages(ActContent* window, int kind, const QString& file, const QString& name);
    void insertTable(int ruleKind);
    void newTableEditor(const ActContent& window);
    void addPagedMaterial(ActContent* window, int kind, const QStringList& pictures, const QString& source);
    void showEditedPages(ActContent* window, Material* pages);

    void saveActAsTemplet(Act* act, bool top);
    bool playFirstOf(const QList<Act*>& acts);
    ActContent* pausedPreviewWindow() const;

    DisplayDeviceManager* m_deviceManager = nullptr;
    Act* m_currentTopAct = nullptr;
    Act* m_currentAct = nullptr;
    ActContent* m_currentTopWindow = nullptr;
    ActContent* m_currentWindow = nullptr;
    Material* m_currentMaterial = nullptr;
    controlEditWidgetForm ui;
    FragmentAttrWidget* m_fragmentPanel = nullptr;
    CommonDlgAttrWidget* m_windowPanel = nullptr;
    QList<ActContent*> m_shownWindows;
    // Act, GlobalAct, FileWindow, GlobalFileWindow, SimpleTextFileWindow,
    // ColoredTextFileWindow, GlobalSimpleTextFileWindow, GlobalColoredTextFileWindow, TempletAct.
    std::array<QString, 9> m_kindNames;
    // The system's video folders, and where the GIF and Flash choosers start.
    QStringList m_videoLocations;
    QString m_fileDialogFolder;
    QProgressBar* m_progressBar = nullptr;
    // A detached copy of the node last clicked: only its uid or object is used.
    std::unique_ptr<QTreeWidgetItem> m_lastClickedNode;
    std::unique_ptr<IOfficePages> m_officeInterface;
    std::unique_ptr<TableFileSteps> m_tableFileSteps;
    std::unique_ptr<TableEdit> m_tableEditor;
    const IClock* m_clock = nullptr;
    int m_progressValue = 0;
    std::unique_ptr<EditorClipboardHost> m_clipboardHost;
    std::unique_ptr<CopyAndPaste> m_copyAndPaste;
    QList<QTreeWidgetItem*> m_selectedItems;
    bool m_openglEffects = true;
    QList<ActContent*> m_siblingWindows;
    // Create, program, top act, element, simple-text window and coloured-text window menus.
    QMenu* m_createMenu = nullptr;
    QMenu* m_actMenu = nullptr;
    QMenu* m_topActMenu = nullptr;
    QMenu* m_elementMenu = nullptr;
    QMenu* m_simpleTextMenu = nullptr;
    QMenu* m_coloredTextMenu = nullptr;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
};

// Shows the main window's current screen view, with highlight switches on its
// window marks, and makes the window its current window.
void showWindowSelection(ActContent* window, bool highlight);

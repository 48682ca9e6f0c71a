#pragma once

#include "QtDialogs.h"
#include "Ui_CommonDlgAttrWidget.h"
#include "records/WindowDataBackGroundEffect.h"

#include <QPoint>
#include <QPointer>
#include <QRgb>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <initializer_list>
#include <array>
#include <vector>

class ActContent;
class AddSimpleAnimationDialog;
class AddSystemAnimationDialog;
class CameraInfoDialog;
class CClock;
class ClockAttributeWindow;
class ClockTimer;
class DesktopShotcut;
class DisplayScreenWidget;
class DynamicText;
class GifPlay;
class IClock;
class IRendererObject;
class IRendererProbe;
class Material;
class KVPicture;
class QComboBox;
class QImage;
class QRect;
class QTableWidget;
class QTableWidgetItem;
class SimpleText;
class StyledTextBox;
class TablePicture;
class TimingSettingWidget;
class TimingText;
class VideoFlash;
class VideoVlc;
class WeatherItem;
class WeatherPanelHost;
class WeatherSettingWidget;
class WebItem;
class lineEditControl;
struct ClockData;
struct MaterialBase;
struct SingleLineTxtData;
struct MediaData;
struct TimingData;
struct WeatherData;
struct WinPrintData;
class ImageWidget;
class VideoOptionDialog;
struct WindowData;

// The window attribute editor: geometry, background, border, material list and
// material settings of the window chosen in the program tree. Construction fills
// the form's lists and pictures once; the effect lists then follow the material kind.
class CommonDlgAttrWidget : public QWidget {
    Q_OBJECT
public:
    // Height of a row of the material and background lists.
    static constexpr int kRowHeight = 20;

    // The renderer probe answers which text effects can be drawn; it must outlive the editor.
    CommonDlgAttrWidget(QWidget* parent, IRendererProbe& probe);
    ~CommonDlgAttrWidget() override;

    // Where warnings go; Qt's message boxes until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    // The time the row click timer runs on; the system's until set. It must outlive the editor.
    void setClock(const IClock& clock);
    // How the current video jumps to a share of its length; tests stand a fake in.
    using VideoSeek = std::function<void(Material* video, float fraction)>;
    void setVideoSeek(VideoSeek seek) { m_videoSeek = std::move(seek); }
    // Makes the desktop region picker for each pick; tests stand a scripted one in.
    using RegionPickerMaker = std::function<std::unique_ptr<ImageWidget>()>;
    void setRegionPickerMaker(RegionPickerMaker maker) { m_makeRegionPicker = std::move(maker); }
    // Names the effect, shade, colour-word and border items again in the current language.
    void retranslateComboBoxes();
    // The background list's button tips in the current language.
    void retranslateBackgroundButtons();
    void retranslateLevels();
    // Loads a window and calls back the pane's setEditedWindow with it.
    void setActContent(ActContent* window);
    // The loaded window; null when none.
    ActContent* actContent() const { return m_actContent; }
    // The record of the loaded window; it outlives actContent() after forgetActContent.
    WindowData* windowData() const { return m_windowData; }
    void clearActContent();
    // Drops the window but keeps its record.
    void forgetActContent();
    WeatherSettingWidget* weatherSettingWidget() const { return m_weatherWidget; }
    // The material the attribute pages edit; the material table's selection sets it.
    MaterialBase* currentMaterial() const { return m_currentMaterial; }
    void setCurrentMaterial(MaterialBase* material) { m_currentMaterial = material; }
    // Adds a last row to the material table for a material of the window.
    void appendMaterialRow(Material* material);

    // Adds a row for a new material of this kind made from text (a path, a device name
    // or a caption) and hands the material to the program tree by the kind's signal.
    // Kinds without a material of their own keep the row only.
    void addMaterial(const QString& text, int kind);
    // Lets the user choose pictures, GIFs, Flash or videos (kind 11, 14, 20 or 21) and
    // adds each accepted file; the others are named in one warning.
    void addMediaFiles(int kind);
    // Shows the attribute page of the material's kind, filled from its record; no slot
    // runs while it is filled. Null does nothing.
    void showMaterialPage(MaterialBase* material);
    // The font colour button shows the colour; a current text takes it, and with
    // apply the change goes to the window.
    void setFontColorButton(QRgb colour, bool apply);
    // The font-effect, gradient and text-effect rows.
    void setTextEffectRowsEnabled(bool enable);
    // Blocks or unblocks the signals of the text and effect controls.
    void blockAttributeSignals(bool block);

    // A multi-line text is accepted only while one is being written.
    void setWritingMultiLineText(bool writing) { m_newMultiLineText = writing; }
    // The rich-text editor of the last multi-line text edited or written; null before the first.
    StyledTextBox* richTextBox() const { return m_richTextBox.get(); }
    // The folder the media file dialogs open in; empty until one was accepted.
    const QString& lastFolder() const { return m_lastFolder; }
    // Pictures, GIFs, videos and Flash; any case.
    static bool isSupportedSuffix(const QString& suffix);
    // 11, 14, 21 or 20 for those suffixes, 0 for any other.
    static int materialKindOfSuffix(const QString& suffix);
    // The lines of a text file joined without separators; empty when it cannot be read.
    static QString readJoinedLines(const QString& path);
    // The picture of a border style: none for 0, "border0.png" to "border6.png" in the
    // media folder for 1 to 7, the media folder alone for any other style.
    static QString borderPicturePath(int style);
    // Editing mode chosen by the loaded window's kind: 0 file window, 1 top file window,
    // 2 simple-text windows, 3 coloured-text windows.
    static constexpr int kSimpleTextMode = 2;
    static constexpr int kColourTextMode = 3;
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
    // The background colour of the current multi-line text, when a row is current.
    void setCurrentItemBackColor(QRgb colour);
    // The page pictures of the current row's text or office pages: the files of each list that exist.
    void setMultiLineTextPages(const QStringList& pages, const QStringList& stripPages);

    // Background tab: the switches and the effect list of a window record; null is ignored.
    void loadBackground(const WindowData* data);
    // Border tab: switches, style, effect, sizes and speed of a window record; null is ignored.
    void loadBorder(const WindowData* data);
    void addBackgroundRow(const WindowDataBackGroundEffect& effect);
    void clearBackgroundTable();
    // Makes a background effect a material of the edited window's background; false
    // when it makes none: no window, a file it cannot play, or a damaged picture (warned).
    bool addBackgroundMaterial(const WindowDataBackGroundEffect& effect);

    // One link from a form control to the slot that handles it.
    struct ControlConnection {
        QObject* sender;
        const char* signal;
        const char* slot;
    };
    // The links from the form's controls to the slots, in the order they are made.
    std::vector<ControlConnection> controlConnections() const;
    // Makes every control link once (again after a disconnect), then the editor's own links.
    void connectControls();
    // Removes the control links, so that filling controls reaches no slot.
    void disconnectControls();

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
    void disableRemoveItemButton(bool disable);

    // Reactions to the form's controls and pages. Those with an empty body do nothing
    // yet; every control is wired to its reaction all the same. Each reaction that
    // writes the window's record raises changeSaveFlag once.
    void slotWindowsColorChange(QPoint);
    void slotTabIndexChanged(int);
    void slotNameChanged(const QString&);
    void slotLeftChanged(int);
    void slotTopChanged(int);
    void slotWidthChanged(int);
    void slotHeightChanged(int);
    void slotTransparentStateChanged(int);
    void slotTransparentyChanged(int);
    void slotMaximizeStateChanged(int);
    void slotLockPosStateChanged(int);
    void slotUp();
    void slotLeft();
    void slotRight();
    void slotMiddleMax();
    void slotDown();
    // A click plays its row 300 ms later unless a double click came first; a double
    // click opens the row's editor without playing.
    void slotHandleSingleClicked();
    void slotTableItemClicked(QTableWidgetItem*);
    void slotMediaItemDoubleClicked(QTableWidgetItem* item);
    // Shows the row's settings and plays its material from the start.
    void slotMediaItemClicked(QTableWidgetItem* item);
    // Enables the row buttons and pages only while a row is selected.
    void slotSelectedItemChanged();
    void slotNewSingleTextItem();
    void slotNewColorTextItem();
    // The typed text of a text window's kind; a file window adds nothing.
    void slotNewMediaItem();
    // File windows only: a new rich-text file in the multi-line text folder, opened in the
    // rich-text editor; the material follows once the editor saved it.
    void slotNewMultiTextItem();
    // File windows only: the media choosers, the pane's office and table insertions,
    // and the materials made from their kind's name.
    void slotNewImageItem();
    void slotNewVideoItem();
    void slotNewFlashItem();
    void slotNewGIFItem();
    void slotNewClockItem();
    void slotNewTimingItem();
    void slotNewWordItem();
    void slotNewTableItem();
    void slotNewPPtItem();
    // One camera per window, chosen among the capture devices present.
    void slotNewCameraItem();
    void slotNewWinPrintItem();
    void slotNewWebItem();
    void slotNewWeatherItem();
    // Edits the current row: the text of a single-line or colourful text, a multi-line
    // text in the rich-text editor, table pages in the table editor.
    void slotEditMediaItem();
    void slotDeleteMediaItem();
    void slotClearMediaItem();
    void slotUpMoveMediaItem();
    void slotDownMoveMediaItem();
    void slotRefreshMediaItem();
    void slotTextFontChanged(int);
    void slotTextFontSizeChanged(int);
    void slotFontBoldChanged();
    void slotFontItalicChanged();
    void slotFontUnderlineChanged();
    void slotFontColorChanged();
    void slotWordHeadTailChanged(int);
    void slotWordSpaceChanged(int);
    void slotWordTopSpaceChanged(int);
    void slotTextSpeedChanged(int);
    void slotTextTimesChanged(int);
    void slotTextRotateChanged(int);
    void slotFontEffectChanged(int);
    void slotFontShadeChanged(int);
    void slotColorWordEffectChanged(int);
    void slotTextEffectChanged(int);
    void slotTextRemainTimeChanged(int);
    void slotApporachEffectChanged(int);
    void slotRemainEffectChanged(int);
    void slotExitEffectChanged(int);
    void slotApporachTimeChanged(int);
    void slotRemainTimeChanged(int);
    void slotExitTimeChanged(int);
    void slotEnableAnimationSetting(int);
    void slotBackSettingChanged();
    void slotNewSimpleAnimation();
    void slotNewAnimationFromSystem();
    void slotNewAnimationFromFile();
    void slotDeleteAnimationItem();
    void slotBackTableItemChanged();
    // Removes the background material at this place of the window's background.
    void slotDeleteBackgroundItem(int index);
    void slotAddOneBackEffect(WindowDataBackGroundEffect);
    void slotEnableBorderSetting(int);
    void slotBorderStyleChanged(int);
    void slotBorderEffectChanged(int);
    void slotBorderLeftChanged(int);
    void slotBorderTopChanged(int);
    void slotBorderSpeedChanged(int);
    void slotVideoMuteChanged(int);
    void slotVideoVolumeChanged(int);
    void slotOpenVideoAdvanceOption();
    void slotUpdateCurrentVideoTime();
    void updateVideoProcess(int);
    void slotWinPrintTimeChanged();
    void slotWinPrintAreaChanged(int);
    void slotWinPrintSettingChanged(int);
    void slotWinScreenShot();
    // The web page's address field: a changed address is kept and its page shown;
    // Go shows the page again even when the address stayed.
    void slotWebAddressEdited();
    void slotGoToWebAddress();
    void slotClockSettingChanged();
    void slotTimingSettingChanged();
    void slotWeatherSettingChanged();
    void slotSorted(ActContent*);
    void slotVideoSliderPressed();
    void slotVideoSliderReleased();
    // While the progress slider is held, the current video jumps to the slider's share of its length.
    void slotVideoSliderMoved();
    // Progress of a playing video: shown when it is the current video and the slider is not held.
    void updateVideoProgress(int playTime, Material* material);
    void slotStartPlayVideo();
    void slotPlayerChanged(int state);

signals:
    void signalChangeDlgBackImagePath(QString path);
    void signalAddVideo(VideoVlc* video);
    void signalAddCamera(VideoVlc* camera);
    void signalAddDesktop(DesktopShotcut* capture);
    void signalAddWeb(WebItem* page);
    void signalAddGif(GifPlay* gif);
    void signalAddSimpleText(SimpleText* text);
    void signalAddColoredText(DynamicText* text);
    void signalAddImage(KVPicture* picture);
    void signalAddFlash(VideoFlash* flash);
    void signalAddClock(CClock* clock);
    void signalAddTiming(TimingText* timer);
    void signalAddWeather(WeatherItem* weather);
    void signalAddMultipleLineText(TablePicture* text);
    void signalAddWord();
    void signalAddExcel();
    void signalAddPPt();
    void signalAddTable();
    void signalRefreshTree();
    void maxSizeWinArea(WindowData* window);
    void restoreSizeWinArea(WindowData* window);
    void changeSaveFlag();
    void editTableByPath(QString path);
    void addNewActContent();
    void signalDisableRemoveItemButton(bool disable);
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

    // The row of a new material; its item of column 1 is not placed yet.
    QTableWidgetItem* insertMaterialRow(const QString& text, int kind);
    // Creates and fills the material of a kind; null for kinds without one.
    Material* createNewMaterial(const QString& text, int kind, QTableWidgetItem* item);
    void emitNewMaterial(Material* material);
    // The pages of the effect kinds and of the capture kinds.
    void showEffectPage(MaterialBase& material);
    void showCapturePage(MaterialBase& material);
    // Shows one page (effects, text, capture, clock, timer or weather) alone in the attribute tab's cell.
    void showOnlyAttributePanel(QWidget* panel);
    void showClockPage(ClockData& clock);
    void showTimingPage(TimingData& timing);
    void showWeatherPage(WeatherData& weather);
    // Single-line and colourful texts; an effect the renderer cannot draw is stored back as 0.
    void showTextPage(SingleLineTxtData& text);
    // Fills a box with the offered numbers and makes the stored one current; 0 when it is not offered.
    static int offerNumbers(QComboBox* box, const QVector<int>& numbers, const QStringList& names, int stored);
    void enableTextControls(const SingleLineTxtData& text);
    // The entry and exit boxes show the stored effects; later matches win.
    void selectEffects(int enter, int leave);
    // Entry 3 joins the texts: no exit, stay or exit speed.
    void applyMoveUpConnect(const MaterialBase& material, bool pageKind);
    void replayAddedMaterial();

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
    // The clock, timer and weather pages share the attribute tab's cell with the text and capture blocks.
    void makeAttributePages();
    // The material whose record is the current material; null when none.
    Material* currentMaterialObject() const;
    // Made once, on the first connectControls.
    void connectEditorSignals();
    void setUpMaterialTable();
    void loadArea();
    void loadLevels();
    void showAreaValues(int left, int top, int width, int height);
    void setMaximizeShown(bool maximized);
    // Makes the edited window the current view's window and marks it there.
    void selectOnCurrentView();
    // Only makes it the current view's window.
    void selectOnView();
    // Runs change with the level list's links to the pane broken.
    void withLevelLinksBroken(const std::function<void()>& change);

    // Typed position and size: kept inside the current screen view.
    struct AreaAxis;
    AreaAxis horizontalAxis() const;
    AreaAxis verticalAxis() const;
    void typeAreaStart(const AreaAxis& axis, int value);
    void typeAreaSize(const AreaAxis& axis, int value);
    // Moves the window to one edge of the current screen, capping its size by the screen.
    void alignWindow(Qt::Alignment edge);
    // The maximise box, the position boxes at 0 when maximised, and the placement
    // buttons (the all-screen one only when asked), all without reaching a slot.
    void showMaximizeState(bool maximized, bool allScreenButtonToo);
    // Asks the pane to fill the screen or restore the window, then shows its area.
    void announceMaximizeState(bool maximized);
    void storeTransparency(int value);

    // Material settings: the current text record, null unless the current material is a text.
    SingleLineTxtData* currentText() const;
    bool currentIsOneOf(std::initializer_list<int> kinds) const;
    // Writes value into the current record's field when its kind is one of kinds, then applies.
    void setMaterialTime(int MaterialBase::*field, int value, std::initializer_list<int> kinds);
    void setTextValue(const std::function<void(SingleLineTxtData&)>& write);
    // Multi-line text and office pages: "MoveUpConnect" leaves no stay and no exit.
    void showConnectedApproach(bool connected, bool withLabels);
    void setCaptureSizeEnabled(bool zoom);
    // Shows the capture area kept inside the desktop and, for a capture, stores it.
    void storeCaptureArea(bool keepInsideDesktop);
    // The address field into the current web page's record and its row; the page is
    // shown again when the address changed or when asked.
    void takeWebAddress(bool showAgain);
    // Writes the shown capture area and zoom into a capture's record.
    void writeShownCaptureArea(WinPrintData& capture) const;
    // One of the text's colour fields: its colour goes to the same place in the text's colour list.
    void pickTextColour(lineEditControl* field);
    // The current video's record; null unless the current material is a video.
    MediaData* currentVideo() const;
    // Runs change on the current video's record and its player (null when none plays it); marks the project changed.
    void changeCurrentVideo(const std::function<void(MediaData&, VideoVlc*)>& change);
    // Copies the options of the video option dialog's working record into the current video.
    void takeVideoOptions();
    // Shows a capture rectangle, its size kept inside the desktop, reaching no slot.
    void showCaptureArea(const QRect& area);

    // Material list: an "Ok" / "Cancel" question; true for "Ok".
    bool confirmListChange(const QString& title, const QString& text);
    // A multi-line text's own rich-text file and page folder; any other path is left alone.
    void removeMultiLineTextFiles(const MaterialBase& record);
    // Takes a listed material out of the window, with its own files; the project counts as changed.
    void removeListedMaterial(Material* material);
    void chooseRowAfterDeletion(int deletedRow);
    // Row choice: the remain field follows the kind and the Attribute tab is shown.
    void showRowKind(int kind);
    void showTab(QWidget* tab);
    // Makes the row's material current, for the pane too when its kind asks, and shows its page.
    void takeRowMaterial(int kind, Material* material);
    // Plays the chosen row as its kind asks; false when the kind asks for no play state.
    bool playChosenRow(int kind, Material* material);
    // A weather row: drawn at the window's size, current for the pane too, its page shown.
    void takeWeatherRow(Material* weather);
    // Makes the selected row's material current and shows its page, when it is not yet.
    void followSelectedRow();
    // A double click's row: the window stops and the row's page shows, nothing plays.
    void chooseRowForEditing(QTableWidgetItem* item);
public:
    // Makes a row's material current and shows its page without playing it.
    void selectMaterialRow(int row);
private:
    // Modes 0 and 1 hold files; the text windows add their own text only.
    bool isFileWindow() const { return m_windowMode <= 1; }
    void addFilesInFileWindow(int kind);
    void addNamedInFileWindow(const QString& name, int kind);
    // Swaps the current row's material with its neighbour (-1 up, 1 down) in the window's list.
    void moveCurrentRow(int step);
    // Copies what "Apply to same item" hands on for the kind; false when it hands on nothing.
    bool copySameKindSettings(const MaterialBase& from, MaterialBase& to) const;
    // The capture block on the attribute tab, in its web-page or desktop-capture form.
    void showCapturePage(int kind);
    // Lists a material the pane has just added to the edited window and makes it current.
    void listAddedMaterial(Material* material);
    // A single-line (12) or colourful (33) text typed into the text editor; nothing when cancelled or empty.
    void addTypedText(int kind);
    void showTransparencyLabel(int value);

    // Background tab.
    static QString backgroundFileFilter();
    std::array<QWidget*, 5> backgroundListControls() const;
    void setBackgroundControlsEnabled(bool on);
    // Colour mode enables the colour field, list mode the list and its buttons.
    void showBackgroundMode(bool colour);
    // Stores colour or list mode and the colour in force from the controls.
    void applyBackSetting();
    // Adds the effect's material, record and row, all three or none.
    bool addBackgroundEffect(const WindowDataBackGroundEffect& effect);

    // Border tab.
    void showBorderSwitches(bool on, int style, int effect);
    void setBorderValue(int WindowData::*field, int value);
    // Plays the current material again after a change of it; no change signal.
    void replayCurrentMaterial();
    // Up, left, full screen, right, down: disabled while the window is maximised.
    std::array<QWidget*, 5> placementButtons() const;
    // Shows the add buttons the editing mode offers.
    void showAddButtons();
    // Label of a stacking level among count windows: "1: TopLevel", "n: BottomLevel" or "n".
    static QString levelLabel(int level, int count);

    // Editing a row. A single-line or colourful text typed again; its file takes it only
    // when it is a regular ".txt" file, not a link.
    void editTypedText(int kind, const QString& source);
    // The window stops and the text's own rich-text file opens in the rich-text editor.
    void editMultiLineText(const QString& path);
    // The rich-text editor on a file, drawing over the window's place on the current
    // screen view; fresh makes a new editor object first. False when none opened.
    bool openRichTextEditor(const QString& path, QRgb background, bool fresh);
    // Whether the current row is the multi-line text kept in the file at path.
    bool currentIsMultiLineText(const QString& path) const;
    void richTextEditorDone(bool saved, const QString& path, const QStringList& pages, const QStringList& strips,
                            quint32 colour);

    // The form; the editor reaches every control through it.
    Ui_CommonDlgAttrWidget ui;
    IRendererProbe& m_probe;
    WindowData* m_windowData = nullptr;
    ActContent* m_actContent = nullptr;
    MaterialBase* m_currentMaterial = nullptr;
    ClockAttributeWindow* m_clockWindow = nullptr;
    TimingSettingWidget* m_timingWidget = nullptr;
    WeatherSettingWidget* m_weatherWidget = nullptr;
    // What the weather page asks of the tree pane, this editor and the main window.
    std::unique_ptr<WeatherPanelHost> m_weatherHost;
    QVector<int> m_fontEffectNumbers;
    QStringList m_fontEffectNames;
    QVector<int> m_gradientNumbers;
    QStringList m_gradientNames;
    QVector<int> m_colorWordNumbers;
    QStringList m_colorWordNames;
    QVector<lineEditControl*> m_colorPickers;
    int m_windowMode = 0;
    // State of the "All Screen" toggle; cleared on every load.
    bool m_allScreenToggle = false;
    // The tab shown last, for the side a page slides in from.
    int m_tabIndex = 0;
    // Folder of the last media file chooser; empty at first.
    QString m_lastFolder;
    bool m_newMultiLineText = false;
    // Folder of the last background file chooser; empty at first.
    QString m_lastFileFolder;
    // Made on first use, kept while the editor lives.
    AddSimpleAnimationDialog* m_simpleAnimationDialog = nullptr;
    AddSystemAnimationDialog* m_systemAnimationDialog = nullptr;
    // Tells a single row click from a double click.
    ClockTimer* m_clickTimer = nullptr;
    // Set by a double click until its editing starts, so that no click timer runs meanwhile.
    bool m_doubleClicked = false;
    bool m_editorSignalsConnected = false;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
    // False when the renderer cannot draw with OpenGL 1.20.
    bool m_glAvailable = true;
    // Material settings.
    bool m_videoSliderPressed = false;
    VideoSeek m_videoSeek;
    // Made on first use, without parent.
    std::unique_ptr<VideoOptionDialog> m_videoOptionDialog;
    RegionPickerMaker m_makeRegionPicker;
    // Set while the main window keeps the remove button off (a weather material loading).
    bool m_removalLocked = false;
    // Made on first use, with the editor as parent.
    CameraInfoDialog* m_cameraDialog = nullptr;
    // The view surface the rich-text editor draws into: kept until the next opening, so
    // that it outlives the editor object's pointer to it (declared before the editor).
    std::shared_ptr<QImage> m_richTextSurface;
    QPointer<DisplayScreenWidget> m_richTextView;
    std::unique_ptr<StyledTextBox> m_richTextBox;
};

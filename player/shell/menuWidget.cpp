/*
 * Builds the menu bar from one static table and carries out the project commands behind it: new,
 * open, save, save as and add templet. The constructor makes the actions; connectMenus then ties
 * each one either to a slot or signal of this class or, by name, to a slot of the hub object. Each
 * action keeps its English source text as data, and lookup, translation and the shared slots all
 * go by that text rather than by the visible one. The host does the actual loading and saving,
 * while m_state records the target file and the saved and untitled marks. Those marks decide
 * whether the user is asked before a project is replaced, so a save updates them only after the
 * host reports success.
 */
#include "menuWidget.h"

#include "EditorIcons.h"
#include "IDialogs.h"
#include "IMenuHost.h"
#include "IRendererProbe.h"
#include "ScreenLayoutFile.h"
#include "SlotByName.h"
#include "StartSettingsFile.h"
#include "SuffixedSaveName.h"
#include "archive/DataFolder.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

// A shared constant because slotEnableMenuByItemType picks out this menu's entries by comparing
// with it.
constexpr char kResourcesMenu[] = "Resources";
// Passed to loadProjectFile to pick the templet path; openPro passes 0 for a whole project.
constexpr int kTempletActKind = 39;
constexpr char kEditorVersion[] = "5.005.005D34";
// Indexed by language in the order of kLanguages: 425 for "English", 320 for
// "Chinese(Simplified)", 340 for "Chinese(Traditional)". A new language needs an entry in both
// arrays and a line in entries().
constexpr std::array<int, 3> kMenuBarWidths = {425, 320, 340};
// The position is the language number sent by signalChangeLanguage, so reordering these changes
// what receivers are told.
constexpr char kLanguages[][24] = {"English", "Chinese(Simplified)", "Chinese(Traditional)"};
// The position is the test number handed to openScreenDisplayTest.
constexpr char kScreenTests[][36] = {"Global Test",  "Gray Level Setting", "Gray Level Increase Progressively",
                                     "Dalm Testing", "Grid Testing",       "Dot Array Testing"};

// Set on the menu bar alone. The menus are its descendants, so the QMenu rules reach them as well.
const char* const kMenuStyle =
    "QMenu {background-color: rgb(147, 212, 218,180); color: rgb(255, 255, 255); border: 1px solid black;margin: 2px}"
    "QMenu::item { padding: 2px 25px 2px 20px;border: 1px solid transparent;}"
    "QMenu::separator { height: 1px;background: rgb(100, 100, 50);}"
    "QMenu::item:selected { background-color: #129AE0;}"
    "QMenu::item:disabled { background-color: rgb(135, 194, 199); color: rgb(172, 168, 153)}"
    "QMenuBar::item:hover{ background-color:  #129AE0; }"
    "QMenuBar::item:selected{ background: #129AE0; }"
    "QMenuBar::item:pressed{ background:  #129AE0; }"
    "QMenuBar::item:disabled { background-color: rgb(135, 194, 199); color: rgb(172, 168, 153)}";

// Opening for reading and writing tells whether the path can be written; a file the
// probe had to create is removed again, so that a later failure leaves nothing behind.
bool canWrite(const QString& path)
{
    // Must be asked before the open below, which creates a missing file and would make the answer
    // true every time.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    // ReadWrite does not truncate, so probing an existing project leaves its contents as they
    // were.
    const bool writable = file.open(QIODevice::ReadWrite);
    file.close();
    if (writable && !existed)
        file.remove();
    return writable;
}

} // namespace

// One line of the menu tree. A null text is a separator; own is a slot or signal of
// the menu, hubSlot the name of a main-window slot.
struct menuWidget::Entry {
    const char* menu;
    // Null puts the entry directly into the top menu.
    const char* submenu;
    const char* text;
    const char* shortcut;
    // True for entries that buildMenus leaves out when the renderer probe finds no OpenGL effects.
    bool openGL;
    // Takes precedence over hubSlot in connectMenus. The type allows only members without
    // parameters; the checked flag of QAction::triggered is dropped.
    void (menuWidget::*own)();
    // A signature in text form, such as "insertAct()". The compiler does not check it, so it has
    // to be changed together with the slot it names.
    const char* hubSlot;
};

const QList<menuWidget::Entry>& menuWidget::entries()
{
    using M = menuWidget;
    // Built on the first call and shared from then on. The order of the lines is the order on
    // screen, and a menu appears where its first entry stands. Texts must be unique across the
    // whole table, not just within a menu, because action() returns the first match.
    static const QList<Entry> list = {
        {"File", nullptr, "New Project", "Ctrl+N", false, &M::newProject, nullptr},
        {"File", nullptr, "Open Project", "Ctrl+O", false, &M::openPro, nullptr},
        {"File", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"File", nullptr, "Save Project", "Ctrl+S", false, &M::slotDefaultSave, nullptr},
        {"File", nullptr, "Save Project as", nullptr, false, &M::saveas, nullptr},
        {"File", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"File", nullptr, "Add Templet File", nullptr, false, &M::open, nullptr},
        {"File", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"File", nullptr, "Backup Current Project", nullptr, false, &M::signalBackupProject, nullptr},
        {"File", nullptr, "Export Current Project to USB", nullptr, false, &M::signalExportProjectToUSB, nullptr},
        {"File", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"File", nullptr, "Exit", nullptr, false, &M::signalPlayerClose, nullptr},
        {"New", nullptr, "Episodes", nullptr, false, nullptr, "insertAct()"},
        {"New", nullptr, "Multimedias Window", nullptr, false, nullptr, "insertWindow()"},
        {"New", nullptr, "SimpleText Window", nullptr, false, nullptr, "insertSimpleTextWindow()"},
        {"New", nullptr, "ColoredText Window", nullptr, true, nullptr, "insertColoredTextWindow()"},
        {"New", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"New", nullptr, "TopEpisodes", nullptr, false, nullptr, "insertTopAct()"},
        {"New", nullptr, "TopMultipleMediaWindow", nullptr, false, nullptr, "insertTopWindow()"},
        {"New", nullptr, "TopSimpleText Window", nullptr, false, nullptr, "insertTopSimpleTextWindow()"},
        {"New", nullptr, "TopColoredText Window", nullptr, true, nullptr, "insertTopColoredTextWindow()"},
        {kResourcesMenu, nullptr, "Single Line Text", nullptr, false, nullptr, "insertSimpleText()"},
        {kResourcesMenu, nullptr, "Dynamic Text", nullptr, true, nullptr, "insertDynamicText()"},
        {kResourcesMenu, nullptr, "Multiple Line Text", nullptr, false, nullptr, "insertMultipleLineText()"},
        {kResourcesMenu, nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {kResourcesMenu, nullptr, "Image File", nullptr, false, nullptr, "insertImage()"},
        {kResourcesMenu, nullptr, "Video File", nullptr, false, nullptr, "insertVideo()"},
        {kResourcesMenu, nullptr, "FLASH File", nullptr, false, nullptr, "insertFlash()"},
        {kResourcesMenu, nullptr, "Gif File", nullptr, false, nullptr, "insertGif()"},
        {kResourcesMenu, nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {kResourcesMenu, nullptr, "Clock", nullptr, true, nullptr, "insertClock()"},
        {kResourcesMenu, nullptr, "Timing", nullptr, false, nullptr, "insertTiming()"},
        {kResourcesMenu, nullptr, "Weather", nullptr, false, nullptr, "insertWeather()"},
        {kResourcesMenu, nullptr, "Camera", nullptr, false, nullptr, "insertCamera()"},
        {kResourcesMenu, nullptr, "Add Window Print", nullptr, false, nullptr, "insertDesktop()"},
        {kResourcesMenu, nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {kResourcesMenu, nullptr, "Document", nullptr, false, nullptr, "insertWord()"},
        {kResourcesMenu, nullptr, "Table", nullptr, false, nullptr, "insertTable()"},
        {kResourcesMenu, nullptr, "PPt", nullptr, false, nullptr, "insertPPt()"},
        {"Control", nullptr, "Running Environment Detection", nullptr, false, nullptr, "startToolsCheck()"},
        {"Control", "Remote Control", "Remote control", nullptr, false, nullptr, "startRemote()"},
        {"Control", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"Control", nullptr, "Adjust Brightness/Power Management", nullptr, false, nullptr, "sendOpenUIToCalibrex2()"},
        {"Control", nullptr, "Timing Command Management", nullptr, false, nullptr, "slotOpenTimingCommandSetting()"},
        {"Control", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"Control", nullptr, "Play FullScreen", nullptr, false, nullptr, "sendOpenUIToCalibrex4()"},
        {"Control", nullptr, "Play PowerPoint...", nullptr, false, nullptr, "insertTempPPt()"},
        {"Control", nullptr, "Play Sport Score", nullptr, false, nullptr, "CreateSportScore()"},
        {"Control", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"Control", nullptr, "Play Log", nullptr, false, nullptr, "slotOpenPlayLogWidget()"},
        {"Settings", nullptr, "Display Settings", nullptr, false, nullptr, "sendOpenUIToCalibrex1()"},
        {"Settings", nullptr, "Soft Settings", nullptr, false, nullptr, "openSoftSettingPanel()"},
        {"Settings", nullptr, "Display Refresh Settings", nullptr, false, nullptr, "slotOpenDisplayRefreshSetting()"},
        {"Settings", nullptr, "Display Background Pix", nullptr, false, nullptr, "changeScreenBackPixmap()"},
        {"Settings", nullptr, "Screen Size", nullptr, false, nullptr, "slotScreenSetting()"},
        {"Settings", nullptr, nullptr, nullptr, false, nullptr, nullptr},
        {"Settings", "Language", kLanguages[0], nullptr, false, &M::slotLanguageChanged, nullptr},
        {"Settings", "Language", kLanguages[1], nullptr, false, &M::slotLanguageChanged, nullptr},
        {"Settings", "Language", kLanguages[2], nullptr, false, &M::slotLanguageChanged, nullptr},
        {"Settings", "From Color", "From Color Default", nullptr, false, &M::slotSkinChanged, nullptr},
        {"Tools", "Screen Test", kScreenTests[0], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Tools", "Screen Test", kScreenTests[1], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Tools", "Screen Test", kScreenTests[2], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Tools", "Screen Test", kScreenTests[3], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Tools", "Screen Test", kScreenTests[4], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Tools", "Screen Test", kScreenTests[5], nullptr, false, &M::slotScreenDisplayTest, nullptr},
        {"Helps", nullptr, "Specification", nullptr, false, nullptr, "slotOpenUsingFile()"},
        {"Helps", nullptr, "About...", nullptr, false, &M::about, nullptr},
    };
    return list;
}

menuWidget::menuWidget(QWidget* parent, IMenuHost& host, dialogs::IDialogs& dialogs, IRendererProbe& probe)
    : QWidget(parent), m_host(host), m_dialogs(&dialogs)
{
    // The order counts: setUpLook and buildMenus use the form's widgets, and buildMenus needs
    // m_openGLEntries to be settled, as the menus are built just once.
    ui.setupUi(this);
    // A renderer that cannot be made reports 0: no OpenGL entries then.
    m_openGLEntries = hasOpenGLEffects(probe);
    setUpLook();
    buildMenus();
}

menuWidget::~menuWidget() = default;

void menuWidget::setUpLook()
{
    setObjectName(QStringLiteral("menuWidget"));
    setAcceptDrops(false);
    // A starting width, in force until setMenuBarWidth is called with a known language.
    ui.widget_menubar->setFixedWidth(270);
    ui.label_title->setStyleSheet(QStringLiteral(
        "background-color: rgba(255, 255, 255,0);height:35px;font-weight: bold;font-size:14px;color:#FFDE00;"));
    ui.pBtn_min->setIcon(EditorIcons::icon(QStringLiteral(":/main_page/images/P7_Icon/min_icon.png")));
    ui.pBtn_min->setIconSize(QSize(24, 24));
    ui.pBtn_min->setStyleSheet(
        QStringLiteral("QPushButton{background-color:  rgba(255, 255, 255,0);}QPushButton:hover{padding-bottom: 2px;}"));
    ui.pBtn_close->setIcon(EditorIcons::icon(QStringLiteral(":/main_page/images/P7_Icon/close_icon.png")));
    ui.pBtn_close->setIconSize(QSize(24, 24));
    ui.pBtn_close->setStyleSheet(
        QStringLiteral("QPushButton{background-color:  rgba(255, 255, 255,0);}QPushButton:hover{padding-bottom: 2px; }"));
    m_logo = QPixmap(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png"));
    // If the logo cannot be loaded, the label keeps what the form gave it. Otherwise the picture
    // is stretched to the label's exact size, whatever its proportions.
    if (!m_logo.isNull())
        ui.label_icon->setPixmap(
            m_logo.scaled(ui.label_icon->width(), ui.label_icon->height(), Qt::IgnoreAspectRatio));
    // Runs after the title's style sheet is set, since the width depends on that font.
    fitTitle();
    connect(ui.pBtn_min, &QPushButton::clicked, this, &menuWidget::signalPlayerMinimize);
    // The same signal that the "Exit" entry of the File menu emits, so both ways out take one
    // path.
    connect(ui.pBtn_close, &QPushButton::clicked, this, &menuWidget::signalPlayerClose);
}

QMenu* menuWidget::menuOf(const Entry& entry)
{
    // A menu is known by its title and the menu bar or menu it was added to.
    const auto findOrAdd = [this](const char* title, QWidget* owner, auto add) -> QMenu* {
        // Comparing the owner as well as the title keeps a submenu apart from a menu of the same
        // name elsewhere. It relies on addMenu making the bar or menu the new menu's parent.
        for (const auto& known : m_menus)
            if (qstrcmp(known.second, title) == 0 && known.first->parent() == owner)
                return known.first;
        QMenu* menu = add();
        // Stores the source title, not a translation, so that retranslateMenus can translate it
        // afresh each time. The menu itself is created untitled.
        m_menus.append({menu, title});
        return menu;
    };
    QMenu* top = findOrAdd(entry.menu, m_menuBar, [this] { return m_menuBar->addMenu(QString()); });
    if (!entry.submenu)
        return top;
    // For the "Language" entries, top is "Settings": the first of them adds the submenu and the
    // other two find it again.
    return findOrAdd(entry.submenu, top, [top] { return top->addMenu(QString()); });
}

void menuWidget::buildMenus()
{
    m_menuBar = new QMenuBar(ui.widget_menubar);
    m_menuBar->setStyleSheet(QLatin1String(kMenuStyle));
    ui.menuLayout->addWidget(m_menuBar, 0, 0);
    for (const Entry& entry : entries()) {
        // Skipped entries get no action at all, so action() returns null for them and the loops
        // over entries() have to allow for that.
        if (entry.openGL && !m_openGLEntries)
            continue;
        QMenu* menu = menuOf(entry);
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString());
        // The untranslated text becomes the action's identity. The visible text is set by
        // retranslateMenus and changes with the language.
        action->setData(QLatin1String(entry.text));
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
        m_actions.append(action);
    }
    retranslateMenus();
}

void menuWidget::retranslateMenus()
{
    // Both loops start from source text, so switching from one language to another never
    // translates a translation.
    for (const auto& menu : m_menus)
        menu.first->setTitle(tr(menu.second));
    for (QAction* action : m_actions)
        action->setText(tr(action->data().toString().toUtf8().constData()));
}

QAction* menuWidget::action(const QString& text) const
{
    // Expects the English source text. Returns null for unknown texts and for OpenGL entries that
    // were left out.
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [&text](QAction* action) { return action->data().toString() == text; });
    return found == m_actions.end() ? nullptr : *found;
}

void menuWidget::connectMenus(QObject* hub)
{
    for (const Entry& entry : entries()) {
        // Separators have no text and omitted entries have no action; both come out null here and
        // are skipped.
        QAction* act = entry.text ? action(QLatin1String(entry.text)) : nullptr;
        if (!act)
            continue;
        if (entry.own) {
            // UniqueConnection refuses a second identical connection, so calling connectMenus
            // again does not make one click run a command twice.
            connect(act, &QAction::triggered, this, entry.own, Qt::UniqueConnection);
            continue;
        }
        // Without a hub, the menu's own entries still work and the hub entries stay unconnected.
        if (hub)
            connectToSlotByName(act, QMetaMethod::fromSignal(&QAction::triggered), hub, entry.hubSlot);
    }
}

bool menuWidget::offerToSave()
{
    // Returns true when the caller may go on to drop the project. Yes (0) gives the result of the
    // save, No (1) gives true, and Cancel or any other answer gives false.
    const int answer = m_dialogs->choice(nullptr, tr("Zerur"), tr("Do you want to save current project ?"),
                                        {tr("Yes"), tr("No"), tr("Cancel")});
    // A project the user wanted saved is not dropped when the save fails.
    if (answer == 0)
        return saveToDefaultTarget();
    return answer == 1;
}

void menuWidget::newProject()
{
    // An untitled project is asked about even when it counts as saved. Returning here comes before
    // any change, so Cancel or a failed save keeps the current project intact.
    if ((!m_state.isSaved() || m_state.isUntitled()) && !offerToSave())
        return;
    m_host.removeAllContent();
    emit buttonsEnable(true);
    // Clearing the target keeps the next save from overwriting the file of the project just
    // closed.
    m_state.setSaveTarget(QString());
    m_state.setUntitled(true);
    m_host.resetScreensForNewProject();
    m_state.setSaved(false);
    emit signalAddNewCommonActWindow();
    emit refreshTree();
    m_host.refreshScreenLists();
    m_host.clearSelectionFrame();
}

void menuWidget::openPro()
{
    const bool wasUntitled = m_state.isUntitled();
    m_state.setUntitled(false);
    if (!m_state.isSaved() && !offerToSave())
        return;
    const QString chosen = m_dialogs->openFileName(nullptr, tr("Open Led Project File"),
                                                  ProjectState::defaultProjectPath(),
                                                  tr("Led Project file (*.kvpro)"));
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    // Size is 0 for an empty file and also for one that does not exist, so neither reaches the
    // loader.
    if (QFileInfo(path).size() == 0)
        return;
    // A file that cannot be read changes nothing: the program on the screens stays,
    // and so does the file it is saved to.
    if (!loadProjectFile(path, 0)) {
        m_state.setUntitled(wasUntitled);
        return;
    }
    // Reached only after a successful load, so later saves go to the file that is now on the
    // screens.
    m_state.setSaveTarget(path);
    m_host.reloadScreens();
    // A project whose first act cannot be played gets a new fragment instead.
    if (!m_host.playFirstAct())
        m_host.addFragmentFromMain();
    // Comes last, so the freshly opened project counts as saved whatever the steps above did to
    // the mark.
    m_state.setSaved(true);
}

void menuWidget::slotDefaultSave()
{
    saveToDefaultTarget();
}

bool menuWidget::saveToDefaultTarget()
{
    // An empty result means that no file is known to save to, and the user then has to choose one.
    // The return value tells offerToSave whether the project really was written.
    const QString target = m_state.fileToSaveWithoutAsking();
    return target.isEmpty() ? saveUnderChosenName() : saveTo(target);
}

bool menuWidget::saveWithoutAsking()
{
    // Never opens the file chooser: with no known target it logs and returns false. A failed write
    // still brings up the warning box in saveTo.
    const QString target = m_state.fileToSaveWithoutAsking();
    if (!target.isEmpty())
        return saveTo(target);
    qWarning() << "Not saved: the program belongs to no project file";
    return false;
}

bool menuWidget::saveTo(const QString& path)
{
    const QString target = QDir::toNativeSeparators(path);
    // The write comes before any change to m_state. When it fails, the old target and the unsaved
    // mark remain, so the user is still asked before the project is dropped.
    if (!m_host.saveProject(target)) {
        m_dialogs->warning(nullptr, tr("warning"), tr("The project could not be saved to %1.").arg(target));
        return false;
    }
    m_state.setSaveTarget(target);
    m_state.setUntitled(false);
    m_state.setSaved(true);
    // Reads the path back from m_state, so it has to follow setSaveTarget.
    m_host.savePathConfig(m_state.projectPath());
    m_host.saveAssistants();
    return true;
}

void menuWidget::saveas()
{
    saveUnderChosenName();
}

bool menuWidget::saveUnderChosenName()
{
    // A project file ends in ".kvpro": the path file names no other as the project to start with.
    const QString chosen =
        dialogs::saveFileNameWithSuffix(*m_dialogs, nullptr, tr("Save The Project"), ProjectState::defaultProjectPath(),
                                        tr("Projects (*.kvpro)"), QStringLiteral(".kvpro"));
    if (chosen.isEmpty())
        return false;
    const QString path = QDir::toNativeSeparators(chosen);
    // Probed before the real save, so that an unwritable place leads to the offer of another path
    // rather than to a failed save.
    if (!canWrite(path)) {
        m_state.setProjectPath(path);
        const QString text = tr("The file or folder: %1; can't be written,\n%2")
                                 .arg(path, tr("Do you want to change a file path ?"));
        // Only Yes (0) calls this method again, with a fresh file chooser. The rounds end with a
        // writable path, with a cancelled chooser or with Cancel here, and the result of the last
        // round is passed back up.
        return m_dialogs->choice(nullptr, tr("hint"), text, {tr("Yes"), tr("Cancel")}) == 0 && saveUnderChosenName();
    }
    // The old file stays until the new one is complete: the program is written
    // beside it and renamed over it.
    if (!m_host.saveProject(path)) {
        m_dialogs->warning(nullptr, tr("warning"), tr("The project could not be saved to %1.").arg(path));
        return false;
    }
    m_state.setSaveTarget(path);
    m_state.setSaved(true);
    m_host.savePathConfig(path);
    // The screen configuration goes into the project's folder: for /home/u/show.kvpro that is
    // /home/u. A bare file name has no separator and names no folder, so this step is left out.
    if (path.contains(QDir::separator()))
        m_host.saveCurrentScreenConfig(QFileInfo(path).absolutePath());
    m_state.setUntitled(false);
    return true;
}

void menuWidget::open()
{
    const QString chosen =
        m_dialogs->openFileName(nullptr, tr("Select Led Program File Please:"), getTempletDirPath(),
                               tr("Led Templet Programs (*.kvtempl)"));
    if (chosen.isEmpty())
        return;
    // The templet kind makes loadProjectFile skip setLastLoadedPath, and no save target is set
    // here: the current project keeps its own file.
    const bool loaded = loadProjectFile(QDir::toNativeSeparators(chosen), kTempletActKind);
    m_state.setSaved(false);
    // The short circuit matters: playFirstTempletAct runs only when the templet was loaded.
    if (loaded && !m_host.playFirstTempletAct())
        m_dialogs->warning(nullptr, tr("warning"), tr("The templet act has not been played normally!"));
}

bool menuWidget::loadProjectFile(const QString& path, int kind)
{
    if (kind == kTempletActKind)
        return m_host.loadTemplet(path);
    // The last loaded path is recorded only after success, so a file that failed to load does not
    // replace it.
    if (!m_host.loadProject(path))
        return false;
    m_state.setLastLoadedPath(path);
    return true;
}

void menuWidget::about()
{
    // One constant serves both the editor and the player line; the third version is asked of the
    // host.
    const QString version = QLatin1String(kEditorVersion);
    const QString text = tr("Orvexa Expert.") + QLatin1Char('\n') + tr("Editor Version: ") + version +
                         QLatin1Char('\n') + tr("Player Version: ") + version + QLatin1Char('\n') +
                         tr("Parameter Software Version: ") + m_host.configuratorVersion();
    m_dialogs->information(this, tr("About Led Software"), text);
}

QString menuWidget::sourceTextOfSender() const
{
    // Valid only while a slot runs because an action was triggered. A direct call gives an empty
    // text, which matches none of the texts the callers compare with, so they do nothing.
    const auto* act = qobject_cast<const QAction*>(sender());
    return act ? act->data().toString() : QString();
}

void menuWidget::slotLanguageChanged()
{
    const QString text = sourceTextOfSender();
    const auto found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                    [&text](const char* language) { return text == QLatin1String(language); });
    if (found == std::end(kLanguages))
        return;
    // The distance from the start of the array is the language number: "Chinese(Traditional)"
    // gives 2, and setMenuBarWidth then sets 340.
    const int language = int(found - std::begin(kLanguages));
    setMenuBarWidth(language);
    emit signalChangeLanguage(language);
    m_state.setSaved(false);
}

void menuWidget::slotSkinChanged()
{
    if (sourceTextOfSender() == QLatin1String("From Color Default"))
        emit signalChangeSkin(0);
}

void menuWidget::slotScreenDisplayTest()
{
    const QString text = sourceTextOfSender();
    const auto found = std::find_if(std::begin(kScreenTests), std::end(kScreenTests),
                                    [&text](const char* test) { return text == QLatin1String(test); });
    // "Grid Testing", for example, opens test 4. A text outside the table opens nothing.
    if (found != std::end(kScreenTests))
        m_host.openScreenDisplayTest(int(found - std::begin(kScreenTests)));
}

void menuWidget::slotEnableMenuByItemType(ItemType kind)
{
    // Three cases: kinds 4 and 5 disable every resource entry, 34 and 36 leave "Single Line Text",
    // and 35 and 37 leave "Dynamic Text". Any other kind enables them all.
    const int node = int(kind);
    const bool isAct = node == 4 || node == 5;
    const bool simpleText = node == 34 || node == 36;
    const bool colouredText = node == 35 || node == 37;
    // Within these six kinds "Clock" is never the one entry left on.
    for (const Entry& entry : entries()) {
        QAction* entryAction =
            entry.text && qstrcmp(entry.menu, kResourcesMenu) == 0 ? action(QLatin1String(entry.text)) : nullptr;
        if (!entryAction)
            continue;
        // Set afresh for each entry, so entries disabled for an earlier selection come back on.
        // "Dynamic Text" is an OpenGL entry: where those are left out, kinds 35 and 37 leave
        // nothing enabled.
        bool enabled = !isAct;
        if (simpleText)
            enabled = qstrcmp(entry.text, "Single Line Text") == 0;
        else if (colouredText)
            enabled = qstrcmp(entry.text, "Dynamic Text") == 0;
        entryAction->setEnabled(enabled);
    }
}

void menuWidget::setMenuBarWidth(int language)
{
    // A number outside the table leaves the width as it is instead of reading past the array.
    if (language >= 0 && language < int(kMenuBarWidths.size()))
        ui.widget_menubar->setFixedWidth(kMenuBarWidths[size_t(language)]);
}

// Both arguments are ignored; they are there to fit the signature a caller expects.
void menuWidget::saveSettingsAndLayout(bool, int)
{
    const QString dataFolder = getDataDirPath();
    // mkpath creates missing parents too, so the data folder exists before the settings are
    // written into it. The folder path is joined without a separator and therefore has to end in
    // one.
    QDir().mkpath(dataFolder + QStringLiteral("Resource"));
    m_host.saveStartSettings(QDir::toNativeSeparators(dataFolder + QLatin1String(StartSettingsFile::kFileName)));
    m_host.saveScreenLayout(ScreenLayoutFile::defaultPath());
}

void menuWidget::fitTitle()
{
    // The form's width holds the product's name; a translation may be longer. A
    // label's size hint is never below its minimum: the form's width first.
    QLabel* title = ui.label_title;
    // Applies the style sheet now. Before polishing, the size hint could still be measured in the
    // default font rather than the bold 14px one.
    title->ensurePolished();
    title->setFixedWidth(menuWidgetForm::kTitleWidth);
    title->setFixedWidth(title->sizeHint().width());
}

void menuWidget::setCloseDisabled(bool disabled)
{
    ui.pBtn_close->setDisabled(disabled);
}

void menuWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Sets the new title text first, because fitTitle measures whatever text the label holds
        // at that moment.
        ui.retranslateUi(this);
        fitTitle();
        retranslateMenus();
    }
    // Passed on for every event type, language changes included, so the base class still does its
    // own part.
    QWidget::changeEvent(event);
}

#include "moc_menuWidget.cpp"

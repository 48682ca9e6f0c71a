/*
 * Builds the checker's window and drives its rounds of checks. Each round in runChecks empties the
 * list, asks CheckProcess one question after another in the GUI thread and adds a row for each
 * answer; a click on a row's button, the ReCheck button or a language record from the player
 * starts another. language_ ties the parts together: it picks the translators, the list's button
 * pictures and the language CheckProcess answers in, so it has to be set before a round begins.
 * Once quitting_ is set, new rounds and row actions return at once.
 */
#include "ToolsListPanel.h"

#include "CButton.h"
#include "CheckKind.h"
#include "CheckProcess.h"
#include "InstalledTranslations.h"
#include "ItemEntry.h"
#include "LocalServer.h"
#include "RecordReader.h"
#include "ToolsListview.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPainter>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTranslator>

namespace {

const QString kServerName = QStringLiteral("ToolsCheckServer");
const QString kFlagFile = QStringLiteral("validate.kvck");
const QString kStartTheme = QStringLiteral(":theme/Theme1/Theme-Dialog.qss");
// The language number indexes this table and the next one, so both need kLanguageCount entries in
// the same order.
const char* const kTranslations[] = {":KitInspector_en.qm", ":KitInspector_zh.qm", ":KitInspector_zh_t.qm"};
// Qt's own texts (the message boxes' buttons); English is their source language.
const char* const kQtTranslations[] = {nullptr, ":/qt_zh_CN.qm", ":/qt_zh_TW.qm"};
constexpr int kLanguageCount = 3;

constexpr int kRecordSize = 4;
constexpr quint8 kLanguageCommand = 0x12;
constexpr quint8 kThemeCommand = 0x13;
// Keeps the low 11 bits of a record's two value bytes, so a value runs from 0 to 2047.
constexpr int kRecordValueMask = 0x7ff;

// Ten of the eleven rows add this step and the Office row adds none, so the bar stands at 50 after
// the last row, and runChecks then sets it to 100.
constexpr int kProgressStep = 5;
constexpr int kRowHeight = 34;
constexpr int kMargin = 20;
const QRect kStartRect(500, 300, 751, 540);

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Every record is 4 bytes, whatever its command.
QHash<quint8, int> recordSizes()
{
    QHash<quint8, int> sizes;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end.
    for (int code = 0; code < 256; ++code)
        sizes.insert(quint8(code), kRecordSize);
    return sizes;
}

} // namespace

ToolsListPanel::ToolsListPanel(CheckProcess& checks, QWidget* parent)
    : QWidget(parent)
    , checks_(checks)
    , language_(languageFromFlagFiles())
    , flagPath_(QDir::fromNativeSeparators(documentsFolder() + QDir::separator() + kFlagFile))
{
    // The order matters from here on: buildUi looks its texts up in the installed translators, and
    // layoutIn measures the picture of a button that buildUi makes.
    installTranslation(language_);
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.png")));
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setWindowModality(Qt::ApplicationModal);
    applyStyleSheet(kStartTheme);
    buildUi();
    layoutIn(kStartRect);
    // The children sit at computed positions without a QLayout or a resize handler, so the
    // window's size is frozen to the one they were placed for.
    setFixedSize(kStartRect.size());
}

// Defined here, where QTranslator is a complete type; the header only declares it, and the
// unique_ptrs in translators_ need the full type to delete it.
ToolsListPanel::~ToolsListPanel() = default;

void ToolsListPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window hidden and shown again stays where the user has moved it.
    if (!placed_) {
        placed_ = true;
        WindowPlacement::moveIntoDesktop(this);
    }
}

int ToolsListPanel::languageFromFlagFiles()
{
    const QDir documents(documentsFolder());
    // Later candidates overwrite earlier ones: with "0.kvjudg" and "2.kvjudg" present the result
    // is 2.
    int language = 1;
    for (int candidate = 0; candidate < kLanguageCount; ++candidate)
        if (documents.exists(QStringLiteral("%1.kvjudg").arg(candidate)))
            language = candidate;
    return language;
}

QStringList ToolsListPanel::translationFiles(int language)
{
    // Guards the table lookups below; a number outside 0 to 2 gives an empty list, which leaves
    // the source texts showing.
    if (language < 0 || language >= kLanguageCount)
        return {};
    QStringList files;
    // QTranslator would fall back from "_zh_t" to "_zh": only a file that exists is named.
    for (const char* file : {kTranslations[language], kQtTranslations[language]}) {
        if (file && QFile::exists(QLatin1String(file)))
            files << QLatin1String(file);
    }
    return files;
}

void ToolsListPanel::installTranslation(int language)
{
    // The old translators go before the new ones are made, so two languages are never installed
    // side by side.
    translators_.clear();
    translators_ = dialogs::installTranslations(translationFiles(language));
}

void ToolsListPanel::retranslate()
{
    // The texts are looked up in the context "QObject"; a plain tr() in this class would search
    // "ToolsListPanel" instead. Needs the widgets of buildUi and the translators of the new
    // language in place.
    setWindowTitle(QObject::tr("Running Environment Detection"));
    flagBox_->setText(QObject::tr("Check automation when program start"));
    recheckButton_->setText(QObject::tr("ReCheck"));
    closeButton_->setText(QObject::tr("Close"));
}

bool ToolsListPanel::listenForPlayer()
{
    // The server is made and connected once, so a second call after a failure only tries to listen
    // again and acceptPlayer is not connected twice.
    if (!server_) {
        server_ = new localsocket::LocalServer(this);
        connect(server_, &QLocalServer::newConnection, this, &ToolsListPanel::acceptPlayer);
    }
    return server_->isListening() || server_->listenOn(kServerName);
}

void ToolsListPanel::acceptPlayer()
{
    // Takes every connection that is waiting, since more than one may have queued up by the time
    // this slot runs. Each socket gets its own reader and deletes itself once the player
    // disconnects.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto* reader = new localsocket::RecordReader(socket, recordSizes());
        connect(reader, &localsocket::RecordReader::recordReceived, this, &ToolsListPanel::socketReadyReadHandler);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

CButton* ToolsListPanel::makeButton()
{
    auto* button = new CButton(this, 0);
    QFont font = button->font();
    font.setPixelSize(14);
    button->setTextFont(font);
    button->setTextColor(Qt::white);
    button->setDisabledTextColor(QColor(96, 96, 100));
    button->setTextAlignment(1);
    return button;
}

void ToolsListPanel::buildUi()
{
    progressBar_ = new QProgressBar(this);
    progressBar_->setRange(0, 100);
    list_ = new ToolsListview(this);
    flagBox_ = new QCheckBox(this);
    recheckButton_ = makeButton();
    closeButton_ = makeButton();
    flagBox_->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator {width: 15px; height: 15px;}QCheckBox{color:white}"
        "QCheckBox::indicator:checked {image: url(:/images/check_in.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/images/check_out.png);}"));
    retranslate();
    // Set before stateChanged is connected, so showing the present state does not run
    // slotFlagChanged and touch the flag file.
    flagBox_->setChecked(QFile::exists(flagPath_));

    connect(closeButton_, &QAbstractButton::clicked, this, &ToolsListPanel::slotClose);
    connect(recheckButton_, &QAbstractButton::clicked, this, &ToolsListPanel::slotRecheck);
    connect(flagBox_, &QCheckBox::stateChanged, this, &ToolsListPanel::slotFlagChanged);
    connect(list_, &AbstractListView::signalItemClicked, this, &ToolsListPanel::slotItemClicked);
}

// Stacks the progress bar, the list and the bottom row by arithmetic on the Close button's
// picture, whose height p sets the space left for the list. In the start size of 751 x 540 the bar
// ends at y 27, the list starts at 33 and is 483 - p high, and the buttons start at 528 - p, which
// leaves 12 pixels below them.
void ToolsListPanel::layoutIn(const QRect& rect)
{
    setGeometry(rect);
    const int w = rect.width();
    const int h = rect.height();
    const QSize picture = closeButton_->normalPicture().size();
    progressBar_->setGeometry(kMargin, 5, w - 2 * kMargin, 23);
    progressBar_->show();
    const QRect bar = progressBar_->geometry();
    list_->setGeometry(bar.left(), bar.bottom() + 6, w - 2 * kMargin, h - bar.height() - picture.height() - 34);
    list_->setItemSize(w, kRowHeight);
    list_->show();
    const QRect listRect = list_->geometry();
    flagBox_->setGeometry(kMargin, listRect.bottom() + 16, listRect.width() / 2 - 100, picture.height());
    flagBox_->show();
    recheckButton_->setGeometry(w - 2 * picture.width() - 25, listRect.bottom() + 13, picture.width(), picture.height());
    recheckButton_->show();
    // Comes after the ReCheck button is placed, because its x position limits the flag box.
    fitFlagBox();
    closeButton_->setGeometry(w - picture.width() - kMargin, listRect.bottom() + 13, picture.width(), picture.height());
    closeButton_->show();
}

void ToolsListPanel::fitFlagBox()
{
    // The layout's width, wider where the language's text needs it, up to the ReCheck button.
    const int layoutWidth = list_->width() / 2 - 100;
    const int room = recheckButton_->x() - kMargin - flagBox_->x();
    // The inner qMax keeps the upper bound from falling below the lower one, which qBound
    // requires. In the start size the list is 711 wide, so layoutWidth is 711 / 2 - 100 = 255.
    flagBox_->resize(qBound(layoutWidth, flagBox_->sizeHint().width(), qMax(layoutWidth, room)), flagBox_->height());
}

void ToolsListPanel::showProgress(int progress)
{
    progress_ = progress;
    progressBar_->setValue(progress_);
}

void ToolsListPanel::addRow(int kind, const char* title, const QString& value, int state)
{
    auto* row = new ItemEntry;
    row->m_kind = kind;
    // The title arrives as an English source text and is translated here at run time; one without
    // a translation shows as it is.
    row->m_title = QObject::tr(title);
    row->m_value = value;
    row->m_state = state;
    list_->addItem(row);
    list_->setFlingEnabled(true);
    list_->show();
    // Paints at once: the checks hold the GUI thread, so a mere update request would wait until
    // the whole round is over.
    list_->repaint();
    if (kind != CheckKind::kOffice)
        showProgress(progress_ + kProgressStep);
}

void ToolsListPanel::runChecks()
{
    if (quitting_)
        return;
    // The rows of the last round go here, so an ItemEntry pointer taken before this call must not
    // be used after it.
    list_->clear();
    showProgress(0);
    progressBar_->show();
    list_->loadButtonPictures(language_);
    // CheckProcess words the memory text by this number, so it has to be set before the first
    // question.
    checks_.m_language = language_;

    // A text row: missing when the check found nothing (blanks alone are nothing).
    const auto addTextRow = [this](int kind, const char* title, const QString& text) {
        // getDisplayCard answers with twelve blanks when it finds nothing; trimming turns them
        // into an empty value and so into a missing row.
        const QString value = text.trimmed();
        addRow(kind, title, value, value.isEmpty() ? ItemEntry::kMissing : ItemEntry::kFine);
    };
    const auto addPresenceRow = [this](int kind, const char* title, bool present, const char* presentText) {
        addRow(kind, title, QObject::tr(present ? presentText : "Not installed"), present ? ItemEntry::kFine : ItemEntry::kMissing);
    };

    addTextRow(0, "Operating system name", checks_.getSystemName());
    addTextRow(1, "CPU", checks_.getCpuName());
    addTextRow(2, "Memory", checks_.getMemoryInfo());
    addTextRow(3, "Display card", checks_.getDisplayCard());
    addTextRow(4, "DirectX version", checks_.getDirectXVersion());
    addPresenceRow(5, "Network device (WinPcap)", checks_.isWinPcapInstalled(), "Installed");

    const bool domainOn = checks_.isDomainFirewallEnabled();
    const bool publicOn = checks_.isPublicFirewallEnabled();
    // One enabled firewall is enough for the attention state, whose action is to switch it off;
    // with both off the row is fine and its action is to switch it on.
    addRow(CheckKind::kFirewall, "Windows fire wall",
           QObject::tr(domainOn ? "Domain network: Enabled  " : "Domain network: Disabled  ")
               + QObject::tr(publicOn ? "Public network: Enabled  " : "Public network: Disabled  "),
           domainOn || publicOn ? ItemEntry::kAttention : ItemEntry::kFine);

    // The second question is asked only when the first answers no.
    addPresenceRow(7, "USB to port device",
                   checks_.isUsbSerialDriverInstalled() || checks_.isUsbSerialDriverListed(), "Has installed");
    addPresenceRow(8, "Visual C++ 32-bit runtime library", checks_.isVcRuntimeInstalled(), "Has installed");

    const bool word = checks_.isOfficeAppInstalled(1);
    const bool excel = checks_.isOfficeAppInstalled(2);
    const bool powerPoint = checks_.isOfficeAppInstalled(3);
    // An incomplete office set gets the attention state rather than the missing one, so its row
    // shows the warning icon but can still start an installation.
    addRow(CheckKind::kOffice, "MS Office",
           QObject::tr(word ? "Word: Installed  " : "Word: Not installed  ")
               + QObject::tr(excel ? "Excel: Installed  " : "Excel: Not installed  ")
               + QObject::tr(powerPoint ? "PowerPoint: Installed  " : "PowerPoint: Not installed  "),
           word && excel && powerPoint ? ItemEntry::kFine : ItemEntry::kAttention);

    const bool dotNet = checks_.isDotNetReady();
    addRow(10, ".NET Framework Version", QObject::tr(dotNet ? "Meet demand" : "Don't meet the requirements"),
           dotNet ? ItemEntry::kFine : ItemEntry::kMissing);

    showProgress(100);
    progressBar_->hide();
}

void ToolsListPanel::slotItemClicked(int index)
{
    if (quitting_)
        return;
    // The cast relies on addRow putting nothing but ItemEntry rows in the list. The press and the
    // release both have to fall on the button, so a drag that starts or ends elsewhere does
    // nothing.
    const auto* row = static_cast<const ItemEntry*>(list_->item(index));
    if (!row || !row->m_buttonRect.contains(list_->m_pressPos) || !row->m_buttonRect.contains(list_->m_releasePos))
        return;
    const int kind = row->m_kind;
    // The row is not read after either call below: while a message box waits, a language record
    // from the player can start a new round that empties the list.
    if (kind == CheckKind::kFirewall)
        checks_.setFirewallEnabled(row->m_state == ItemEntry::kFine);
    else if (row->m_state != ItemEntry::kFine)
        checks_.startInstall(kind);
    else
        return;
    runChecks(); // the row is gone now; none runs when the box ended by a quit
}

void ToolsListPanel::slotFlagChanged(int state)
{
    QFile flag(flagPath_);
    // The file's existence is the whole flag; opening it for writing creates it empty. The tests
    // run in order, so an existing file is left alone and a folder that cannot be made stops the
    // attempt before the open.
    if (state != 0) {
        // A fresh account may have no documents folder yet.
        if (!flag.exists() && QDir().mkpath(QFileInfo(flagPath_).path()) && flag.open(QIODevice::ReadWrite))
            flag.close();
    } else if (flag.exists()) {
        flag.remove();
    }
}

void ToolsListPanel::slotClose()
{
    close();
}

void ToolsListPanel::quit()
{
    // Set before the loops end: slotItemClicked resumes when its message box returns and calls
    // runChecks, which must already see the flag.
    quitting_ = true;
    close();
    // Every event loop of the thread ends, a message box's among them.
    QCoreApplication::exit(0);
}

void ToolsListPanel::slotRecheck()
{
    runChecks();
}

void ToolsListPanel::socketReadyReadHandler(const QByteArray& record)
{
    const auto byte = [&record](int at) { return quint8(record.at(at)); };
    // The value is little-endian in bytes 1 and 2, and byte 3 is not read. For example, 12 02 00
    // 00 in hex selects language 2, and 13 05 00 00 selects theme 5. Records with another command
    // or a language above 2 are ignored.
    const int value = (byte(1) | byte(2) << 8) & kRecordValueMask;
    if (byte(0) == kLanguageCommand && value < kLanguageCount)
        switchLanguage(value);
    else if (byte(0) == kThemeCommand)
        changeTheme(value);
}

void ToolsListPanel::switchLanguage(int language)
{
    // The translators and language_ both change before the texts and rows are made again, since
    // retranslate reads the first and runChecks passes on the second.
    installTranslation(language);
    language_ = language;
    // The player's choice reaches every text of the window, not only the rows.
    retranslate();
    fitFlagBox();
    runChecks();
}

void ToolsListPanel::changeTheme(int theme)
{
    static const char* const kThemes[][2] = {
        {":theme/Theme1/Theme.qss", ":theme/Theme1/Theme-Dialog.qss"},
        {":theme/Theme2/Theme.qss", ":theme/Theme2/Theme-Dialog.qss"},
        {"./theme/Theme3/Theme.qss", "./theme/Theme3/Theme-Dialog.qss"},
        {":theme/Theme4/Theme.qss", ":theme/Theme4/Theme-Dialog.qss"},
        {":theme/Theme5/Theme.qss", ":theme/Theme5/Theme-Dialog.qss"},
    };
    if (theme < 1 || theme > 5)
        return;
    // Themes count from 1 and the table from 0. Each sheet replaces the one before, so the dialog
    // sheet, applied last, is the one that stays when it can be opened. Theme 3 names files
    // outside the resources, which applyStyleSheet turns down, so the window keeps its look.
    for (const char* name : kThemes[theme - 1])
        applyStyleSheet(QString::fromLatin1(name));
}

void ToolsListPanel::applyStyleSheet(const QString& name)
{
    // Only style sheets built into the checker apply; a name it lacks changes nothing.
    if (!name.startsWith(':'))
        return;
    QFile sheet(name);
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void ToolsListPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass does not draw its style sheet's background by itself; this call does. The
    // black laid over it, with alpha 100 of 255, darkens the theme's picture behind the children.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.fillRect(rect(), QColor(0, 0, 0, 100));
}

#include "moc_ToolsListPanel.cpp"

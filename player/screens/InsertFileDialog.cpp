/*
 * Lets the operator collect picture and video files in a table and choose a target screen for
 * them. The constructor builds the widgets, styles the table, sets the captions and then connects
 * the buttons. The add buttons run a file chooser whose results become table rows. The rows
 * themselves are the file list, as no second copy is kept: fileList and the click signal read the
 * paths back from the cells. Insert and stop requests leave as signals, and nothing is played
 * here.
 */
#include "InsertFileDialog.h"

#include "InsertedContentResources.h"
#include "InsertedContentStyle.h"
#include "PopupDialog.h"
#include "ScreenChoice.h"
#include "archive/DataFolder.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace {

// Each icon serves twice: on its add button and in the first cell of the rows that button adds,
// which tells pictures from videos.
constexpr const char* kImageIcon = ":/main_page/images/P7_Icon/image_icon.png";
constexpr const char* kVideoIcon = ":/main_page/images/P7_Icon/video_icon.png";

// The bottom border of the items draws the line between rows, because setUpTable turns the table's
// own grid off.
const char* const kTableStyle = R"(
QTableWidget { background-color: white; color: #3b3b3b; }
QTableWidget::item { background-color: transparent; font: 12px "Century Gothic";
    border: none; border-bottom: 1px solid #b6b6b6; }
QTableWidget::item:hover { background-color: #b3b3b3; }
QTableWidget::item:selected { background-color: #4b91d5; color: white; }
)";

// Only marked for translation here; slotSelectFile looks it up with tr(). The context given must
// stay the class name, or the lookup finds no translation. Many endings stand in both cases for
// file systems where case matters.
const char* const kVideoFilter = QT_TRANSLATE_NOOP("InsertFileDialog",
    "Video Files(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG "
    "*.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv "
    "*.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)");

QSpacerItem* horizontalSpacer(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// The order matters: the resources must be registered before buildForm loads icons from them, and
// setUpTable and retranslate use widgets that buildForm makes.
InsertFileDialog::InsertFileDialog(QWidget* parent) : QDialog(parent)
{
    ensureInsertedContentResources();
    buildForm();
    setUpTable();
    retranslate();
    // Both add buttons share one slot, which tells them apart by sender().
    connect(pBtn_addImage, &QToolButton::clicked, this, &InsertFileDialog::slotSelectFile);
    connect(pBtn_addVideo, &QToolButton::clicked, this, &InsertFileDialog::slotSelectFile);
    connect(pBtn_deleteItem, &QToolButton::clicked, this, &InsertFileDialog::slotDeleteSelectFile);
    // These two clicks are passed on as the dialog's own signals, with no slot between.
    connect(pBtn_insert, &QPushButton::clicked, this, &InsertFileDialog::signalInsertPlayFile);
    connect(pBtn_stop, &QPushButton::clicked, this, &InsertFileDialog::signalStopPlayFile);
    connect(tableWidget, &QTableWidget::itemClicked, this, &InsertFileDialog::slotTableItemClicked);
}

void InsertFileDialog::buildForm()
{
    setObjectName(QStringLiteral("InsertFileDialog"));
    resize(450, 303);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    label_screen = new QLabel(this);
    label_screen->setObjectName(QStringLiteral("label_screen"));
    grid->addWidget(label_screen, 0, 0);
    comboBox_screen = new QComboBox(this);
    comboBox_screen->setObjectName(QStringLiteral("comboBox_screen"));
    comboBox_screen->setMinimumWidth(70);
    grid->addWidget(comboBox_screen, 0, 1);
    for (int column = 2; column <= 4; ++column)
        grid->addItem(horizontalSpacer(), 0, column);

    // The group's layout holds the tool buttons in row 0, pushed right by the wide spacer, and the
    // table below them across all four columns.
    groupBox = new QGroupBox(this);
    QGroupBox* group = groupBox;
    group->setObjectName(QStringLiteral("groupBox"));
    auto* inner = new QGridLayout(group);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setVerticalSpacing(3);
    inner->setContentsMargins(6, 0, 6, 6);
    inner->addItem(horizontalSpacer(384), 0, 0);
    pBtn_addImage = makeToolButton("pBtn_addImage", kImageIcon);
    pBtn_addVideo = makeToolButton("pBtn_addVideo", kVideoIcon);
    pBtn_deleteItem = makeToolButton("pBtn_deleteItem", ":/main_page/images/P7_Icon/delete_icon.png");
    inner->addWidget(pBtn_addImage, 0, 1);
    inner->addWidget(pBtn_addVideo, 0, 2);
    inner->addWidget(pBtn_deleteItem, 0, 3);
    tableWidget = new QTableWidget(group);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    inner->addWidget(tableWidget, 1, 0, 1, 4);
    grid->addWidget(group, 1, 0, 1, 5);

    grid->addItem(horizontalSpacer(), 2, 0, 1, 2);
    grid->addItem(horizontalSpacer(), 2, 2);
    pBtn_insert = new QPushButton(this);
    pBtn_insert->setObjectName(QStringLiteral("pBtn_insert"));
    pBtn_insert->setMaximumWidth(80);
    grid->addWidget(pBtn_insert, 2, 3);
    pBtn_stop = new QPushButton(this);
    pBtn_stop->setObjectName(QStringLiteral("pBtn_stop"));
    pBtn_stop->setMaximumWidth(80);
    grid->addWidget(pBtn_stop, 2, 4);
}

// The button starts as a child of the dialog; adding it to the group's layout makes the group its
// parent, which then deletes it.
QToolButton* InsertFileDialog::makeToolButton(const char* name, const char* icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(20, 20));
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// Holds every visible caption, so it can run again after a language change. The entries of the
// screen box are not renewed here; setScreenList writes them.
void InsertFileDialog::retranslate()
{
    setWindowTitle(tr("Insert File"));
    label_screen->setText(tr("Screen:"));
    // At least 40 wide, as wide as the caption needs.
    label_screen->setMinimumWidth(std::max(40, label_screen->sizeHint().width()));
    groupBox->setTitle(tr("File List"));
    pBtn_addImage->setToolTip(tr("Add Image"));
    pBtn_addVideo->setToolTip(tr("Add Video"));
    pBtn_deleteItem->setToolTip(tr("Delete"));
    pBtn_insert->setText(tr("Insert"));
    pBtn_stop->setText(tr("Stop"));
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still gets
// each event.
void InsertFileDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The columns must exist before the icon column can be given its width; the path column stretches
// over the rest. Cells are read-only and one whole row is selected at a time.
void InsertFileDialog::setUpTable()
{
    tableWidget->setColumnCount(2);
    tableWidget->horizontalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setShowGrid(false);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->setColumnWidth(ColIcon, 20);
    tableWidget->setStyleSheet(QString::fromLatin1(kTableStyle));
}

void InsertFileDialog::setScreenList(const QStringList& screenNumbers)
{
    ScreenChoice::fill(comboBox_screen, screenNumbers, tr("All Screens"));
    for (int row = tableWidget->rowCount() - 1; row >= 0; --row)
        tableWidget->removeRow(row);
}

// The all-screens value is also handed over as the fallback for a box without a choice.
int InsertFileDialog::currentScreenIndex() const
{
    return ScreenChoice::current(comboBox_screen, ScreenChoice::kAllScreens);
}

// Relies on appendFile giving each row a path item; item() would return null for a cell without
// one.
QStringList InsertFileDialog::fileList() const
{
    QStringList files;
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        files << tableWidget->item(row, ColPath)->text();
    return files;
}

// Works only as the slot of the two add buttons: called directly, or from another sender, it
// returns without opening a chooser. An empty result leaves the table and its scroll position
// alone.
void InsertFileDialog::slotSelectFile()
{
    QString filter;
    QString folder;
    QString icon;
    if (sender() == pBtn_addImage) {
        filter = tr("Image Files(*.jpeg *.jpg *.bmp *.png)");
        folder = getPicturesPath();
        icon = QLatin1String(kImageIcon);
    } else if (sender() == pBtn_addVideo) {
        filter = tr(kVideoFilter);
        folder = getMoviesPath();
        icon = QLatin1String(kVideoIcon);
    } else {
        return;
    }
    const QStringList files =
        dialogs_->openFileNames(nullptr, QObject::tr("Select your media file"), folder, filter);
    for (const QString& file : files)
        appendFile(file, icon);
    if (!files.isEmpty())
        tableWidget->scrollToBottom();
}

// Adds one row at the end; with 3 rows present the new one has index 3. A path already listed is
// added again. The cell holds the native form, so on Windows C:/a/b.png is stored and later handed
// out as C:\a\b.png.
void InsertFileDialog::appendFile(const QString& path, const QString& icon)
{
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    tableWidget->setRowHeight(row, kInsertedListRowHeight);
    auto* iconItem = new QTableWidgetItem(QIcon(icon), QString());
    iconItem->setTextAlignment(Qt::AlignCenter);
    tableWidget->setItem(row, ColIcon, iconItem);
    auto* pathItem = new QTableWidgetItem(QDir::toNativeSeparators(path));
    pathItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableWidget->setItem(row, ColPath, pathItem);
}

// Deletes the selected rows after a confirmation; any answer but 1 keeps them. The rows are noted
// before the question opens, in a set that sorts them and drops duplicates.
void InsertFileDialog::slotDeleteSelectFile()
{
    std::set<int> rows;
    for (const QTableWidgetSelectionRange& range : tableWidget->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    PopupDialog question(this);
    question.setTitle(tr("Delete Item"));
    question.setButtonMode(3);
    question.setText(tr("Do you want to delete the selected item?"));
    if (question.exec() != 1)
        return;
    // Silences the table widget's own signals until the function ends. The view still updates, as
    // its model is a separate object.
    const QSignalBlocker blocker(tableWidget);
    // Goes from the highest row down, because each removal moves the rows below it up: removing
    // row 1 before row 3 would turn row 3 into row 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        tableWidget->removeRow(*row);
}

// A click on either cell plays the row's file. The path is taken from the path column, since the
// icon cell's text is empty.
void InsertFileDialog::slotTableItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    emit signalInsertSingleFile(tableWidget->item(item->row(), ColPath)->text());
}

#include "moc_InsertFileDialog.cpp"

/*
 * Builds the editor window, a tool bar over a text control, and passes what happens in it to the
 * box that owns the document. Buttons and combo boxes call the box's formatting and file methods;
 * text, caret and paste signals and a repeating timer call its notification methods. In the other
 * direction the box has the window show the current format, spacing and background. The window
 * also keeps its size and position within the desktop, and its destructor tells the box that it is
 * gone.
 */
#include "StyledTextEditor.h"

#include "EditorStrings.h"
#include "RichTextControl.h"
#include "StyledTextBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// Both number boxes list 8 to 256 in order, so an entry's value is its index plus 8; the default
// indexes below depend on that.
constexpr int kFirstNumber = 8;
constexpr int kLastNumber = 256;
constexpr int kDefaultSizeIndex = 5; // 13 points
constexpr int kDefaultSpacingIndex = 10; // 18 twentieths of a line

} // namespace

StyledTextEditor::StyledTextEditor(StyledTextBox& box, int language, QWidget* parent)
    : QWidget(parent, Qt::Window), box_(box), toolbar_(new QWidget(this)), richEdit_(new RichTextControl(this)),
      timer_(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(EditorStrings::text(EditorStrings::WindowTitle, language));
    buildToolbar(language);

    richEdit_->setObjectName(QStringLiteral("richEdit"));
    // The document stays the box's property: the control edits it in place and does not delete it.
    richEdit_->setDocument(&box.document());
    richEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(richEdit_, &QTextEdit::textChanged, this, [this] { box_.contentChanged(); });
    connect(richEdit_, &QTextEdit::cursorPositionChanged, this,
            [this] { box_.selectionChanged(richEdit_->textCursor().selectionEnd()); });
    connect(richEdit_, &RichTextControl::pasted, this, [this](int start, int end) { box_.pasted(start, end); });

    connect(timer_, &QTimer::timeout, this, [this] { box_.timerTick(); });
    timer_->start(kTimerMs);
}

StyledTextEditor::~StyledTextEditor()
{
    // The control goes first: it shows the box's document and must not report
    // changes to a box that already forgot this window.
    timer_->stop();
    richEdit_->disconnect(this);
    delete richEdit_;
    // Comes last because the box may run the done callback from here. box_ is a reference, so the
    // box has to outlive the window.
    box_.editorDestroyed(this);
}

QTextEdit* StyledTextEditor::richEdit() const
{
    return richEdit_;
}

void StyledTextEditor::buildToolbar(int language)
{
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    // Installed before the first addButton: that method and addNumberBox add to
    // toolbar_->layout(), in the order of the calls.
    auto* row = new QHBoxLayout(toolbar_);
    row->setContentsMargins(4, 2, 4, 2);
    addButton(1022, tr("Open"), EditorStrings::TipOpen, language, [this] { box_.button10_click_func(); });
    addButton(1000, tr("Save"), EditorStrings::TipSave, language, [this] { box_.saveTextAndPictures(); });
    addButton(1001, tr("A"), EditorStrings::TipTextColour, language, [this] { box_.button2_click_func(); });
    addButton(1002, tr("Bg"), EditorStrings::TipBackColour, language, [this] { box_.button3_click_func(); });
    addButton(1004, tr("B"), EditorStrings::TipBold, language, [this] { box_.set_char_format_bold(); });
    addButton(1005, tr("I"), EditorStrings::TipItalic, language, [this] { box_.set_char_format_I(); });
    addButton(1006, tr("U"), EditorStrings::TipUnderline, language, [this] { box_.set_char_format_U(); });

    faces_ = new QComboBox(toolbar_);
    faces_->setObjectName(QStringLiteral("combo1003"));
    faces_->setEditable(true);
    QStringList families = QFontDatabase().families();
    families.sort();
    faces_->addItems(families);
    if (faces_->count() > 0)
        faces_->setCurrentText(defaultFace());
    // activated is emitted for the operator's choices and not for setCurrentText, so showing the
    // format of a selection does not write it back into the text.
    connect(faces_, QOverload<int>::of(&QComboBox::activated), this,
            [this] { box_.set_char_format_font(faces_->currentText()); });
    row->addWidget(faces_);

    sizes_ = addNumberBox(1007, kDefaultSizeIndex);
    connect(sizes_, QOverload<int>::of(&QComboBox::activated), this,
            [this] { box_.set_char_format_size(selectedSize()); });

    addButton(1008, tr("L"), EditorStrings::TipAlignLeft, language, [this] { box_.set_align_mode(1); });
    addButton(1009, tr("C"), EditorStrings::TipAlignCentre, language, [this] { box_.set_align_mode(3); });
    addButton(1010, tr("R"), EditorStrings::TipAlignRight, language, [this] { box_.set_align_mode(2); });

    auto* spacingLabel = new QLabel(EditorStrings::text(EditorStrings::LineSpacingLabel, language), toolbar_);
    spacingLabel->setObjectName(QStringLiteral("label1012"));
    row->addWidget(spacingLabel);
    spacings_ = addNumberBox(1011, kDefaultSpacingIndex);
    connect(spacings_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { box_.set_line_space(index + kFirstNumber); });
    row->addStretch();
}

void StyledTextEditor::addButton(int id, const QString& label, int tip, int language,
                                 const std::function<void()>& action)
{
    auto* button = new QToolButton(toolbar_);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setText(label);
    button->setToolTip(EditorStrings::text(tip, language));
    connect(button, &QToolButton::clicked, this, action);
    toolbar_->layout()->addWidget(button);
}

QComboBox* StyledTextEditor::addNumberBox(int id, int selectedIndex)
{
    auto* numbers = new QComboBox(toolbar_);
    numbers->setObjectName(QStringLiteral("combo%1").arg(id));
    numbers->setEditable(true);
    for (int n = kFirstNumber; n <= kLastNumber; ++n)
        numbers->addItem(QString::number(n));
    numbers->setCurrentIndex(selectedIndex);
    toolbar_->layout()->addWidget(numbers);
    return numbers;
}

QString StyledTextEditor::selectedFace() const
{
    return faces_->currentText();
}

int StyledTextEditor::selectedSize() const
{
    bool ok = false;
    // Reads the text, not the index, because setCurrentText on an editable box changes the text
    // alone. Text that is no number, or is 0 or less, gives kDefaultSize.
    const int points = sizes_->currentText().toInt(&ok);
    return ok && points > 0 ? points : kDefaultSize;
}

void StyledTextEditor::showCharFormat(const QString& face, int points)
{
    faces_->setCurrentText(face);
    sizes_->setCurrentText(QString::number(points));
}

void StyledTextEditor::showLineSpacing(int spacingValue)
{
    spacings_->setCurrentText(QString::number(spacingValue));
}

void StyledTextEditor::showBackColour(quint32 colour)
{
    QPalette palette = richEdit_->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(colour));
    richEdit_->setPalette(palette);
}

// Empty when there is no screen, which resizeWithinDesktop and moveIntoDesktop take as no limit.
QRect StyledTextEditor::desktopArea() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The title bar and borders, which count once the native window exists; open_edit_dlg therefore
// calls winId() before sizing.
QSize StyledTextEditor::frameExtra() const
{
    return frameGeometry().size() - size();
}

void StyledTextEditor::resizeWithinDesktop(QSize size)
{
    // The tool bar's minimum width is applied first and the desktop limit after it, so on a small
    // desktop the limit wins. An available area of 1920 by 1040 and a frame of 16 by 39 allow 1904
    // by 1001.
    size.rwidth() = qMax(size.width(), toolbar_->minimumSizeHint().width());
    const QRect area = desktopArea();
    if (!area.isEmpty())
        size = size.boundedTo(area.size() - frameExtra());
    resize(size);
}

void StyledTextEditor::centreInDesktop()
{
    QRect frame = frameGeometry();
    frame.moveCenter(desktopArea().center());
    move(frame.topLeft());
    moveIntoDesktop();
}

void StyledTextEditor::moveIntoDesktop()
{
    const QRect area = desktopArea();
    if (area.isEmpty())
        return;
    const QRect frame = frameGeometry();
    // right() is left + width - 1, hence the + 1: with an area from 0 to 1919, a frame 1000 wide
    // at 1200 moves to 920. The outer qMax has the last word, so a frame larger than the area
    // keeps its left and top edges visible.
    move(qMax(area.left(), qMin(frame.left(), area.right() - frame.width() + 1)),
         qMax(area.top(), qMin(frame.top(), area.bottom() - frame.height() + 1)));
}

void StyledTextEditor::closeEvent(QCloseEvent* event)
{
    if (box_.closeRequested())
        event->accept();
    else
        event->ignore();
}

// The tool bar and the text control are in no layout of this window, so the box places them after
// each resize.
void StyledTextEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    box_.auto_fit_wm_size();
}

#include "moc_StyledTextEditor.cpp"

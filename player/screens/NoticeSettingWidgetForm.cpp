// The form of the notice window and its fixed set-up.
#include "NoticeSettingWidget.h"

#include "FontSizeChoices.h"
#include "FontStyleStrip.h"
#include "Form.h"
#include "InsertedContentResources.h"
#include "PanelResources.h"
#include "lineEditControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoticeContext = "NoticeSettingWidget";
constexpr int kFormWidth = 628;
constexpr int kFormHeight = 347;
constexpr QRgb kStartColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

QLabel* noticeLabel(QWidget* parent, const char* name, const char* text)
{
    return Form::label(parent, kNoticeContext, text, name);
}

template <typename Button>
Button* noticeButton(QWidget* parent, const char* name, const char* text)
{
    return Form::withText(Form::named<Button>(parent, name), kNoticeContext, text);
}

QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* box = Form::named<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    return box;
}

QToolButton* positionButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = Form::named<QToolButton>(parent, name);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// A label and its control side by side in a grid row.
void addPair(QGridLayout* grid, int row, int column, QWidget* label, QWidget* control)
{
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1);
}

} // namespace

void NoticeSettingWidget::buildForm()
{
    setObjectName(QStringLiteral("NoticeSettingWidget"));
    resize(kFormWidth, kFormHeight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildPlaySetting());
    layout->addWidget(buildTextSetting(), 1);
}

QWidget* NoticeSettingWidget::buildPlaySetting()
{
    groupBox_Area = Form::named<QGroupBox>(this, "groupBox_Area");
    groupBox_Area->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    auto* grid = new QGridLayout(groupBox_Area);
    spinBox_left = Form::named<QSpinBox>(groupBox_Area, "spinBox_left");
    spinBox_width = Form::named<QSpinBox>(groupBox_Area, "spinBox_width");
    spinBox_top = Form::named<QSpinBox>(groupBox_Area, "spinBox_top");
    spinBox_height = Form::named<QSpinBox>(groupBox_Area, "spinBox_height");
    addPair(grid, 0, 0, noticeLabel(groupBox_Area, "label_left", QT_TRANSLATE_NOOP("NoticeSettingWidget", "StartX:")),
            spinBox_left);
    addPair(grid, 1, 0, noticeLabel(groupBox_Area, "label_w", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Width:")),
            spinBox_width);
    addPair(grid, 2, 0, noticeLabel(groupBox_Area, "label_top", QT_TRANSLATE_NOOP("NoticeSettingWidget", "StartY:")),
            spinBox_top);
    addPair(grid, 3, 0, noticeLabel(groupBox_Area, "label_h", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Height:")),
            spinBox_height);

    auto* homeTop = Form::named<QWidget>(groupBox_Area, "widget_homeTop");
    pBtn_up = positionButton(homeTop, "pBtn_up", ":/main_page/images/place_up.png");
    (new QHBoxLayout(homeTop))->addWidget(pBtn_up);
    auto* homeLeft = Form::named<QWidget>(groupBox_Area, "widget_homeLeft");
    pBtn_left = positionButton(homeLeft, "pBtn_left", ":/main_page/images/place_left.png");
    pBtn_down = positionButton(homeLeft, "pBtn_down", ":/main_page/images/place_down.png");
    pBtn_right = positionButton(homeLeft, "pBtn_right", ":/main_page/images/place_right.png");
    auto* homeRow = new QHBoxLayout(homeLeft);
    for (QToolButton* button : {pBtn_left, pBtn_down, pBtn_right})
        homeRow->addWidget(button);
    grid->addWidget(homeTop, 4, 0, 1, 2);
    grid->addWidget(homeLeft, 5, 0, 1, 2);

    comboBox_ledScreen = Form::named<QComboBox>(groupBox_Area, "comboBox_ledScreen");
    addPair(grid, 6, 0, noticeLabel(groupBox_Area, "label", QT_TRANSLATE_NOOP("NoticeSettingWidget", "LED Screen:")),
            comboBox_ledScreen);
    pBtn_playNotice = noticeButton<QPushButton>(groupBox_Area, "pBtn_playNotice",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Play"));
    pBtn_stopNotice = noticeButton<QPushButton>(groupBox_Area, "pBtn_stopNotice",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Stop"));
    grid->addWidget(pBtn_playNotice, 7, 0);
    grid->addWidget(pBtn_stopNotice, 7, 1);
    return groupBox_Area;
}

QWidget* NoticeSettingWidget::buildTextSetting()
{
    groupBox_2 = Form::named<QGroupBox>(this, "groupBox_2");
    auto* column = new QVBoxLayout(groupBox_2);
    column->addWidget(buildTextSource(groupBox_2));
    column->addWidget(buildStyleGrid(groupBox_2));
    return groupBox_2;
}

QWidget* NoticeSettingWidget::buildTextSource(QWidget* parent)
{
    auto* source = new QWidget(parent);
    auto* grid = new QGridLayout(source);
    grid->setContentsMargins(0, 0, 0, 0);
    pBtn_FromFile = noticeButton<QRadioButton>(source, "pBtn_FromFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "From File"));
    edit_filePath = Form::named<QLineEdit>(source, "edit_filePath");
    edit_filePath->setEnabled(false);
    pBtn_openFile = noticeButton<QToolButton>(source, "pBtn_openFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "..."));
    pBtn_editFile = noticeButton<QToolButton>(source, "pBtn_editFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Edit"));
    pBtn_FromInput = noticeButton<QRadioButton>(source, "pBtn_FromInput", QT_TRANSLATE_NOOP("NoticeSettingWidget", "From Input"));
    textEdit = Form::named<QTextEdit>(source, "textEdit");
    textEdit->setAcceptRichText(false);
    textEdit->setMaximumHeight(60);
    grid->addWidget(pBtn_FromFile, 0, 0);
    grid->addWidget(edit_filePath, 0, 1);
    grid->addWidget(pBtn_openFile, 0, 2);
    grid->addWidget(pBtn_editFile, 0, 3);
    grid->addWidget(pBtn_FromInput, 1, 0);
    grid->addWidget(textEdit, 1, 1, 1, 3);
    return source;
}

QWidget* NoticeSettingWidget::buildStyleGrid(QWidget* parent)
{
    auto* style = new QWidget(parent);
    auto* grid = new QGridLayout(style);
    grid->setContentsMargins(0, 0, 0, 0);
    comboBox_font = Form::named<QFontComboBox>(style, "comboBox_font");
    comboBox_font->setEditable(false);
    comboBox_fontsize = Form::named<QComboBox>(style, "comboBox_fontsize");
    addPair(grid, 0, 0, noticeLabel(style, "label_15", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Font:")), comboBox_font);
    addPair(grid, 0, 2, noticeLabel(style, "label_19", QT_TRANSLATE_NOOP("NoticeSettingWidget", "FontSize:")),
            comboBox_fontsize);
    widget_font = new FontStyleStrip(style);
    grid->addWidget(widget_font, 1, 0, 1, 2);
    checkBox_HeadTail = noticeButton<QCheckBox>(style, "checkBox_HeadTail",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Head To Tail"));
    grid->addWidget(checkBox_HeadTail, 1, 2, 1, 2);

    spinBox_wordspace = spinBox(style, "spinBox_wordspace", 0, 99);
    spinBox_wordTopSpace = spinBox(style, "spinBox_wordTopSpace", 0, 128);
    spinBox_wordSpeed = spinBox(style, "spinBox_wordSpeed", 1, 10);
    spinBox_wordTimes = spinBox(style, "spinBox_wordTimes", 1, 100);
    addPair(grid, 2, 0, noticeLabel(style, "label_14", QT_TRANSLATE_NOOP("NoticeSettingWidget", "LetterSpace:")),
            spinBox_wordspace);
    addPair(grid, 2, 2, noticeLabel(style, "label_18", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Top:")),
            spinBox_wordTopSpace);
    addPair(grid, 3, 0, noticeLabel(style, "label_20", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Speed:")),
            spinBox_wordSpeed);
    addPair(grid, 3, 2, noticeLabel(style, "label_wordTimes", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Times:")),
            spinBox_wordTimes);

    comboBox_fontEffect = Form::named<QComboBox>(style, "comboBox_fontEffect");
    comboBox_shade = Form::named<QComboBox>(style, "comboBox_shade");
    addPair(grid, 4, 0,
            noticeLabel(style, "label_font_effect", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Font Effects:")),
            comboBox_fontEffect);
    addPair(grid, 4, 2, noticeLabel(style, "label_shade", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Shade:")),
            comboBox_shade);
    widget_color = Form::named<QWidget>(style, "widget_color");
    auto* colours = new QHBoxLayout(widget_color);
    colours->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "pEdit_color" + QByteArray::number(i + 1);
        auto* edit = Form::named<lineEditControl>(widget_color, name.constData());
        edit->setFixedSize(16, 16);
        edit->setReadOnly(true);
        colours->addWidget(edit);
        m_colorEdits.append(edit);
    }
    colours->addStretch();
    grid->addWidget(widget_color, 5, 2, 1, 2);

    comboBox_txtRotate = Form::named<QComboBox>(style, "comboBox_txtRotate");
    comboBox_textEffect = Form::named<QComboBox>(style, "comboBox_textEffect");
    addPair(grid, 6, 0, noticeLabel(style, "label_txtRotate", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Rotate:")),
            comboBox_txtRotate);
    addPair(grid, 6, 2,
            noticeLabel(style, "label_text_effect", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Text Effects:")),
            comboBox_textEffect);
    txtRemainTime = Form::named<QWidget>(style, "txtRemainTime");
    auto* remain = new QHBoxLayout(txtRemainTime);
    remain->setContentsMargins(0, 0, 0, 0);
    spinBox_textRemainTime = spinBox(txtRemainTime, "spinBox_textRemainTime", 1, 100);
    spinBox_textRemainTime->setSuffix(QStringLiteral("s"));
    remain->addWidget(
        noticeLabel(txtRemainTime, "label_txtTime", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Remain Time:")));
    remain->addWidget(spinBox_textRemainTime);
    grid->addWidget(txtRemainTime, 7, 0, 1, 2);
    label_color_word = noticeLabel(style, "label_color_word", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Color Word:"));
    comboBox_colorWord = Form::named<QComboBox>(style, "comboBox_colorWord");
    addPair(grid, 7, 2, label_color_word, comboBox_colorWord);
    return style;
}

void NoticeSettingWidget::retranslate()
{
    setWindowTitle(tr("Notice Setting"));
    groupBox_Area->setTitle(tr("Play Setting"));
    groupBox_2->setTitle(tr("Text Setting"));
    pBtn_up->setToolTip(tr("Top"));
    pBtn_left->setToolTip(tr("Home left"));
    pBtn_down->setToolTip(tr("Bottom"));
    pBtn_right->setToolTip(tr("Home right"));
    Form::retranslate(this, kNoticeContext);
}

void NoticeSettingWidget::setUp(const PixelForgeLibrary::Exports& renderer)
{
    ensureInsertedContentResources();
    setPlayerWindowIcon(this);
    retranslate();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSize(kFormWidth, kFormHeight);
    spinBox_left->setRange(0, m_screenWidth);
    spinBox_width->setRange(0, m_screenWidth);
    spinBox_top->setRange(0, m_screenHeight);
    spinBox_height->setRange(0, m_screenHeight);
    label_color_word->hide();
    comboBox_colorWord->hide();
    comboBox_fontsize->addItems(fontSizeChoices());
    comboBox_fontsize->setCurrentText(QStringLiteral("15"));
    m_colorWords = NoticeChoiceLists::colorWords(renderer);
    fillChoices(comboBox_colorWord, m_colorWords);
    comboBox_colorWord->view()->setFixedWidth(100);
    fillChoices(comboBox_fontEffect, NoticeChoiceLists::fontEffects());
    comboBox_fontEffect->view()->setFixedWidth(120);
    fillChoices(comboBox_shade, NoticeChoiceLists::shades());
    comboBox_shade->view()->setFixedWidth(100);
    fillChoices(comboBox_textEffect, NoticeChoiceLists::textEffects());
    fillChoices(comboBox_txtRotate, NoticeChoiceLists::rotations());
    for (int i = 0; i < m_colorEdits.size(); ++i) {
        lineEditControl* edit = m_colorEdits[i];
        edit->setColor(kStartColours[i]);
        edit->show();
        connect(edit, &lineEditControl::sigLineEditClicked, this, &NoticeSettingWidget::slotTextColorChange);
    }
    widget_color->hide();
}

void NoticeSettingWidget::fillChoices(QComboBox* box, const NoticeChoices& choices)
{
    box->clear();
    for (const NoticeChoice& choice : choices)
        box->addItem(tr(choice.name.constData()), choice.value);
}

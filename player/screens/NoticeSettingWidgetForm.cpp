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

// Has to equal the context in the QT_TRANSLATE_NOOP calls below; the lookup by context and text
// would otherwise find nothing.
constexpr const char* kNoticeContext = "NoticeSettingWidget";
// One colour for each colour field, in field order. setUp indexes this array by field, so it must
// not be shorter than m_colorEdits.
constexpr QRgb kStartColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

// The object name lets a label be found again later, as buildStyleGrid does for the colour-word
// label.
QLabel* noticeLabel(QWidget* parent, const char* name, const char* text)
{
    return Form::label(parent, kNoticeContext, text, name);
}

// One helper for push buttons, tool buttons, radio buttons and check boxes, so that their texts
// all use the same translation context.
template <typename Button>
Button* noticeButton(QWidget* parent, const char* name, const char* text)
{
    return Form::texted<Button>(parent, kNoticeContext, text, name);
}

// A labelled field at (row, column) of grid, its label to the left.
struct FieldPlace {
    // The grid must already belong to a widget, because labelled takes the parent of its new
    // widgets from it.
    QGridLayout* grid;
    int row;
    int column;
};

// Each call fills two neighbouring cells, so two pairs in one row start at columns 0 and 2. Only
// the field is returned; the label is reachable through its object name. Both are children of the
// grid's widget, which deletes them.
template <typename Field>
Field* labelled(const FieldPlace& place, const char* name, const char* labelName, const char* text)
{
    QWidget* parent = place.grid->parentWidget();
    auto* field = Form::named<Field>(parent, name);
    place.grid->addWidget(noticeLabel(parent, labelName, text), place.row, place.column);
    place.grid->addWidget(field, place.row, place.column + 1);
    return field;
}

// For numbers with fixed limits. The geometry boxes use plain labelled instead, since their limits
// depend on the screen size.
QSpinBox* labelledSpinBox(const FieldPlace& place, const char* name, const char* labelName, const char* text,
                          int minimum, int maximum)
{
    auto* box = labelled<QSpinBox>(place, name, labelName, text);
    box->setRange(minimum, maximum);
    return box;
}

// The button has an icon and no text; its tooltip is set in retranslate, so it follows the
// language.
QToolButton* positionButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = Form::named<QToolButton>(parent, name);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

} // namespace

// Creates the widgets and their layout only. Titles, choices, ranges that depend on the screen and
// start values come from setUp, which needs every widget made here.
void NoticeSettingWidget::buildForm()
{
    setObjectName(QStringLiteral("NoticeSettingWidget"));
    auto* layout = new QHBoxLayout(this);
    // As large as its texts need in the chosen language, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildPlaySetting());
    // The stretch factor gives spare width to the text half rather than to the geometry half.
    layout->addWidget(buildTextSetting(), 1);
}

// Builds the left half: one labelled field per row, then the position buttons, the screen choice
// and Play with Stop. The four geometry boxes keep Qt's default range here until setUp and
// loadGeometry set the screen's limits.
QWidget* NoticeSettingWidget::buildPlaySetting()
{
    groupBox_Area = Form::named<QGroupBox>(this, "groupBox_Area");
    // Set on the group box, the rule reaches every tool button inside it, so the four position
    // buttons appear as bare icons.
    groupBox_Area->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    auto* grid = new QGridLayout(groupBox_Area);
    spinBox_left = labelled<QSpinBox>({grid, 0, 0}, "spinBox_left", "label_left",
                                      QT_TRANSLATE_NOOP("NoticeSettingWidget", "StartX:"));
    spinBox_width = labelled<QSpinBox>({grid, 1, 0}, "spinBox_width", "label_w",
                                       QT_TRANSLATE_NOOP("NoticeSettingWidget", "Width:"));
    spinBox_top = labelled<QSpinBox>({grid, 2, 0}, "spinBox_top", "label_top",
                                     QT_TRANSLATE_NOOP("NoticeSettingWidget", "StartY:"));
    spinBox_height = labelled<QSpinBox>({grid, 3, 0}, "spinBox_height", "label_h",
                                        QT_TRANSLATE_NOOP("NoticeSettingWidget", "Height:"));

    // The "up" button has a row of its own above the other three, like arrow keys. Each row is a
    // widget spanning the label and the field column, so the buttons do not disturb the width of
    // either.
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

    comboBox_ledScreen = labelled<QComboBox>({grid, 6, 0}, "comboBox_ledScreen", "label",
                                             QT_TRANSLATE_NOOP("NoticeSettingWidget", "LED Screen:"));
    pBtn_playNotice = noticeButton<QPushButton>(groupBox_Area, "pBtn_playNotice",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Play"));
    pBtn_stopNotice = noticeButton<QPushButton>(groupBox_Area, "pBtn_stopNotice",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Stop"));
    grid->addWidget(pBtn_playNotice, 7, 0);
    grid->addWidget(pBtn_stopNotice, 7, 1);
    return groupBox_Area;
}

// Stacks the text source above the style settings. They are separate widgets with grids of their
// own, so the columns of one do not affect the other.
QWidget* NoticeSettingWidget::buildTextSetting()
{
    groupBox_2 = Form::named<QGroupBox>(this, "groupBox_2");
    auto* column = new QVBoxLayout(groupBox_2);
    column->addWidget(buildTextSource(groupBox_2));
    column->addWidget(buildStyleGrid(groupBox_2));
    return groupBox_2;
}

// The two radio buttons share one parent, and Qt makes such buttons exclusive: choosing the file
// switches the typed input off and the reverse. Moving one of them to another parent would end
// that.
QWidget* NoticeSettingWidget::buildTextSource(QWidget* parent)
{
    auto* source = new QWidget(parent);
    auto* grid = new QGridLayout(source);
    grid->setContentsMargins(0, 0, 0, 0);
    pBtn_FromFile = noticeButton<QRadioButton>(source, "pBtn_FromFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "From File"));
    edit_filePath = Form::named<QLineEdit>(source, "edit_filePath");
    // The path is shown but cannot be typed; the button beside it opens the choice of a file.
    edit_filePath->setEnabled(false);
    pBtn_openFile = noticeButton<QToolButton>(source, "pBtn_openFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "..."));
    pBtn_editFile = noticeButton<QToolButton>(source, "pBtn_editFile", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Edit"));
    pBtn_FromInput = noticeButton<QRadioButton>(source, "pBtn_FromInput", QT_TRANSLATE_NOOP("NoticeSettingWidget", "From Input"));
    textEdit = Form::named<QTextEdit>(source, "textEdit");
    // Pasted text loses its formatting and arrives as plain characters.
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

// Two label-and-field pairs fit in a row, at columns 0 and 2. Widgets without a label of their
// own, such as the font style strip, span both columns of a pair.
QWidget* NoticeSettingWidget::buildStyleGrid(QWidget* parent)
{
    auto* style = new QWidget(parent);
    auto* grid = new QGridLayout(style);
    grid->setContentsMargins(0, 0, 0, 0);
    comboBox_font = labelled<QFontComboBox>({grid, 0, 0}, "comboBox_font", "label_15",
                                            QT_TRANSLATE_NOOP("NoticeSettingWidget", "Font:"));
    // The user can then only pick a listed family, so the text that slotComboBoxChanged stores is
    // a family's name.
    comboBox_font->setEditable(false);
    // A family's name may be long: the window keeps its size, the list shows it whole.
    comboBox_font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this size policy the box's width follows these 12 characters and not the longest entry.
    comboBox_font->setMinimumContentsLength(12);
    comboBox_fontsize = labelled<QComboBox>({grid, 0, 2}, "comboBox_fontsize", "label_19",
                                            QT_TRANSLATE_NOOP("NoticeSettingWidget", "FontSize:"));
    widget_font = new FontStyleStrip(style);
    grid->addWidget(widget_font, 1, 0, 1, 2);
    checkBox_HeadTail = noticeButton<QCheckBox>(style, "checkBox_HeadTail",
                                                QT_TRANSLATE_NOOP("NoticeSettingWidget", "Head To Tail"));
    grid->addWidget(checkBox_HeadTail, 1, 2, 1, 2);

    // These four ranges are fixed and do not depend on the screen. They also limit what loadStyle
    // can show: a speed of 0 in the record appears as 1.
    spinBox_wordspace = labelledSpinBox({grid, 2, 0}, "spinBox_wordspace", "label_14",
                                        QT_TRANSLATE_NOOP("NoticeSettingWidget", "LetterSpace:"), 0, 99);
    spinBox_wordTopSpace = labelledSpinBox({grid, 2, 2}, "spinBox_wordTopSpace", "label_18",
                                           QT_TRANSLATE_NOOP("NoticeSettingWidget", "Top:"), 0, 128);
    spinBox_wordSpeed = labelledSpinBox({grid, 3, 0}, "spinBox_wordSpeed", "label_20",
                                        QT_TRANSLATE_NOOP("NoticeSettingWidget", "Speed:"), 1, 10);
    spinBox_wordTimes = labelledSpinBox({grid, 3, 2}, "spinBox_wordTimes", "label_wordTimes",
                                        QT_TRANSLATE_NOOP("NoticeSettingWidget", "Times:"), 1, 100);

    comboBox_fontEffect = labelled<QComboBox>({grid, 4, 0}, "comboBox_fontEffect", "label_font_effect",
                                              QT_TRANSLATE_NOOP("NoticeSettingWidget", "Font Effects:"));
    comboBox_shade = labelled<QComboBox>({grid, 4, 2}, "comboBox_shade", "label_shade",
                                         QT_TRANSLATE_NOOP("NoticeSettingWidget", "Shade:"));
    // The colour fields sit in a widget of their own, so followShade can hide or show the whole
    // row at once. Its place is directly under the shade box.
    widget_color = Form::named<QWidget>(style, "widget_color");
    auto* colours = new QHBoxLayout(widget_color);
    colours->setContentsMargins(0, 0, 0, 0);
    // Six is the largest count that shadeColourCount returns. The fields are appended from left to
    // right, so a field's index in m_colorEdits is also the index of its colour in the record's
    // FontColorList.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "pEdit_color" + QByteArray::number(i + 1);
        auto* edit = Form::named<lineEditControl>(widget_color, name.constData());
        edit->setFixedSize(16, 16);
        // A colour is chosen through the dialog that a click opens, not typed.
        edit->setReadOnly(true);
        colours->addWidget(edit);
        m_colorEdits.append(edit);
    }
    colours->addStretch();
    grid->addWidget(widget_color, 5, 2, 1, 2);

    comboBox_txtRotate = labelled<QComboBox>({grid, 6, 0}, "comboBox_txtRotate", "label_txtRotate",
                                             QT_TRANSLATE_NOOP("NoticeSettingWidget", "Rotate:"));
    comboBox_textEffect = labelled<QComboBox>({grid, 6, 2}, "comboBox_textEffect", "label_text_effect",
                                              QT_TRANSLATE_NOOP("NoticeSettingWidget", "Text Effects:"));
    // Label and number share this widget, so that applyTextEffect can enable or disable both with
    // one call.
    txtRemainTime = Form::named<QWidget>(style, "txtRemainTime");
    auto* remain = new QHBoxLayout(txtRemainTime);
    remain->setContentsMargins(0, 0, 0, 0);
    remain->addWidget(
        noticeLabel(txtRemainTime, "label_txtTime", QT_TRANSLATE_NOOP("NoticeSettingWidget", "Remain Time:")));
    spinBox_textRemainTime = Form::named<QSpinBox>(txtRemainTime, "spinBox_textRemainTime");
    // The range is in seconds; the slot multiplies by 1000, so an edit stores from 1000 to 100000
    // milliseconds.
    spinBox_textRemainTime->setRange(1, 100);
    spinBox_textRemainTime->setSuffix(QStringLiteral("s"));
    remain->addWidget(spinBox_textRemainTime);
    grid->addWidget(txtRemainTime, 7, 0, 1, 2);
    comboBox_colorWord = labelled<QComboBox>({grid, 7, 2}, "comboBox_colorWord", "label_color_word",
                                             QT_TRANSLATE_NOOP("NoticeSettingWidget", "Color Word:"));
    // labelled hands back only the box, yet setUp has to hide the label too, so it is fetched by
    // its object name. The label must have been added to the grid before this search.
    label_color_word = style->findChild<QLabel*>(QStringLiteral("label_color_word"));
    return style;
}

// Puts every text in the chosen language, first from setUp and again at each language change.
// Titles and tooltips are set one by one, the form's marked texts through Form::retranslate, and
// the entries of the choice boxes by name. On the first call those boxes are still empty, so
// nameChoices does nothing and fillChoices names the entries later.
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
    // The colour words come from a kept copy because they depend on the renderer, which is asked
    // only once. The other lists are fixed and can be fetched again at any time.
    nameChoices(comboBox_colorWord, m_colorWords);
    nameChoices(comboBox_fontEffect, NoticeChoiceLists::fontEffects());
    nameChoices(comboBox_shade, NoticeChoiceLists::shades());
    nameChoices(comboBox_textEffect, NoticeChoiceLists::textEffects());
    nameChoices(comboBox_txtRotate, NoticeChoiceLists::rotations());
}

// Runs once, after buildForm and before connectSignals, so filling the boxes here reaches none of
// the slots connected there. It also leaves a usable form when no record has been given yet.
void NoticeSettingWidget::setUp(const PixelForgeLibrary::Exports& renderer)
{
    ensureInsertedContentResources();
    setPlayerWindowIcon(this);
    retranslate();
    // Modality and window flags are set before the window is first shown: a modality change does
    // not affect a visible window, and setWindowFlags would hide it.
    setWindowModality(Qt::ApplicationModal);
    // The close button stays, as closing is one way to stop the notice. The buttons to minimize
    // and maximize are taken away.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // These limits hold until a record is loaded; loadGeometry then sets them again from the
    // current screen size.
    spinBox_left->setRange(0, m_screenWidth);
    spinBox_width->setRange(0, m_screenWidth);
    spinBox_top->setRange(0, m_screenHeight);
    spinBox_height->setRange(0, m_screenHeight);
    // The label is a widget of its own, so hiding the box alone would leave it standing.
    label_color_word->hide();
    comboBox_colorWord->hide();
    comboBox_fontsize->addItems(fontSizeChoices());
    // The box is not editable, so this selects the entry "15" and does nothing if the list has
    // none.
    comboBox_fontsize->setCurrentText(QStringLiteral("15"));
    // The list is kept in a member, so that retranslate can name the same entries again in the
    // same order.
    m_colorWords = NoticeChoiceLists::colorWords(renderer);
    fillChoices(comboBox_colorWord, m_colorWords);
    fillChoices(comboBox_fontEffect, NoticeChoiceLists::fontEffects());
    fillChoices(comboBox_shade, NoticeChoiceLists::shades());
    fillChoices(comboBox_textEffect, NoticeChoiceLists::textEffects());
    fillChoices(comboBox_txtRotate, NoticeChoiceLists::rotations());
    // The drop-down lists at least this wide, wider where the names of the language
    // shown need it.
    comboBox_fontEffect->view()->setMinimumWidth(120);
    comboBox_shade->view()->setMinimumWidth(100);
    comboBox_colorWord->view()->setMinimumWidth(100);
    for (int i = 0; i < m_colorEdits.size(); ++i) {
        lineEditControl* edit = m_colorEdits[i];
        // These colours are more than decoration: followShade copies them into the record when a
        // shade needs more colours than the record holds. A first choice of a two-colour shade
        // with an empty list therefore stores red and green.
        edit->setColor(kStartColours[i]);
        edit->show();
        // Made directly and not through connections_, so this connection stays when setNotifyData
        // disconnects and reconnects the rest, and is not made twice.
        connect(edit, &lineEditControl::sigLineEditClicked, this, &NoticeSettingWidget::slotTextColorChange);
    }
    // The fields are marked as shown inside a hidden parent, so they appear once followShade shows
    // the row for a shade with colours.
    widget_color->hide();
}

// May be called again on a filled box, as selectOrReset does at every load. Clearing first
// prevents double entries but also loses the selection, so the caller selects an entry afterwards.
void NoticeSettingWidget::fillChoices(QComboBox* box, const NoticeChoices& choices)
{
    // Wide enough for its longest name in the chosen language.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->clear();
    // The value goes into the item data, where findData and slotComboBoxChanged look for it. The
    // text stays empty until nameChoices fills it, so naming happens in one place.
    for (const NoticeChoice& choice : choices)
        box->addItem(QString(), choice.value);
    nameChoices(box, choices);
}

// Entries and choices are matched by position, so the box must have been filled from the same
// list. The loop stops at the shorter of the two, which makes an empty box harmless. Only the
// texts change: the values and the selection stay, so a language change does not alter what was
// chosen.
void NoticeSettingWidget::nameChoices(QComboBox* box, const NoticeChoices& choices)
{
    for (int index = 0; index < box->count() && index < choices.size(); ++index)
        box->setItemText(index, NoticeChoiceLists::displayName(choices[index]));
}

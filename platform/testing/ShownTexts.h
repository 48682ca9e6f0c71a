#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

// The texts a window can show its user, gathered from it and every child (shown
// or not yet shown): window titles, labels, buttons and their tool tips, group-box
// and tab titles, combo entries, the headers and items of item views, and the
// texts of menus and their actions. Each text comes with the object it is in, for
// the message of a failing test.
struct ShownText {
    QString where;
    QString text;
};

// Chinese characters, and the punctuation and full-width forms of Chinese text.
inline bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF)
            || (code >= 0xFF00 && code <= 0xFFEF))
            return true;
    }
    return false;
}

// A caption in English words ("Scan Board:"): in another language, a text that
// its translation does not cover.
inline bool looksLikeEnglishCaption(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-z]{2}"));
    const QString caption = text.trimmed();
    return caption.endsWith(QLatin1Char(':')) && !hasChinese(caption) && word.match(caption).hasMatch();
}

// A text that is one identifier in the code's manner ("TextDlg", "label_show"):
// an object name shown where a word belongs.
inline bool looksLikeObjectName(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^([A-Za-z]+_[A-Za-z0-9_]+|[A-Z][a-z]+(?:[A-Z][a-z0-9]*)+)$"));
    return identifier.match(text.trimmed()).hasMatch();
}

namespace shown_texts_detail {

inline QString describe(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName();
}

inline void addText(QList<ShownText>& texts, const QObject* object, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.append({describe(object), text});
}

inline void addModel(QList<ShownText>& texts, const QObject* view, const QAbstractItemModel* model,
                     const QModelIndex& parent = QModelIndex())
{
    if (!model)
        return;
    if (!parent.isValid()) {
        for (int column = 0; column < model->columnCount(); ++column)
            addText(texts, view, model->headerData(column, Qt::Horizontal).toString());
    }
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            addText(texts, view, index.data(Qt::DisplayRole).toString());
            addText(texts, view, index.data(Qt::ToolTipRole).toString());
            addModel(texts, view, model, index);
        }
    }
}

inline bool isInFontChoice(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QFontComboBox*>(widget))
            return true;
    }
    return false;
}

inline void addActions(QList<ShownText>& texts, const QWidget* widget)
{
    for (const QAction* action : widget->actions()) {
        addText(texts, action, action->text());
        addText(texts, action, action->toolTip() == action->text() ? QString() : action->toolTip());
    }
}

} // namespace shown_texts_detail

inline QList<ShownText> shownTexts(QWidget* root)
{
    using namespace shown_texts_detail;
    QList<ShownText> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : qAsConst(widgets)) {
        if (isInFontChoice(widget))
            continue; // font families are names, in no language
        if (widget->isWindow())
            addText(texts, widget, widget->windowTitle());
        addText(texts, widget, widget->toolTip());
        addActions(texts, widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, widget, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, widget, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            addText(texts, widget, group->title());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            addText(texts, widget, edit->placeholderText());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                addText(texts, widget, tabs->tabText(tab));
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < combo->count(); ++item)
                addText(texts, widget, combo->itemText(item));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            addModel(texts, widget, view->model());
        }
    }
    return texts;
}

// The shown texts that fail a test (hasChinese, looksLikeObjectName), one per line.
template <typename Test>
QString shownTextsWhere(QWidget* root, Test failing)
{
    QString found;
    for (const ShownText& shown : shownTexts(root)) {
        if (failing(shown.text))
            found += shown.where + QStringLiteral(": ") + shown.text + QLatin1Char('\n');
    }
    return found;
}

namespace shown_texts_detail {

inline QString plainText(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

inline int textWidth(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : plainText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// What a push button needs beside its text and icon: the style's padding, taken where
// its least width for a button with a text does not come in.
// The height of the text's ink, line above line: a control at least as high shows
// it uncut (the font's line height counts leading and room no glyph of it takes).
inline int inkHeight(const QWidget* widget, const QString& text)
{
    const QStringList lines = plainText(text).split(QLatin1Char('\n'));
    int tallest = 0;
    for (const QString& line : lines)
        tallest = std::max(tallest, widget->fontMetrics().tightBoundingRect(line).height());
    return tallest + (lines.size() - 1) * widget->fontMetrics().lineSpacing();
}

inline int pushButtonPadding(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = QStringLiteral("x");
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    constexpr int kWide = 1000;
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, 10), button).width() - kWide;
}

inline int comboPadding(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    constexpr int kWide = 1000;
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(kWide, 10), combo).width() - kWide;
}

inline QString unfit(const QObject* where, const QString& text, QSize shown, QSize needed)
{
    return describe(where) + QStringLiteral(": ") + text
        + QStringLiteral(" (%1 x %2 shown, %3 x %4 needed)\n")
              .arg(shown.width())
              .arg(shown.height())
              .arg(needed.width())
              .arg(needed.height());
}

inline QString unfitTextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            return height > label->height()
                ? unfit(label, label->text(), label->size(), {label->width(), height})
                : QString();
        }
        const QSize needed(label->sizeHint().width(), inkHeight(label, label->text()));
        return label->width() < needed.width() || label->height() < needed.height()
            ? unfit(label, label->text(), label->size(), needed)
            : QString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().trimmed().isEmpty())
            return {};
        if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {}; // its text is a tool tip's, never drawn
        // As wide as the style draws the text, as high as its ink.
        QSize needed(button->sizeHint().width(), inkHeight(button, button->text()));
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            needed.setWidth(textWidth(push, push->text()) + icon + pushButtonPadding(push));
        }
        return button->width() < needed.width() || button->height() < needed.height()
            ? unfit(button, button->text(), button->size(), needed)
            : QString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // The title, and the rows of the layout it holds, each at its least size.
        const QSize needed = group->minimumSizeHint();
        return group->width() < needed.width() || group->height() < needed.height()
            ? unfit(group, group->title(), group->size(), needed)
            : QString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (qobject_cast<QFontComboBox*>(combo))
            return {};
        QString found;
        // The style's own measure of a box for its widest entry comes out up to two
        // pixels below this one, for an entry it shows whole.
        constexpr int kStyleRounding = 2;
        const int room = combo->width() - comboPadding(combo) + kStyleRounding;
        for (int item = 0; item < combo->count(); ++item) {
            const QString text = combo->itemText(item);
            const int icon = combo->itemIcon(item).isNull() ? 0 : combo->iconSize().width() + 4;
            const int width = textWidth(combo, text) + icon;
            if (width > room)
                found += unfit(combo, text, {room, combo->height()}, {width, combo->height()});
        }
        return found;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        QString found;
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            const QRect place = tabs->tabRect(tab);
            const int icon = tabs->tabIcon(tab).isNull() ? 0 : tabs->iconSize().width() + 4;
            const int width = textWidth(tabs, tabs->tabText(tab)) + icon + padding;
            if (place.width() < width || place.right() >= tabs->width())
                found += unfit(tabs, tabs->tabText(tab), place.intersected(tabs->rect()).size(), {width, place.height()});
        }
        return found;
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return {};
        QString found;
        const int padding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.trimmed().isEmpty())
                continue;
            const int width = textWidth(header, text) + padding;
            if (header->sectionSize(section) < width)
                found += unfit(header, text, {header->sectionSize(section), header->height()}, {width, header->height()});
        }
        return found;
    }
    return {};
}

// Qt's line edit sets its text two pixels in from the frame on either side, and
// keeps a pixel for the cursor after it.
constexpr int kTextInset = 2;
constexpr int kCursor = 1;

// The width of the widest text a spin box shows: its least and greatest value with
// its prefix and suffix; a time box's text in its format.
inline int widestValueWidth(const QAbstractSpinBox* box)
{
    QStringList values;
    if (const auto* whole = qobject_cast<const QSpinBox*>(box)) {
        for (int value : {whole->minimum(), whole->maximum()})
            values << whole->prefix() + QString::number(value, whole->displayIntegerBase()) + whole->suffix();
    } else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(box)) {
        for (double value : {real->minimum(), real->maximum()})
            values << real->prefix() + QString::number(value, 'f', real->decimals()) + real->suffix();
    } else {
        values << box->text();
    }
    if (!box->specialValueText().isEmpty())
        values << box->specialValueText();
    int widest = 0;
    for (const QString& value : qAsConst(values))
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(value));
    return widest;
}

// The widest value an entry box takes, with its prefix, suffix or format, as Qt
// measures the box for it; a family's name in a font box; the text of a line one
// types into, or the dozen characters a short entry needs when it is longer.
inline QString unfitValueOf(QWidget* widget)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget)) {
        const auto* field = box->findChild<QLineEdit*>();
        if (!field)
            return {};
        const int room = field->width() - 2 * kTextInset - kCursor;
        const int width = widestValueWidth(box);
        return width > room ? unfit(box, box->text(), {room, box->height()}, {width, box->height()}) : QString();
    }
    if (auto* fonts = qobject_cast<QFontComboBox*>(widget)) {
        constexpr int kStyleRounding = 2;
        const int room = fonts->width() - comboPadding(fonts) + kStyleRounding;
        const int width = textWidth(fonts, fonts->currentText());
        return width > room ? unfit(fonts, fonts->currentText(), {room, fonts->height()}, {width, fonts->height()})
                            : QString();
    }
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit || edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
        || qobject_cast<QComboBox*>(edit->parentWidget()))
        return {};
    constexpr int kShortEntry = 12;
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const int text = std::min(textWidth(edit, edit->text()), kShortEntry * edit->fontMetrics().averageCharWidth());
    const int needed = text + margins.left() + margins.right() + 2 * (frame + kTextInset);
    return edit->width() < needed ? unfit(edit, edit->text(), edit->size(), {needed, edit->height()}) : QString();
}

} // namespace shown_texts_detail

// The values of a shown window's entry boxes that do not show whole: spin boxes and
// time boxes narrower than their widest value, font boxes than the family they show,
// lines one types into than their text. One per line, empty when all fit.
inline QString clippedValuesIn(QWidget* root)
{
    QString found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible())
            found += shown_texts_detail::unfitValueOf(widget);
    }
    return found;
}

// The texts of a shown window that do not show whole: labels and buttons narrower or
// lower than their texts, group boxes smaller than their titles and rows need, combo
// entries wider than their box, tabs cut or beyond their bar and header sections
// narrower than their titles. One per line, empty when all fit.
inline QString clippedTextsIn(QWidget* root)
{
    QString found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : qAsConst(widgets)) {
        if (widget->isVisible() && !shown_texts_detail::isInFontChoice(widget))
            found += shown_texts_detail::unfitTextOf(widget);
    }
    return found;
}

// How a shown window reaches outside its screen's available desktop area; empty
// when it is within it.
inline QString outsideDesktop(QWidget* window)
{
    const QScreen* screen = window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return {};
    return QStringLiteral("%1 at %2,%3 %4 x %5 outside %6,%7 %8 x %9")
        .arg(shown_texts_detail::describe(window))
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

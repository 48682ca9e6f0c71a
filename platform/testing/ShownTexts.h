#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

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

// The labels and buttons of a shown window whose text does not fit in them.
inline QString clippedTextsIn(QWidget* root)
{
    QString found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->wordWrap() || label->text().contains(QLatin1Char('<')) ? QString() : label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        if (widget->width() < widget->sizeHint().width() || widget->height() < widget->minimumSizeHint().height())
            found += shown_texts_detail::describe(widget) + QStringLiteral(": ") + text
                + QStringLiteral(" (%1 x %2 shown, %3 x %4 needed)\n")
                      .arg(widget->width())
                      .arg(widget->height())
                      .arg(widget->sizeHint().width())
                      .arg(widget->minimumSizeHint().height());
    }
    return found;
}

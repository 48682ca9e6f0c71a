#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

#include <algorithm>

// Building a panel's form in code. Labels and buttons given a text by withText keep
// their untranslated text, so the panel can translate all of them again on a
// language change without a list of its own.
namespace Form {

constexpr const char* kSourceProperty = "formSourceText";

// A new child widget with the object name that tests and style sheets find it by.
template <typename Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <typename Widget>
Widget* withText(Widget* widget, const char* context, const char* text)
{
    widget->setProperty(kSourceProperty, QByteArray(text));
    widget->setText(QCoreApplication::translate(context, text));
    return widget;
}

// A new child label, button or check box with its object name and translatable text.
template <typename Widget>
Widget* texted(QWidget* parent, const char* context, const char* text, const char* name)
{
    return withText(named<Widget>(parent, name), context, text);
}

inline QLabel* label(QWidget* parent, const char* context, const char* text, const char* name = "")
{
    return withText(named<QLabel>(parent, name), context, text);
}

// Every label and button under form that withText gave a text, translated anew in context.
inline void retranslate(QWidget* form, const char* context)
{
    auto apply = [context](auto* widget) {
        const QVariant source = widget->property(kSourceProperty);
        if (source.isValid())
            widget->setText(QCoreApplication::translate(context, source.toByteArray().constData()));
    };
    for (QLabel* label : form->findChildren<QLabel*>())
        apply(label);
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        apply(button);
}

// Lays form out anew from its texts' sizes now. Layouts under a hidden window or tab
// keep the sizes of the texts they were first laid out with (another language's).
inline void refit(QWidget* form)
{
    for (QWidget* child : form->findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* layout : form->findChildren<QLayout*>())
        layout->invalidate();
    if (form->layout())
        form->layout()->invalidate();
}

// Short captions ("+1", "-", "...") take no more than their text: the style's
// least width of a text button is made for words.
inline void fitShortCaption(QPushButton* button)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    constexpr int kWide = 1000;
    const int padding =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, 10), button).width() - kWide;
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + padding);
}

constexpr const char* kDesignedMinimumProperty = "formDesignedMinimumWidth";

// The least width of box that shows an entry widest pixels wide, as the style draws it.
inline int boxWidthFor(const QComboBox* box, int widest)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QSize contents(widest, box->fontMetrics().height());
    const int fromContents = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
    // The text is drawn within the edit field, inset a little: the frame and the
    // arrow may take more than the style's measure of the whole box leaves.
    constexpr int kWide = 1000;
    constexpr int kLabelInsets = 8;
    option.rect = QRect(0, 0, kWide, box->height());
    const int field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    return std::max(fromContents, widest + kWide - field + kLabelInsets);
}

// The least width that shows box's longest entry now, as the style draws it.
inline int entriesWidth(const QComboBox* box)
{
    int widest = 0;
    for (int item = 0; item < box->count(); ++item) {
        const int icon = box->itemIcon(item).isNull() ? 0 : box->iconSize().width() + 4;
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(item)) + icon);
    }
    return boxWidthFor(box, widest);
}

// Keeps a font box at least as wide as the family it shows, whichever it comes to
// show; its list shows every family whole anyway.
inline void fitShownFamily(QFontComboBox* box)
{
    const int designed = box->minimumWidth();
    const auto fit = [box, designed] {
        const int family = box->fontMetrics().horizontalAdvance(box->currentText());
        const int needed = std::max(designed, boxWidthFor(box, family));
        box->setMaximumWidth(std::max(box->maximumWidth(), needed));
        box->setMinimumWidth(needed);
    };
    QObject::connect(box, &QComboBox::currentTextChanged, box, fit);
    fit();
}

// Makes every spin box and time box under form at least as wide as its widest value
// with its prefix, suffix or format, as Qt measures it for the font and language
// now; a box the form gave a narrower width gets that much. Call again when a range,
// suffix or language changes.
inline void fitValues(QWidget* form)
{
    for (QAbstractSpinBox* box : form->findChildren<QAbstractSpinBox*>()) {
        const int needed = box->sizeHint().width();
        if (box->maximumWidth() < needed)
            box->setMaximumWidth(needed);
        if (box->minimumWidth() < needed)
            box->setMinimumWidth(needed);
    }
}

// Makes box at least as wide as its longest entry now, and never narrower than its
// form made it: entries that come after it first showed, or in another language,
// would be cut where its width came from the first ones.
inline void fitEntriesOf(QComboBox* box)
{
    // The first fit finds the form's own minimum; later ones find an earlier fit's.
    if (!box->property(kDesignedMinimumProperty).isValid())
        box->setProperty(kDesignedMinimumProperty, box->minimumWidth());
    const int designed = box->property(kDesignedMinimumProperty).toInt();
    box->setMinimumWidth(std::max(designed, entriesWidth(box)));
}

// Makes every list box under form that may grow at least as wide as its
// longest entry now, and never narrower than the form made it. A box keeps the
// least width of the entries it had when first laid out, another language's or
// another material's.
inline void fitEntries(QWidget* form)
{
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
        // Font families are names, and a box given a width of its own keeps it.
        if (qobject_cast<QFontComboBox*>(box) || box->maximumWidth() < QWIDGETSIZE_MAX)
            continue;
        fitEntriesOf(box);
    }
}

} // namespace Form

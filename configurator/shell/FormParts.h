#pragma once

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>
#include <QWidget>

// Building the configurator's forms in code: every control gets the object name
// that style sheets and tests find it by.
namespace FormParts {

template <typename Widget>
Widget* named(QWidget* parent, const QString& name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

inline QPushButton* button(QWidget* parent, const QString& name, int minimumHeight,
                           int maximumWidth = QWIDGETSIZE_MAX)
{
    auto* made = named<QPushButton>(parent, name);
    made->setMinimumHeight(minimumHeight);
    made->setMaximumWidth(maximumWidth);
    return made;
}

// A control at a fixed place in its parent, for forms laid out without layouts.
template <typename Widget>
Widget* placed(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* widget = named<Widget>(parent, name);
    widget->setGeometry(geometry);
    return widget;
}

// A table cell centred both ways.
inline QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// A line edit for a dotted IPv4 address.
inline QLineEdit* addressEdit(QWidget* parent, const QString& name)
{
    auto* edit = named<QLineEdit>(parent, name);
    edit->setInputMask(QStringLiteral("000.000.000.000;"));
    return edit;
}

// An address as typed into such a field, each part without the leading zeros the
// mask invites: "010.052.000.021" is 10.52.0.21, where readers of dotted text
// would take the zeros for octal. Parts that are empty or no number stay as typed.
inline QString addressText(const QString& typed)
{
    QStringList parts = typed.split(QLatin1Char('.'));
    for (QString& part : parts) {
        bool number = false;
        const uint value = part.toUInt(&number, 10);
        if (number)
            part = QString::number(value);
    }
    return parts.join(QLatin1Char('.'));
}

// The address of such a field, read once as addressText says.
inline QString addressText(const QLineEdit* edit)
{
    return addressText(edit->text());
}

// The style sheet a file or resource holds; empty when it cannot be read.
inline QString styleSheetFrom(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace FormParts

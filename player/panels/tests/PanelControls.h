#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

// The panel's control of that object name (null when there is none).
template <typename Widget>
Widget* control(const QWidget* panel, const char* name)
{
    return panel->findChild<Widget*>(QLatin1String(name));
}

// What the user's choice of an item does: the item becomes current, then activated.
inline void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// True when the button shows the icon of that resource.
inline bool showsIcon(const QAbstractButton* button, const char* resource)
{
    return iconImage(button->icon()) == iconImage(QIcon(QLatin1String(resource)));
}

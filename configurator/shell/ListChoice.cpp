/*
 * Remembers two indexes of a combo box, the one shown and the one before it, so that the last
 * change can be undone.
 */
#include "ListChoice.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

ListChoice::ListChoice(QComboBox* list)
    : SettledGesture(list)
    , m_list(list)
    , m_shown(list->currentIndex())
    , m_before(m_shown)
{
    list->installEventFilter(this);
    connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ListChoice::indexChanged);
}

bool ListChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            m_shown = m_list->currentIndex();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ListChoice::indexChanged(int index)
{
    m_before = m_shown;
    m_shown = index;
    emit settled(index);
}

void ListChoice::goBack()
{
    // Without the blocker, putting the old item back would run indexChanged and report the undo as
    // a new settled choice.
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentIndex(m_before);
    m_shown = m_before;
}

#pragma once

#include "PopupDialog.h"
#include "PowerTaskEntry.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <cstring>

// A task on the given channels (0-based), every day from 08:00:00 to 20:00:00.
inline PowerTaskEntry powerTaskOn(std::initializer_list<int> channels, uchar number = 0)
{
    PowerTaskEntry task{};
    task.taskNo = number;
    std::memset(task.channels, PowerTaskEntry::kNoChannel, sizeof task.channels);
    for (int channel : channels)
        task.channels[task.channelCount++] = uchar(channel);
    task.mode = PowerTaskEntry::EveryDay;
    task.startHour = 8;
    task.endHour = 20;
    return task;
}

inline QByteArray powerTaskBytes(const PowerTaskEntry& task)
{
    return QByteArray(reinterpret_cast<const char*>(&task), int(sizeof task));
}

// The texts of one column, top to bottom.
inline QStringList columnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// What a PopupDialog showed.
struct PopupSeen {
    QString title;
    QString content;
    bool okShown = false;
    bool cancelShown = false;
};

// While it lives, answers every PopupDialog that runs modally with OK or Cancel,
// as the operator would, and keeps what each showed.
class PopupAnswerer {
public:
    explicit PopupAnswerer(bool ok)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, ok] {
            auto* popup = qobject_cast<PopupDialog*>(QApplication::activeModalWidget());
            if (!popup || !popup->isVisible())
                return;
            seen << PopupSeen{popup->windowTitle(), popup->content(), popup->okButton()->isVisible(),
                              popup->cancelButton()->isVisible()};
            (ok ? popup->okButton() : popup->cancelButton())->click();
        });
        m_poll.start(1);
    }

    QList<PopupSeen> seen;

private:
    QTimer m_poll;
};

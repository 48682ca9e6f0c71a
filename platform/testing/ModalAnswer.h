#pragma once

#include "WaitUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs answer on the next modal dialog of type Dialog that shows up, from inside
// its own event loop, as a user would. Nested dialogs each get their own call made
// before the one that opens them; a poll that sees no such dialog for patienceMs gives up.
// For widget tests; the caller links Qt5::Widgets.
template <typename Dialog = QWidget>
void answerNextModal(std::function<void(Dialog*)> answer, qint64 patienceMs = hangDeadlineMs())
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer, patienceMs] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        const bool givingUp = !dialog && waited->elapsed() > patienceMs;
        if (!dialog && !givingUp)
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (dialog)
            answer(dialog);
    });
    poll->start(1);
}

// The same for whatever modal window shows up first.
inline void answerNextDialog(std::function<void(QWidget*)> answer, qint64 patienceMs = hangDeadlineMs())
{
    answerNextModal<QWidget>(std::move(answer), patienceMs);
}

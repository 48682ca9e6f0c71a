#pragma once

#include "WaitUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs answer on the next modal dialog of type Dialog that shows up, from inside
// its own event loop, as a user would. Nested dialogs each get their own call made
// before the one that opens them; a poll that sees no such dialog for patienceMs gives up.
// Returns the poll: deleting it withdraws an answer no dialog took, so that it does not
// answer a later test's dialog. For widget tests; the caller links Qt5::Widgets.
template <typename Dialog = QWidget>
QPointer<QTimer> answerNextModal(std::function<void(Dialog*)> answer, qint64 patienceMs = hangDeadlineMs())
{
    auto* poll = new QTimer;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer, patienceMs] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        const bool givingUp = !dialog && waited.elapsed() > patienceMs;
        if (!dialog && !givingUp)
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog)
            answer(dialog);
    });
    poll->start(1);
    return poll;
}

// The same for whatever modal window shows up first.
inline QPointer<QTimer> answerNextDialog(std::function<void(QWidget*)> answer, qint64 patienceMs = hangDeadlineMs())
{
    return answerNextModal<QWidget>(std::move(answer), patienceMs);
}

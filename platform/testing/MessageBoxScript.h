#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QVector>

// Answers every message box that shows up while it lives, from inside the box's
// own event loop, as a user would: with the button whose text is next in
// answers, else with the box's first button. Records what each box showed.
// For widget tests; the caller links Qt5::Widgets.
class MessageBoxScript : public QObject {
public:
    struct Shown {
        QString title;
        QString text;
        QStringList buttons;
        QMessageBox::Icon icon;
        Qt::WindowModality modality;
        QWidget* parent;
    };

    MessageBoxScript()
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxScript::answerOpenBox);
        m_poll.start(1);
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Shown& box : shown)
            out << box.text;
        return out;
    }

    QVector<Shown> shown;
    QQueue<QString> answers;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        QStringList buttons;
        QAbstractButton* chosen = box->buttons().first();
        const QString wanted = answers.isEmpty() ? QString() : answers.dequeue();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (button->text() == wanted)
                chosen = button;
        }
        shown.append({box->windowTitle(), box->text(), buttons, box->icon(), box->windowModality(),
                      box->parentWidget()});
        chosen->click();
    }

    QTimer m_poll;
};

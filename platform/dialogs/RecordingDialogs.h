#pragma once

#include "IDialogs.h"

#include <QQueue>
#include <QVector>

#include <functional>

namespace dialogs {

// The test double: records every dialog it is asked to show and answers from
// queues the test fills (no answer left: no / cancel). Shows nothing, so tests
// never wait on a modal dialog.
class RecordingDialogs : public IDialogs {
public:
    enum class Kind { Information, Warning, Question, Choice, OpenFile, OpenFiles, SaveFile, Folder, Color, Font };

    struct Shown {
        Kind kind;
        QString title; // caption for the choosers
        QString text;  // start folder for the file and folder choosers, the initial colour's #AARRGGBB for the colour one,
                       // the initial font's QFont::toString() for the font one
        QString filter;
        QStringList buttons; // of a choice
        int defaultButton = 0; // of a choice
        Icon icon = Icon::Information; // of a choice
        Button button = Button::Ok; // of a warning
    };

    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text,
                 Button button = Button::Ok) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    int choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton = 0, Icon icon = Icon::Information) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& folder) override;
    QColor color(QWidget* parent, const QString& title, const QColor& initial) override;
    bool font(QWidget* parent, const QString& title, const QFont& initial, QFont& chosen) override;

    // The text of each dialog shown, in order.
    QStringList texts() const
    {
        QStringList out;
        for (const Shown& box : shown)
            out << box.text;
        return out;
    }

    QVector<Shown> shown;
    QQueue<bool> questionAnswers;
    QQueue<int> choiceAnswers; // button indexes; none left: -1, closed
    QQueue<QString> fileAnswers; // for the file and the folder choosers
    QQueue<QStringList> filesAnswers; // for the multi-file chooser; none left: cancel
    QQueue<QColor> colorAnswers;
    QQueue<QFont> fontAnswers; // none left: cancel
    // Runs while each message box (information, warning, question, choice) stands,
    // once it is recorded, as a modal box's own event loop would: a test holds the
    // box open with it and sees what goes on meanwhile.
    std::function<void()> whileShown;

private:
    void showMessage(const Shown& box);
    QString nextFile();
};

} // namespace dialogs

/*
 * Declares the implementation of the dialog interface that puts real windows on the screen. It
 * holds no state of its own, so one object can serve any number of calls in turn; each returns
 * only once its dialog is closed.
 */
#pragma once

#include "IDialogs.h"

namespace dialogs {

// The real dialogs: Qt's message boxes, file, colour and font dialogs, shown modally.
class QtDialogs : public IDialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text,
                 Button button = Button::Ok) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    // Gives the index in buttons of the one pressed; the first accepts and the last of several
    // rejects.
    int choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton = 0, Icon icon = Icon::Information) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& folder) override;
    // Gives an invalid colour when the user cancels.
    QColor color(QWidget* parent, const QString& title, const QColor& initial) override;
    // False on cancel, and chosen then keeps its value.
    bool font(QWidget* parent, const QString& title, const QFont& initial, QFont& chosen) override;
};

} // namespace dialogs

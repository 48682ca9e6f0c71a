#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace dialogs {

// Message boxes, file, folder, colour and font choosers behind one interface, so that code below the
// windows can tell or ask the user without making a widget itself, and tests put
// a recording double (RecordingDialogs) in place of real modal dialogs. Call it on
// the GUI thread only. parent may be null.
class IDialogs {
public:
    virtual ~IDialogs() = default;

    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // The one button a warning box closes with.
    enum class Button { Ok, Yes };
    virtual void warning(QWidget* parent, const QString& title, const QString& text, Button button = Button::Ok) = 0;
    // True when the user answers yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    enum class Icon { Information, Warning, Question };
    // Asks with the icon given and buttons of the given texts, in order: the first
    // accepts, the last rejects, any between says no; Enter presses the one at defaultButton.
    // The index of the button pressed, or -1 when the box is closed without one.
    virtual int choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       int defaultButton = 0, Icon icon = Icon::Information) = 0;

    // The chosen file, or empty when the user cancels. filter as Qt writes it,
    // e.g. "Images (*.png *.jpg)".
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // The chosen files, in the order the chooser gives them, or none when the user cancels.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter) = 0;
    // The file to save to, or empty when the user cancels; a name given without a
    // suffix gets the one the chosen filter names first.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // The chosen folder (folders only shown), or empty when the user cancels.
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& folder) = 0;
    // The chosen colour (opaque), or an invalid colour when the user cancels.
    virtual QColor color(QWidget* parent, const QString& title, const QColor& initial) = 0;
    // True with the chosen font in chosen when the user confirms; false, chosen untouched, when they cancel.
    virtual bool font(QWidget* parent, const QString& title, const QFont& initial, QFont& chosen) = 0;
};

} // namespace dialogs

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QWidget;

// The questions and messages the editor puts to the operator. The editor asks
// through this interface so that tests (and hosts without a screen) can answer.
class EditorDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~EditorDialogs() = default;

    virtual Answer askYesNoCancel(QWidget* owner, const QString& title, const QString& text) = 0;
    virtual void inform(QWidget* owner, const QString& title, const QString& text) = 0;
    // A colour 0xRRGGBB starting from `initial`, or nothing when cancelled.
    virtual std::optional<quint32> chooseColour(QWidget* owner, quint32 initial) = 0;
    // An existing file, or empty when cancelled. `filter` is in Qt's form.
    virtual QString chooseFileToOpen(QWidget* owner, const QString& filter) = 0;
};

// The Qt dialogs: message boxes, QColorDialog (its custom colours are kept for
// the process) and QFileDialog starting in the home folder.
class QtEditorDialogs : public EditorDialogs {
public:
    Answer askYesNoCancel(QWidget* owner, const QString& title, const QString& text) override;
    void inform(QWidget* owner, const QString& title, const QString& text) override;
    std::optional<quint32> chooseColour(QWidget* owner, quint32 initial) override;
    QString chooseFileToOpen(QWidget* owner, const QString& filter) override;
};

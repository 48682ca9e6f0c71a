/*
 * Puts the editor's questions to the user through Qt's modal dialogs and reduces each reply to the
 * plain values of the interface.
 */
#include "EditorDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

EditorDialogs::Answer QtEditorDialogs::askYesNoCancel(QWidget* owner, const QString& title, const QString& text)
{
    switch (QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape and the window's close button end here too, so leaving without a choice does not
    // count as No.
    default: return Answer::Cancel;
    }
}

void QtEditorDialogs::inform(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox::information(owner, title, text);
}

std::optional<quint32> QtEditorDialogs::chooseColour(QWidget* owner, quint32 initial)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial), owner);
    if (!chosen.isValid())
        return std::nullopt;
    // rgb() sets the alpha byte to 0xFF; the mask leaves 0xRRGGBB.
    return chosen.rgb() & 0xFFFFFFu;
}

QString QtEditorDialogs::chooseFileToOpen(QWidget* owner, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, QString(), QDir::homePath(), filter);
}

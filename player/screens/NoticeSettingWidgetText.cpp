// Where the notice's text comes from: typed into the window, or a .txt file that
// is read again at every text refresh and may be edited in the text editor.
#include "NoticeSettingWidget.h"

#include "RichTextEditor.h"
#include "archive/DocumentsFolder.h"
#include "archive/TextFile.h"
#include "overlay/NotifyData.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int kEditorWindowSide = 256;

// False for an empty path, a missing file and a folder, so callers need no separate checks for
// these.
bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace

// Reads m_notifyData without a null check, so a notice must be set before this is called. Only the
// input of the chosen source is filled; the other keeps its contents.
void NoticeSettingWidget::loadTextSource()
{
    const SingleLineTxtData& text = m_notifyData->text();
    if (text.FromFile) {
        pBtn_FromFile->setChecked(true);
        edit_filePath->setText(QString::fromStdString(text.FilePath));
    } else {
        pBtn_FromInput->setChecked(true);
        textEdit->setPlainText(QString::fromStdString(text.simpletext));
    }
    setFileMode(text.FromFile);
}

void NoticeSettingWidget::setFileMode(bool fileMode)
{
    edit_filePath->setEnabled(fileMode);
    pBtn_openFile->setEnabled(fileMode);
    pBtn_editFile->setEnabled(fileMode);
    textEdit->setEnabled(!fileMode);
}

QString NoticeSettingWidget::typedText() const
{
    return textEdit->toPlainText();
}

// With a file as source only simpletext is replaced, so name still holds the typed text. With
// typed text both get the same string: typing "Sale" gives name "Sale" and simpletext "Sale".
void NoticeSettingWidget::updateNoticeText()
{
    if (!m_notifyData)
        return;
    SingleLineTxtData& text = m_notifyData->text();
    if (pBtn_FromFile->isChecked()) {
        text.simpletext = readTextFile(edit_filePath->text()).toStdString();
        return;
    }
    text.name = typedText().toStdString();
    text.simpletext = text.name;
}

void NoticeSettingWidget::slotNoticeContentChanged()
{
    if (m_notifyData)
        setFileMode(pBtn_FromFile->isChecked());
}

// Each edit reaches name at once, while simpletext waits for updateNoticeText().
void NoticeSettingWidget::slotInputContentChanged()
{
    if (m_notifyData)
        m_notifyData->text().name = typedText().toStdString();
}

void NoticeSettingWidget::slotFilePathChanged()
{
    const QString folder = m_lastDir.isEmpty() ? getDocumentsPath() : m_lastDir;
    const QString path = dialogs_->openFileName(nullptr, tr("Select File"), folder, tr("Txt File(*.txt)"));
    if (path.isEmpty())
        return;
    // Stored before the notice is checked, so the next dialog opens in this folder even when no
    // notice is set.
    m_lastDir = QFileInfo(path).absolutePath();
    edit_filePath->setText(path);
    if (!m_notifyData)
        return;
    m_notifyData->FromFile = true;
    m_notifyData->FilePath = path.toStdString();
}

// Works on the path stored in the notice, not on the one shown in edit_filePath.
void NoticeSettingWidget::slotEditFileContent()
{
    if (!m_notifyData)
        return;
    const QString path = QString::fromStdString(m_notifyData->FilePath);
    if (!isFile(path))
        return;
    RichTextEditor editor;
    editor.setTitle(QObject::tr("Notice Text Edit"));
    editor.setWindowSize(kEditorWindowSide, kEditorWindowSide);
    editor.setTextList({stripLineBreaks(readTextFile(path))});
    if (editor.exec() != QDialog::Accepted)
        return;
    // The editor ends every line with a line feed, so an emptied text comes back as one.
    const QString edited = stripLineBreaks(editor.text());
    // An emptied text counts as a cancel: neither the notice nor the file changes.
    if (edited.isEmpty())
        return;
    m_notifyData->simpletext = edited.toStdString();
    // The file may have vanished while the editor was open. The notice then keeps the edited text,
    // but no new file is written.
    if (!isFile(path))
        return;
    saveTextToFile(path, edited);
    m_notifyData->FilePath = path.toStdString();
}

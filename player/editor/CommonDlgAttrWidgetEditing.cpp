// Editing a row of the material list, and the two add buttons that ask before
// adding: a multi-line text written in the rich-text editor and a camera.
#include "CommonDlgAttrWidget.h"

#include "CameraChoice.h"
#include "CameraInfoDialog.h"
#include "DisplayScreenWidget.h"
#include "IDialogs.h"
#include "MaterialKinds.h"
#include "MultiLineTextFiles.h"
#include "NewMaterialDefaults.h"
#include "RichTextEditor.h"
#include "StyledTextBox.h"
#include "archive/DataFolder.h"
#include "archive/TextFile.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "topMainWidget.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QTableWidget>
#include <QtDebug>

using namespace MaterialKinds;

namespace {

// A path from a program file may name any file: only a plain text file, no link, takes an edited text.
bool isRewritableTextFile(const QString& path)
{
    // isFile() follows links, so a link to a text file would pass without the separate test. The
    // suffix is what follows the last dot: NOTE.TXT is accepted, note.txt.rtf is not. An empty or
    // missing path fails isFile().
    const QFileInfo file(path);
    return !file.isSymLink() && file.isFile() && file.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

} // namespace

void CommonDlgAttrWidget::slotEditMediaItem()
{
    // item() gives null when there is no current row, and a current row need not be selected, so
    // both are tested.
    const QTableWidgetItem* row = ui.tableWidget->item(ui.tableWidget->currentRow(), 1);
    if (ui.tableWidget->selectedItems().isEmpty() || !row)
        return;
    const int kind = row->data(Qt::UserRole).toInt();
    // The row shows a file material's path.
    const QString source = row->text();
    // The toolkit sends no click after a double click: the next click is a new one,
    // whether an editor opened or not.
    m_doubleClicked = false;
    switch (kind) {
    case SingleLineTextKind:
    case ColourfulTextKind:
        editTypedText(kind, source);
        break;
    case MultiLineTextKind:
        editMultiLineText(source);
        break;
    case TableKind:
        // The kind is checked again on the record, because the cast relies on the record and not
        // on what the row says.
        if (m_currentMaterial && m_currentMaterial->itemtype == TableKind) {
            const std::string& table = static_cast<const TableData&>(*m_currentMaterial).tab_json_path;
            if (!table.empty())
                emit editTableByPath(QString::fromStdString(table));
        }
        break;
    default:
        break;
    }
}

// Takes the words from the file if the record is file-based and the file exists, otherwise from
// the record. The result is reduced to one line and goes to the record first, then to the file if
// that may be rewritten.
void CommonDlgAttrWidget::editTypedText(int kind, const QString& source)
{
    SingleLineTxtData* text = currentText();
    if (!text)
        return;
    const bool fromFile = text->FromFile && QFileInfo::exists(source);
    RichTextEditor typing;
    typing.setTitle(kind == SingleLineTextKind ? tr("Single Text Edit") : tr("Color Text Edit"));
    typing.setWindowSize(256, 256);
    typing.setTextList({fromFile ? readJoinedLines(source) : QString::fromStdString(text->simpletext)});
    const QString edited =
        typing.exec() == QDialog::Accepted ? controlEditWidget::removeLineBreaks(typing.text()) : QString();
    // A cancelled dialog and an emptied text both arrive as an empty string, and both keep the old
    // words.
    if (!edited.isEmpty()) {
        text->name = text->simpletext = edited.toStdString();
        // The checks run left to right, so nothing is written unless the text came from the file
        // and the file qualifies.
        const bool written = fromFile && isRewritableTextFile(source) && saveTextToFile(source, edited);
        if (fromFile && !written)
            qWarning() << "The edited text stays in the program; its file is left alone:" << source;
        // If the file was not written, row and record drop its path for a name made from the
        // words. The next edit then does not read the old words back from that file.
        const QString shown = written ? source : NewMaterialDefaults::typedTextName(edited);
        text->FilePath = shown.toStdString();
        if (QTableWidgetItem* row = ui.tableWidget->item(ui.tableWidget->currentRow(), 1))
            row->setText(shown);
    }
    applyMaterialChange();
}

void CommonDlgAttrWidget::editMultiLineText(const QString& path)
{
    // Playback stops before the checks, so it also stops when the text is refused below.
    if (m_actContent && m_actContent->act())
        m_actContent->act()->stopPlay();
    if (!currentIsOneOf({MultiLineTextKind}))
        return;
    // The editor rewrites the file and empties its picture folders: only the editor's own texts are opened.
    const QString own = getMultiLineTextDirPath();
    // The page folder is derived from the path, so it is tested separately.
    if (!MultiLineTextFiles::liesInside(path, own) ||
        !MultiLineTextFiles::liesInside(MultiLineTextFiles::pageFolder(path), own)) {
        qWarning() << "Multi-line text files outside" << own << "are not edited:" << path;
        m_dialogs->warning(nullptr, tr("hint"), tr("%1 is not supported now.").arg(path));
        return;
    }
    // The kind check above makes this cast valid.
    const auto& record = static_cast<const TableData&>(*m_currentMaterial);
    if (openRichTextEditor(path, static_cast<QRgb>(record.BackGroundColor), false))
        setWritingMultiLineText(false);
}

void CommonDlgAttrWidget::slotNewMultiTextItem()
{
    if (!isFileWindow()) {
        m_dialogs->warning(nullptr, tr("warning"),
                           tr("SimpleText window and ColoredText Window can't insert multiple line text!"));
        return;
    }
    // An editor still open on an earlier text goes, and with it its preview.
    m_richTextBox.reset();
    if (m_richTextView)
        m_richTextView->clearEditPreview();
    if (m_actContent)
        topMainWidget::instance()->allScreenStop(false);
    else
        emit addNewActContent();
    // Milliseconds keep names apart when texts are added within the same second: one begun at
    // 14:05:09.007 ends in 140509007.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmsszzz"));
    const QString path = QDir(getMultiLineTextDirPath()).filePath(name + QStringLiteral(".rtf"));
    setWritingMultiLineText(true);
    openRichTextEditor(QDir::toNativeSeparators(path), 0, true);
}

// Reuses the editor box unless a fresh one is asked for, and returns false if no editor window
// opens. The language is set only when a box is created.
bool CommonDlgAttrWidget::openRichTextEditor(const QString& path, QRgb background, bool fresh)
{
    topMainWidget* mainWindow = topMainWidget::instance();
    if (!m_richTextBox || fresh) {
        m_richTextBox = std::make_unique<StyledTextBox>();
        m_richTextBox->changeEditLanguage(mainWindow->languageId());
    }
    const QWidget* editorWindow = m_richTextBox->open_edit_dlg(
        path, true, background,
        [this](bool saved, const QString& file, const QStringList& pages, const QStringList& strips, quint32 colour) {
            richTextEditorDone(saved, file, pages, strips, colour);
        },
        mainWindow);
    if (!editorWindow)
        return false;
    // The text is drawn where the window lies on the screen view while it is typed.
    m_richTextView = mainWindow->currentScreenWidget();
    // The box gets a raw pointer to the surface, so the member has to keep the surface alive while
    // the box draws on it. The target rectangle is the window's position and size from the spin
    // boxes.
    if (m_richTextView) {
        m_richTextSurface = m_richTextView->editPreviewSurface();
        m_richTextBox->setPreviewTarget(QRect(ui.spinBox_left->value(), ui.spinBox_top->value(),
                                              ui.spinBox_width->value(), ui.spinBox_height->value()),
                                        m_richTextSurface.get());
    }
    return true;
}

bool CommonDlgAttrWidget::currentIsMultiLineText(const QString& path) const
{
    if (!currentIsOneOf({MultiLineTextKind}))
        return false;
    const QString current = QString::fromStdString(static_cast<const TableData&>(*m_currentMaterial).RTFpath);
    // Separators are unified first, so on Windows C:\a\b.rtf equals C:/a/b.rtf. Letter case still
    // counts.
    return QDir::fromNativeSeparators(current) == QDir::fromNativeSeparators(path);
}

// Called by the editor box when editing ends. The preview is cleared in either case; then a saved
// text is handed to the main window, while anything else restores the outputs. A new text skips
// the row check because no row holds it yet.
void CommonDlgAttrWidget::richTextEditorDone(bool saved, const QString& path, const QStringList& pages,
                                             const QStringList& strips, quint32 colour)
{
    if (m_richTextView)
        m_richTextView->clearEditPreview();
    topMainWidget* mainWindow = topMainWidget::instance();
    // The pages of an edited text go to the current row: another row chosen meanwhile keeps its own.
    if (saved && !m_newMultiLineText && !currentIsMultiLineText(path)) {
        qWarning() << "The edited multi-line text is no longer the current row; no record takes its pages:" << path;
        // From here on this is handled like a cancelled edit.
        saved = false;
    }
    if (saved)
        mainWindow->newMultiLineText(path, pages, strips, colour);
    else
        mainWindow->restoreOutputs();
}

void CommonDlgAttrWidget::slotNewCameraItem()
{
    if (topMainWidget::instance()->hasCameraItem(m_actContent)) {
        CameraChoice::refuseSecondCamera(this);
        return;
    }
    // Created on first use and kept for later calls; as its parent, this widget deletes it. The
    // device list is read anew each time.
    if (!m_cameraDialog)
        m_cameraDialog = new CameraInfoDialog(this);
    const QStringList names = CameraChoice::deviceNames(*m_dialogs);
    if (names.isEmpty())
        return;
    m_cameraDialog->setCameraList(names);
    if (m_cameraDialog->exec() != QDialog::Accepted)
        return;
    addNamedInFileWindow(m_cameraDialog->currentCamera(), CameraKind);
    slotSelectedItemChanged();
}

// Word documents, PowerPoint presentations and tables as paged picture materials.
#include "controlEditWidget.h"

#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "FragmentAttrWidget.h"
#include "MaterialKinds.h"
#include "NewMaterialDefaults.h"
#include "OfficePages.h"
#include "TableEdit.h"
#include "TableFileSteps.h"
#include "archive/DataFolder.h"
#include "archive/DocumentsFolder.h"
#include "playback/ActContent.h"
#include "runtime/ElementWalk.h"
#include "table/TablePicture.h"
#include "topMainWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace MaterialKinds;

namespace {

// Brings Word documents, PowerPoint presentations and tables into a window as TablePicture
// materials made of page pictures. For the first two, chooseOfficeFile yields a window and a file,
// and m_officeInterface writes the pages into a folder named by pageFolderFor. Tables get their
// pages from m_tableEditor, which newTableEditor must have built for the window before its dialog
// runs. Both routes meet in addPagedMaterial, which fills the record and starts playing it.
// Editing an existing table instead writes the new pages over the record that is current in the
// window panel.
const char* const kAppPathKeys[] = {
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Winword.exe",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\excel.exe",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\powerpnt.exe",
};

// Reads the editor's present state, so it belongs after the dialog was accepted and before
// newTableEditor replaces the editor. Both picture lists go through existingFiles separately, so
// one may come out shorter than the other.
void setTablePages(TableData& data, const TableEdit& editor)
{
    data.tab_json_path = QDir::toNativeSeparators(editor.tablePath()).toStdString();
    data.freezeHeader = editor.isHeaderShown();
    data.headerHeight = editor.headerHeight();
    data.imgList = controlEditWidget::existingFiles(editor.pagePictures());
    data.stripImgList = controlEditWidget::existingFiles(editor.scrollPictures());
}

} // namespace

// The number picks a registry key by position: 1 is Winword, 2 excel, 3 powerpnt. An application
// counts as installed when its key has a non-empty value.
bool controlEditWidget::isOfficeAppInstalled(int app)
{
    // Keeps the index app - 1 within 0 to 2; a number such as 0 or 4 counts as installed without a
    // registry lookup.
    if (app < 1 || app > 3)
        return true;
    return !readAppPathValue(QLatin1String(kAppPathKeys[app - 1])).isEmpty();
}

// Word's entry alone decides, for documents and presentations alike. The user is told here, so a
// caller only has to stop on false.
bool controlEditWidget::checkOfficeInstalled()
{
    if (isOfficeAppInstalled(1))
        return true;
    m_dialogs->warning(nullptr, tr("Zerur"), tr("Please install Microsoft Office first!"));
    return false;
}

// Takes ownership and destroys the object held before. addOfficePages calls through this pointer,
// so it has to be set before a document or presentation is inserted.
void controlEditWidget::setOfficePages(std::unique_ptr<IOfficePages> pages)
{
    m_officeInterface = std::move(pages);
}

// A new folder for one document's pages, strictly inside the temporary document
// folder: the office library empties the folder it writes to, so documents of the
// same name get "name_2", "name_3", ... rather than each other's pages. Empty when
// that folder cannot be made.
QString controlEditWidget::pageFolderFor(const QString& name)
{
    QString base = name;
    // Without separators the name can only be a single folder level: "a/b" becomes "ab".
    base.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    // An empty name or "." would stand for the root folder itself, and ".." for its parent.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("document");
    // canonicalPath resolves links and gives an empty string when the folder does not exist, so
    // the comparison with root below works on a real, settled path.
    const QString root = QDir(getTempDocDirPath()).canonicalPath();
    if (root.isEmpty())
        return QString();
    // With "report" and "report_2" already there, n reaches 3 and "report_3" is returned. The
    // folder is only named here, not created.
    for (int n = 1;; ++n) {
        const QString folder = root + QLatin1Char('/') + (n == 1 ? base : base + QLatin1Char('_') + QString::number(n));
        if (!QFileInfo::exists(folder) && QFileInfo(QDir::cleanPath(folder)).absolutePath() == root)
            return QDir::toNativeSeparators(folder);
    }
}

// The office check, the kind rules and the chooser: the window and the file chosen
// into file, or null when one of them said no.
ActContent* controlEditWidget::chooseOfficeFile(int kind, const QString& folder, const QString& filter, QString& file)
{
    // The checks come before the chooser, so the user is not asked for a file that no window could
    // take.
    if (!checkOfficeInstalled())
        return nullptr;
    ActContent* window = windowFor(kind);
    if (!window)
        return nullptr;
    file = m_dialogs->openFileName(nullptr, tr("Select Documents"), folder, filter);
    // A cancelled chooser leaves file empty and becomes null here, so callers need to test only
    // the window.
    return file.isEmpty() ? nullptr : window;
}

void controlEditWidget::slotInsertDocument()
{
    QString file;
    ActContent* window =
        chooseOfficeFile(DocumentKind, getTempDocDirPath(), tr("Documents (*.rtf *.doc *.docx *.docm)"), file);
    if (!window)
        return;
    // completeBaseName drops only the last suffix: "a.b.docx" gives the folder name "a.b".
    addOfficePages(window, DocumentKind, file, QFileInfo(file).completeBaseName());
}

void controlEditWidget::slotInsertPPt()
{
    QString file;
    ActContent* window = chooseOfficeFile(PresentationKind, getDocumentsPath(), tr("PPT (*.ppt *.pptx *.pptm)"), file);
    if (!window)
        return;
    const QFileInfo info(file);
    QString name = info.completeBaseName();
    if (name.contains(QLatin1Char('.'))) {
        // A copy under a name without dots; the pages are still made from the file chosen.
        name.remove(QLatin1Char('.'));
        // For "v1.2.pptx" the name is "v12" and the copy beside it "v12.pptx". QFile::copy does
        // not overwrite, so a file already there under that name stays as it is.
        QFile::copy(file, info.absolutePath() + QLatin1Char('/') + name + QLatin1Char('.') + info.suffix());
    }
    addOfficePages(window, PresentationKind, file, name);
}

// The name serves only to name the page folder; the pages are made from file, at the width and
// height the window has now.
void controlEditWidget::addOfficePages(ActContent* window, int kind, const QString& file, const QString& name)
{
    const QString folder = pageFolderFor(name);
    if (folder.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(file);
    const int width = window->data().width;
    const int height = window->data().height;
    const QStringList pages = kind == DocumentKind ? m_officeInterface->wordPages(path, folder, width, height)
                                                   : m_officeInterface->presentationPages(path, folder, width, height);
    // With no pages nothing is added, so the window does not end up with an empty material.
    if (!pages.isEmpty())
        addPagedMaterial(window, kind, pages, path);
}

void controlEditWidget::slotAddTable()
{
    insertTable(TableKind);
}

void controlEditWidget::slotInsertExcel()
{
    insertTable(SpreadsheetKind);
}

// The editor stays alive after its dialog closes, because setTablePages still reads the pages from
// it. It is replaced only when the next table is opened.
void controlEditWidget::newTableEditor(const ActContent& window)
{
    // The editor goes before the file steps it uses.
    m_tableEditor.reset();
    m_tableFileSteps = std::make_unique<TableFileSteps>(*m_dialogs);
    m_tableEditor = std::make_unique<TableEdit>(*m_dialogs, *this, *m_tableFileSteps);
    // The table is cut into pages of the window it is for.
    m_tableEditor->setTextEditSize(QSize(window.data().width, window.data().height));
}

// ruleKind only decides, through windowFor, which window may take the table. The material is added
// as TableKind either way, also for a spreadsheet.
void controlEditWidget::insertTable(int ruleKind)
{
    ActContent* window = windowFor(ruleKind);
    if (!window)
        return;
    newTableEditor(*window);
    m_tableEditor->setModified(true);
    // The table's pages come from its editor.
    if (m_tableEditor->exec() == QDialog::Accepted)
        addPagedMaterial(window, TableKind, QStringList(), QString());
}

// For a table, pictures and source are ignored and the table editor supplies the content; for the
// other kinds they become the record's pages and path.
void controlEditWidget::addPagedMaterial(ActContent* window, int kind, const QStringList& pictures,
                                         const QString& source)
{
    auto* pages = NewMaterialDefaults::make<TablePicture>(kind);
    TableData& data = pages->data();
    window->addMaterial(pages);
    data.imageFitMode = 0;
    if (kind == TableKind) {
        setTablePages(data, *m_tableEditor);
        const QString table = QString::fromStdString(data.tab_json_path);
        // A table with a file is named by its full path; one without gets the translated "Table"
        // followed by ".kvtbs".
        data.name = (table.isEmpty() ? tr("Table") + QStringLiteral(".kvtbs") : table).toStdString();
        data.parentUid = window->data().uid;
        data.Native = true;
    } else {
        data.name = (kind == DocumentKind ? tr("Word Document") : tr("PowerPoint")).toStdString();
        data.tab_json_path = source.toStdString();
        // Documents and presentations have one set of pictures, so both lists are the same, while
        // a table has separate page and scroll pictures.
        data.imgList = data.stripImgList = existingFiles(pictures);
    }
    emit changeSaveFlag();
    // The record must be complete by now, because this starts playing the material at once.
    showEditedPages(window, pages);
    emit changePlayStatus(PlayStatus(3));
}

void controlEditWidget::showEditedPages(ActContent* window, Material* pages)
{
    window->playMaterial(pages, 1);
    showWindowPanel();
    m_windowPanel->setActContent(window);
    if (DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget())
        view->setCurrentActContent(window);
}

void controlEditWidget::slotEditTableByPath(const QString& path)
{
    ActContent* window = editedWindow();
    if (!window)
        return;
    newTableEditor(*window);
    m_tableEditor->setModified(false);
    m_tableEditor->openTableFile(path);
    if (m_tableEditor->exec() != QDialog::Accepted)
        return;
    // The target is whatever material is current in the panel once the dialog has closed; it is
    // not looked up by path.
    MaterialBase* record = m_windowPanel->currentMaterial();
    const int kind = record ? record->itemtype : 0;
    if (kind != TableKind && kind != SpreadsheetKind)
        return;
    // Matching by record address shows that the record belongs to this window and yields the
    // Material that playMaterial needs.
    Material* table = nullptr;
    for (Material* material : childrenOf(*window)) {
        if (&material->data() == record)
            table = material;
    }
    if (!table)
        return;
    // The cast relies on the kind test above, which lets through only the two table kinds.
    setTablePages(static_cast<TableData&>(*record), *m_tableEditor);
    emit changeSaveFlag();
    emit changePlayStatus(PlayStatus(3));
    showEditedPages(window, table);
}

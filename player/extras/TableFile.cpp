/*
 * Moves a table between the editor and its file: a chooser gives the path, the file's bytes become
 * a JSON object, and that object fills the widget; writing goes the same way back. Both kinds of
 * chooser start from the editor's last folder, or from the resource folder while that is empty.
 * The merged ranges in spans_ are replaced only once tableToJson has got through the whole table,
 * so a stopped write keeps the earlier ones.
 */
#include "TableFile.h"

#include "CheckedSaveFile.h"
#include "IDialogs.h"
#include "TableEdit.h"
#include "TableFileReader.h"
#include "TableFileText.h"
#include "TableFileWriter.h"
#include "archive/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The path "/data/t.kvtbs" gives "/data/" with the platform's separators. The closing separator
// matters: save and saveAs append the table name to this text directly.
QString folderWithSeparator(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

void proposeResourceFolder(TableEdit& editor)
{
    if (editor.lastFolder().isEmpty())
        editor.setLastFolder(getResourceDirPath());
}

} // namespace

TableFile::TableFile(dialogs::IDialogs& dialogs) : dialogs_(dialogs) {}

bool TableFile::load(TableEdit& editor, const QString& path)
{
    if (path.isEmpty())
        return false;
    editor.setTablePath(path);
    QFile file(path);
    const std::optional<QJsonObject> json =
        file.open(QIODevice::ReadOnly) ? decodeTableText(file.readAll()) : std::nullopt;
    // A file that cannot be opened and bytes that cannot be decoded both end here. tableFromJson
    // has not run, so the table is emptied explicitly.
    if (!json) {
        emptyTable(editor);
        editor.forgetTableFile();
        return false;
    }
    if (tableFromJson(editor, *json))
        return true;
    editor.forgetTableFile();
    return false;
}

bool TableFile::write(TableEdit& editor, const QString& path)
{
    editor.setTablePath(QDir::toNativeSeparators(path));
    editor.setLastFolder(folderWithSeparator(path));
    const std::optional<QJsonObject> table = tableToJson(editor, spans_);
    if (!table)
        return false; // stopped: the file stays as it was
    // The text of a long table takes long to make, and the editor answers meanwhile.
    QByteArray bytes;
    // The lambda fills bytes and reads table by reference, so it must have finished by the time
    // this call returns.
    if (!editor.workWaitsFor([&bytes, &table] { bytes = encodeTableText(*table); }))
        return false;
    QString error;
    if (CheckedSaveFile::write(path, bytes, &error))
        return true;
    editor.warnAfterWork(tr("warning"), tr("Save failed!") + QLatin1Char('\n') + error);
    return false;
}

void TableFile::open(TableEdit& editor)
{
    proposeResourceFolder(editor);
    const QString path = dialogs_.openFileName(nullptr, tr("Select Table"), editor.lastFolder(),
                                               tr("Image Files (*.kvtbs )"));
    if (path.isEmpty())
        return;
    editor.setLastFolder(folderWithSeparator(path));
    load(editor, path);
    editor.setModified(true);
}

bool TableFile::save(TableEdit& editor)
{
    editor.setTableName(editor.form().editTableName->text());
    proposeResourceFolder(editor);
    // A table that already has a path is proposed under it; otherwise folder "/t/" and name "a"
    // give "/t/a".
    const QString proposal =
        editor.tablePath().isEmpty() ? editor.lastFolder() + editor.tableName() : editor.tablePath();
    return saveThrough(editor, tr("Save Table file"), proposal);
}

bool TableFile::saveAs(TableEdit& editor)
{
    editor.setTableName(editor.form().editTableName->text());
    proposeResourceFolder(editor);
    return saveThrough(editor, tr("Save as Table file"), editor.lastFolder() + editor.tableName());
}

bool TableFile::saveThrough(TableEdit& editor, const QString& caption, const QString& proposal)
{
    const QString path = dialogs_.saveFileName(nullptr, caption, proposal, tr("Parameter Files (*.kvtbs)"));
    editor.setTablePath(path);
    if (path.isEmpty() || !write(editor, path))
        return false;
    // Reached only after a successful write, so a cancelled, stopped or failed save leaves the
    // modified mark alone.
    editor.setModified(false);
    return true;
}

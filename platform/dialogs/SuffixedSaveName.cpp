/*
 * Repeats the save chooser until it yields a name that carries the suffix, a completed name that
 * is free or may be replaced, or a cancel.
 */
#include "SuffixedSaveName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dialogs {

QString saveFileNameWithSuffix(IDialogs& dialogs, QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter, const QString& suffix)
{
    for (;;) {
        const QString chosen = dialogs.saveFileName(parent, caption, folder, filter);
        // Case is ignored, so "show.XLSX" is kept under ".xlsx" instead of becoming
        // "show.XLSX.xlsx".
        if (chosen.isEmpty() || chosen.endsWith(suffix, Qt::CaseInsensitive))
            return chosen;
        const QString completed = chosen + suffix;
        // Typing "show" made the chooser check "show", not "show.xlsx".
        if (!QFileInfo::exists(completed))
            return completed;
        // Qt's own question, in Qt's own translation.
        const QString text = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(completed));
        if (dialogs.question(parent, caption, text))
            return completed;
    }
}

} // namespace dialogs

/*
 * Installs translation files in list order and hands their ownership to the caller, who keeps the
 * result while the texts are needed.
 */
#include "InstalledTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dialogs {

std::vector<std::unique_ptr<QTranslator>> installTranslations(const QStringList& files)
{
    std::vector<std::unique_ptr<QTranslator>> installed;
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        // Qt searches the newest translator first, so later files override earlier ones.
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
    return installed;
}

} // namespace dialogs

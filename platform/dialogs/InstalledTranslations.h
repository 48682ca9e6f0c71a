#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace dialogs {

// Loads each translation file and installs it in the application; files that do not
// load are left out. A translator takes itself out of the application when it goes.
std::vector<std::unique_ptr<QTranslator>> installTranslations(const QStringList& files);

} // namespace dialogs

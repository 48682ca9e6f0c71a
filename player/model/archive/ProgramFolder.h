#pragma once

#include <QString>

// The folder of the running executable and the resources beside it, in native
// separators. Folders end with a separator.

QString getAppDirPath();        // named only
QString getGifIconDirPath();    // "gifIcon", made when missing
QString getMediaLibDirPath();   // "DAZavuzAvi", made when missing
QString getDefaultBackPixPath(); // the file "images/meigui.png", named only
QString getHelpFilePath();      // the help file "VarididIzazorozirod.iro", named only
QString getManualFilePath();    // the manual "OrvexaV5Specification.CHM" of the help command, named only

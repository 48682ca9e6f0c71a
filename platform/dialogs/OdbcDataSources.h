#pragma once

#include <QStringList>

// The ODBC data sources the driver manager knows (the user's and the system's),
// which the data-source chooser offers in place of the driver manager's own dialog.
namespace OdbcDataSources {

// Names in the driver manager's order; empty when it lists none or cannot start.
// The handles used are released before it returns.
QStringList names();

// What the chooser gives for a chosen source: "DSN=<name>", at most 512 code units.
QString connectionString(const QString& name);

} // namespace OdbcDataSources

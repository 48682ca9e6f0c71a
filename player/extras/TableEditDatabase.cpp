// The table editor's database import: one table of an Access file, an ODBC source
// or an SQL Server replaces the table, its field names as heads, its values as text.
#include "TableEdit.h"

#include "DatabaseConnectionString.h"
#include "IDialogs.h"
#include "OdbcSourceDialog.h"
#include "TableSqlEditWindow.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace {

// The sources chooseDatabaseSource gives.
enum DatabaseSource { kAccessSource = 1, kOdbcSource = 2, kSqlServerSource = 3 };

// Access lists its user tables in a system table that may not be readable; then
// the driver's list of tables serves.
QStringList databaseTableNames(const QSqlDatabase& database, int source)
{
    QStringList names;
    if (source == kAccessSource) {
        QSqlQuery query(database);
        if (query.exec(QStringLiteral("select name from MSysObjects where    type=1    and    flags=0")))
            while (query.next())
                names << query.value(0).toString();
    }
    return names.isEmpty() ? database.tables(QSql::Tables) : names;
}

// The name as one identifier in the driver's quotes, a closing quote inside doubled.
// (The driver's own escaping leaves a name that starts or ends with a quote as it is
// and splits a name at its dots.)
QString quotedTableName(const QSqlDriver& driver, QString name)
{
    const QString probe = driver.escapeIdentifier(QStringLiteral("a"), QSqlDriver::TableName);
    const bool quoting = probe.size() == 3 && !probe.front().isSpace();
    const QChar open = quoting ? probe.front() : QLatin1Char('"');
    const QChar close = quoting ? probe.back() : QLatin1Char('"');
    return open + name.replace(close, QString(2, close)) + close;
}

} // namespace

void TableEdit::slotLoadAccess()
{
    const int source = chooseDatabaseSource();
    if (source < 0)
        return;
    const QString connectionString = databaseConnectionString(source);
    if (!connectionString.isEmpty())
        importDatabase(source, connectionString);
}

// What the chosen source's dialog gives. Typed and chosen values enter the string
// only as quoted attribute values; the string itself is never logged.
QString TableEdit::databaseConnectionString(int source)
{
    if (source == kAccessSource) {
        const QString path = dialogs_.openFileName(nullptr, tr("Select your Access file"), QString(),
                                                   tr("Access Files (*.mdb *.accdb)"));
        return path.isEmpty() ? QString() : DatabaseConnectionString::access(path);
    }
    if (source == kOdbcSource)
        return OdbcSourceDialog::chooseConnectionString(this);
    if (!sqlLogin_)
        sqlLogin_ = std::make_unique<TableSqlEditWindow>();
    if (sqlLogin_->exec() != QDialog::Accepted)
        return QString();
    const QString host = sqlLogin_->editIp->text();
    const QString database = sqlLogin_->editServer->text();
    if (host.isEmpty() || database.isEmpty()) {
        dialogs_.information(this, tr("hint"), tr("Database Failture"));
        return QString();
    }
    return DatabaseConnectionString::sqlServer(host, database, sqlLogin_->editUser->text(),
                                               sqlLogin_->editPassword->text());
}

// The connection lives for this one import and is removed afterwards, which
// releases the driver's handles.
void TableEdit::importDatabase(int source, const QString& connectionString)
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        database.setDatabaseName(DatabaseConnectionString::qtDatabaseName(connectionString));
        if (source == kSqlServerSource)
            database.setHostName(sqlLogin_->editIp->text());
        // User and password are in the connection string: the driver would append them unquoted.
        if (database.open())
            importDatabaseTable(database, source);
        else
            dialogs_.information(this, tr("hint"), tr("Database Failture"));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    ui_.tableWidget->scrollToTop();
    updatePageGuide();
}

// Only a name the database listed is queried, quoted as an identifier.
// A failing query leaves the table as it was.
void TableEdit::importDatabaseTable(QSqlDatabase& database, int source)
{
    const QStringList names = databaseTableNames(database, source);
    if (names.isEmpty())
        return;
    const int chosen = chooseTableItem(names, source);
    if (chosen < 0)
        return;
    QSqlQuery query(database);
    const QString table = quotedTableName(*database.driver(), names.at(chosen));
    if (!query.exec(QStringLiteral("select * from ") + table)) {
        dialogs_.information(this, tr("hint"), tr("Database Failture"));
        return;
    }
    QTableWidget* widget = ui_.tableWidget;
    clearTable(widget);
    const QSqlRecord record = query.record();
    widget->setColumnCount(record.count());
    for (int column = 0; column < record.count(); ++column)
        widget->setHorizontalHeaderItem(column, new QTableWidgetItem(record.fieldName(column)));
    showProgress(record.count());
    int rows = 0;
    while (query.next()) {
        widget->insertRow(rows);
        for (int column = 0; column < record.count(); ++column) {
            slotUpdateProgress(column);
            widget->setItem(rows, column, new QTableWidgetItem(query.value(column).toString()));
        }
        ++rows;
    }
    widget->setRowCount(rows);
    closeProgress();
    startUntitled();
}

/*
 * Runs the table editor's database import from the button click to the filled table, against a
 * SQLite file reached through ODBC. The import opens several dialogs in a row, so a test lists its
 * answers beforehand and importWith() plays them while the import runs. The driver manager's setup
 * serves the whole suite, while the database is rebuilt for each test. Afterwards the tests
 * compare the table's heads and cells, the editor's state and the messages that were recorded.
 */
#include "SqliteOdbcSources.h"
#include "TableEditFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// SQLite's ODBC driver under the import's names, on the test's database; each test
// makes the database anew.
class TableDatabaseImportTest : public TableEditTest {
protected:
    // This is done once per suite and before any connection, because the driver manager would not
    // notice a second folder later in the process.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        database_ = sqlite_odbc::setUp(dir_->path());
        // No user's sources either.
        setenv("HOME", dir_->path().toUtf8().constData(), 1);
    }
    // Deleting the QTemporaryDir also removes the folder with the database and the driver files.
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override
    {
        TableEditTest::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so nothing below is
        // needed without the driver.
        if (!sqlite_odbc::driverInstalled())
            GTEST_SKIP() << "SQLite's ODBC driver is not installed";
        ASSERT_TRUE(dir_->isValid());
        // Starting from no file lets the create statements succeed, whatever tables the previous
        // test left or dropped.
        QFile::remove(database_);
        // The scores table has a null and a number without decimals, to check how values turn into
        // text. The other names hold a space, an apostrophe, or double quotes and a dot, each of
        // which must survive quoting. In SQL a double quote inside a quoted name is doubled, so
        // the last table is called say "hi".x.
        fill({"create table scores (name text, points real, note text)",
              "insert into scores values ('a', 12.5, null)", "insert into scores values ('b', 3, 'x')",
              "create table \"three fields\" (one text, two text, three text)",
              "create table \"two words\" (\"first name\" text)", "insert into \"two words\" values ('w')",
              "create table \"it's\" (v text)", "insert into \"it's\" values ('q')",
              "create table \"say \"\"hi\"\".x\" (v text)", "insert into \"say \"\"hi\"\".x\" values ('h')"});
    }

    // Changes the database beside the editor.
    void fill(const QStringList& statements) { sqlite_odbc::fill(database_, statements); }

    // One answer after the other: each dialog's answer is set up before the next
    // dialog can open (button to click, after set has filled the dialog).
    struct Answer {
        // The object name of the button to click. set may be empty, as for a plain cancel.
        const char* button;
        std::function<void(QWidget*)> set;
    };
    // The list is taken by value because each callback runs later and needs its own copy of what
    // remains. For answers A and B, A is armed now; when its dialog opens, A fills it, arms B and
    // only then clicks, since the click may open B's dialog before it returns.
    static void answerInTurn(QVector<Answer> answers)
    {
        // Ends the chain, so nothing stays armed after the last answer has been given.
        if (answers.isEmpty())
            return;
        const Answer answer = answers.takeFirst();
        answerNextDialog([answer, answers](QWidget* dialog) {
            if (answer.set)
                answer.set(dialog);
            answerInTurn(answers);
            dialog->findChild<QAbstractButton*>(QLatin1String(answer.button))->click();
        });
    }
    static Answer source(const char* radio)
    {
        return {"btnOK", [radio](QWidget* sources) {
                    sources->findChild<QAbstractButton*>(QLatin1String(radio))->setChecked(true);
                }};
    }
    // The table chooser: notes what it offers, picks tableName, then runs atChooser.
    Answer pick(const QString& tableName, std::function<void(QWidget*)> atChooser = {})
    {
        return {"btnOK", [this, tableName, atChooser](QWidget* chooser) {
                    auto* list = chooser->findChild<QListView*>(QStringLiteral("listView"));
                    // One test may import several times, so the list must hold only the latest
                    // chooser's tables.
                    offered_.clear();
                    for (int row = 0; row < list->model()->rowCount(); ++row)
                        offered_ << list->model()->index(row, 0).data().toString();
                    // isVisibleTo asks whether the label would show along with the chooser, which
                    // does not depend on the chooser being on the screen yet.
                    hintShown_ = chooser->findChild<QLabel*>(QStringLiteral("label"))->isVisibleTo(chooser);
                    // A name that was not offered gives row -1, an invalid index, so no table is
                    // selected.
                    list->setCurrentIndex(list->model()->index(offered_.indexOf(tableName), 0));
                    // Runs after the table is picked but before OK is clicked, which lets a test
                    // change the database in between.
                    if (atChooser)
                        atChooser(chooser);
                }};
    }
    void importWith(const QVector<Answer>& answers)
    {
        // The first answer must be armed before the click, because the whole import happens inside
        // it. The tests can therefore check the table as soon as this returns.
        answerInTurn(answers);
        widget<QPushButton>("btnLoadAccess")->click();
    }
    static Answer login(const QString& host, const QString& database)
    {
        return {"btnOK", [host, database](QWidget* dialog) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("editIp"))->setText(host);
                    dialog->findChild<QLineEdit*>(QStringLiteral("editServer"))->setText(database);
                    // The semicolon here and the brace in the password have a meaning of their own
                    // in an ODBC connection string, so every login also checks that they are
                    // escaped.
                    dialog->findChild<QLineEdit*>(QStringLiteral("editUser"))->setText(QStringLiteral("user;x"));
                    dialog->findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(QStringLiteral("p}w"));
                }};
    }
    Answer login() const { return login(QStringLiteral("localhost"), database_); }
    QStringList heads() const
    {
        QStringList texts;
        for (int column = 0; column < table()->columnCount(); ++column)
            texts << table()->horizontalHeaderItem(column)->text();
        return texts;
    }
    // Each cell must have an item, even for a null in the database, since its text is read without
    // a check.
    QStringList row(int r) const
    {
        QStringList texts;
        for (int column = 0; column < table()->columnCount(); ++column)
            texts << table()->item(r, column)->text();
        return texts;
    }

    // Static because SetUpTestSuite, which fills both, runs before any test object exists.
    static QTemporaryDir* dir_;
    static QString database_;
    // What the latest table chooser offered, and whether it showed its hint; both are set by
    // pick().
    QStringList offered_;
    bool hintShown_ = false;
};

QTemporaryDir* TableDatabaseImportTest::dir_ = nullptr;
QString TableDatabaseImportTest::database_;

TEST_F(TableDatabaseImportTest, SqlServerTableBecomesTextCellsUnderItsFieldNames)
{
    importWith({source("radioSql"), login(), pick(QStringLiteral("scores"))});

    EXPECT_TRUE(offered_.contains(QStringLiteral("scores")));
    EXPECT_FALSE(hintShown_);
    EXPECT_EQ(heads(), (QStringList{"name", "points", "note"}));
    ASSERT_EQ(table()->rowCount(), 2);
    // The null note becomes an empty text, and in the next row the real number 3 appears without
    // decimals.
    EXPECT_EQ(row(0), (QStringList{"a", "12.5", ""}));
    EXPECT_EQ(row(1), (QStringList{"b", "3", "x"}));
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("scores"));
    EXPECT_TRUE(editor->modified());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The connection lives for the import only.
    EXPECT_FALSE(QSqlDatabase::contains());
}

// The imported table is a new one, never saved over the table the editor had open.
TEST_F(TableDatabaseImportTest, AnImportStartsAnUntitledTable)
{
    // Opening a file first makes openedForEdit() true, so the checks after the import show that it
    // was reset.
    editor->openTableFile(QStringLiteral("/tables/hand-made.kvtbs"));
    ASSERT_TRUE(editor->openedForEdit());
    importWith({source("radioSql"), login(), pick(QStringLiteral("scores"))});
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_TRUE(editor->tablePath().isEmpty());
    EXPECT_FALSE(editor->openedForEdit());
    EXPECT_TRUE(editor->modified());
}

// Names that need quoting are queried as they were listed; the login stays filled.
TEST_F(TableDatabaseImportTest, TablesNeedingQuotesImportAndTheLoginStaysFilled)
{
    const struct {
        const char* table;
        QStringList heads;
        int rows;
        QString first;
    } cases[] = {
        {"three fields", {"one", "two", "three"}, 0, {}},
        {"two words", {"first name"}, 1, "w"},
        {"it's", {"v"}, 1, "q"},
        {"say \"hi\".x", {"v"}, 1, "h"},
    };
    // This first import types the login in. The ones in the loop only read the fields and click
    // OK, so they can connect only if the values were kept.
    importWith({source("radioSql"), login(), pick(QStringLiteral("scores"))});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QStringList kept;
        importWith({source("radioSql"),
                    {"btnOK",
                     [&kept](QWidget* dialog) {
                         for (const char* name : {"editIp", "editServer", "editUser", "editPassword"})
                             kept << dialog->findChild<QLineEdit*>(QLatin1String(name))->text();
                     }},
                    pick(QString::fromUtf8(c.table))});
        EXPECT_EQ(kept, (QStringList{"localhost", database_, "user;x", "p}w"}));
        EXPECT_EQ(heads(), c.heads);
        ASSERT_EQ(table()->rowCount(), c.rows);
        // "three fields" has heads but no rows, so it has no first cell to read.
        if (c.rows > 0) {
            EXPECT_EQ(table()->item(0, 0)->text(), c.first);
        }
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TableDatabaseImportTest, AccessListsTheTablesWhenItsSystemTableCannotBeRead)
{
    // This file is never created. The driver ignores the path it is given and the empty source
    // name leads to scores.db.
    dialogs.fileAnswers.enqueue(dir_->filePath(QStringLiteral("scores.accdb")));
    importWith({source("radioAccess"), pick(QStringLiteral("two words"))});

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select your Access file"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Access Files (*.mdb *.accdb)"));
    // All five tables made in SetUp are offered, and unlike with SQL Server the hint is visible.
    EXPECT_EQ(offered_.size(), 5);
    EXPECT_TRUE(hintShown_);
    EXPECT_EQ(heads(), QStringList{"first name"});
    EXPECT_EQ(row(0), QStringList{"w"});
}

TEST_F(TableDatabaseImportTest, OdbcSourceComesFromTheSourceChooser)
{
    QStringList listed;
    importWith({source("radioODBC"),
                {"btnOK",
                 [&listed](QWidget* chooser) {
                     auto* sources = chooser->findChild<QListWidget*>(QStringLiteral("sourceList"));
                     for (int row = 0; row < sources->count(); ++row)
                         listed << sources->item(row)->text();
                     sources->setCurrentRow(listed.indexOf(QStringLiteral("scores")));
                 }},
                pick(QStringLiteral("it's"))});
    // These are the two sections of odbc.ini. HOME points to the test's folder, so sources of the
    // user running the test cannot add to them.
    EXPECT_EQ(listed, (QStringList{"scores", "''"}));
    EXPECT_EQ(row(0), QStringList{"q"});
}

// Every way the import can end early: the table is left as it was.
TEST_F(TableDatabaseImportTest, FailuresLeaveTheTable)
{
    // A marker to find again after all four attempts.
    table()->item(0, 0)->setText(QStringLiteral("kept"));

    // An empty "Server Name": told at once, nothing connected.
    importWith({source("radioSql"), login(QStringLiteral("localhost"), QString())});
    // The list of answers ends with the login, because no table chooser opens after this failure.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("hint"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Database Failture"));
    // Without a name, contains() asks about the default connection.
    EXPECT_FALSE(QSqlDatabase::contains());

    // A database that cannot be opened.
    importWith({source("radioSql"), login(QStringLiteral("localhost"), dir_->filePath(QStringLiteral("no/such/a.db")))});
    // The folder in that path does not exist. SQLite would create a missing file in an existing
    // folder, so a wrong file name alone would not fail.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Database Failture"));
    EXPECT_FALSE(editor->modified());

    // The chosen table is gone before it is read. (Choosing names the table: that alone marks it modified.)
    importWith({source("radioSql"), login(),
                pick(QStringLiteral("scores"), [this](QWidget*) { fill({"drop table scores"}); })});
    // The table was still there when it was picked and was dropped just before OK, so the failure
    // comes from reading it.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Database Failture"));

    // Cancel in the table chooser.
    importWith({source("radioSql"), login(), {"btnCancel", {}}});
    // A cancel is the user's own choice, so it adds no message to the three before it.
    EXPECT_EQ(dialogs.shown.size(), 3);

    // A finished import of scores would have left two rows.
    EXPECT_EQ(table()->rowCount(), 8);
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("kept"));
    EXPECT_FALSE(QSqlDatabase::contains());
}

} // namespace

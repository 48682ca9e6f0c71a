/*
 * Builds a small modal chooser from the source names read once at construction. OK, Cancel and a
 * double click end its event loop, and the static entry point then turns the current row into a
 * connection string.
 */
#include "OdbcSourceDialog.h"

#include "OdbcDataSources.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

OdbcSourceDialog::OdbcSourceDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OdbcSourceDialog"));
    setWindowTitle(tr("Select Data Source"));
    auto* grid = new QGridLayout(this);
    sourceList = new QListWidget(this);
    sourceList->setObjectName(QStringLiteral("sourceList"));
    sourceList->addItems(OdbcDataSources::names());
    // Preselects the first source, so Enter on the default button takes it; an empty list has no
    // current item.
    if (sourceList->count() > 0)
        sourceList->setCurrentRow(0);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(sourceList, 0, 0, 1, 2);
    grid->addWidget(btnOK, 1, 0);
    grid->addWidget(btnCancel, 1, 1);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(sourceList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString OdbcSourceDialog::chooseConnectionString(QWidget* parent)
{
    OdbcSourceDialog dialog(parent);
    // OK can be pressed on an empty list, so acceptance alone does not prove there is an item to
    // read.
    if (dialog.exec() != QDialog::Accepted || !dialog.sourceList->currentItem())
        return QString();
    return OdbcDataSources::connectionString(dialog.sourceList->currentItem()->text());
}

#include "moc_OdbcSourceDialog.cpp"

/*
 * Builds a form with a monitor switch, a display area and a refresh period in milliseconds. The
 * constructor only lays it out and connects nothing.
 */
#include "MonitorOutputWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

// The child widgets are kept in no member, so code outside can find them only through their object
// names, which must stay as they are. The display area spans all four columns between the switch
// row and the refresh row.
MonitorOutputWidget::MonitorOutputWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MonitorOutputWidget"));
    setWindowTitle(tr("Form"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* monitor = new QCheckBox(tr("Monitor"), this);
    monitor->setObjectName(QStringLiteral("checkBox_monitor"));
    auto* display = new QWidget(this);
    display->setObjectName(QStringLiteral("widget_display"));
    auto* currentWindow = new QLabel(this);
    currentWindow->setObjectName(QStringLiteral("label_curShowWin"));
    auto* refreshLabel = new QLabel(tr("Refresh period:"), this);
    refreshLabel->setObjectName(QStringLiteral("label_refresh"));
    auto* refresh = new QSpinBox(this);
    refresh->setObjectName(QStringLiteral("spinBox_refresh"));
    refresh->setRange(1, 10000);
    refresh->setSuffix(tr("ms"));

    grid->addWidget(monitor, 0, 0);
    grid->addItem(new QSpacerItem(471, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 1, 3);
    grid->addWidget(display, 1, 0, 1, 4);
    grid->addWidget(currentWindow, 2, 0);
    grid->addItem(new QSpacerItem(299, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    grid->addWidget(refreshLabel, 2, 2);
    grid->addWidget(refresh, 2, 3);

    resize(563, 397);
    // Set before the form is first shown, since a change of modality has no effect on a visible
    // window.
    setWindowModality(Qt::ApplicationModal);
    // Makes the smallest and largest size equal, so the user can't resize the form.
    setFixedSize(563, 397);
}

#include "moc_MonitorOutputWidget.cpp"

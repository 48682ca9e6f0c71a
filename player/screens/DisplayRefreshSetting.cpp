/*
 * Runs a small modal form with one combo box of frame periods and hands the chosen one to the
 * LedSystem. Each entry carries its period in milliseconds as item data, and that number, not the
 * translated text, is matched and read back. The texts are set apart from the widgets, so a change
 * of language can redo them and leave the selection alone. chooseFramePeriod() joins the steps:
 * load the system's period, run the dialog, store the result.
 */
#include "DisplayRefreshSetting.h"

#include "system/LedSystem.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

struct RefreshEntry {
    const char* text;
    int milliseconds;
};

// An entry's place here is also its index in the combo box. retranslate() and kFallbackEntry both
// rely on that, so reordering or inserting entries means adjusting the fallback too.
// QT_TRANSLATE_NOOP only marks the texts for translation; tr() looks them up later.
const RefreshEntry kRefreshEntries[] = {
    {QT_TRANSLATE_NOOP("DisplayRefreshSetting", "1"), 1},   {QT_TRANSLATE_NOOP("DisplayRefreshSetting", "5"), 5},
    {QT_TRANSLATE_NOOP("DisplayRefreshSetting", "10"), 10}, {QT_TRANSLATE_NOOP("DisplayRefreshSetting", "15"), 15},
    {QT_TRANSLATE_NOOP("DisplayRefreshSetting", "30"), 30},
};

// The entry shown when the period in force is none of the listed ones: "15".
constexpr int kFallbackEntry = 3;

} // namespace

DisplayRefreshSetting::DisplayRefreshSetting(QWidget* parent) : QDialog(parent)
{
    buildForm();
    // The entries go in without text and get it from retranslate(), which therefore has to run
    // after this loop.
    for (const RefreshEntry& entry : kRefreshEntries)
        comboBox_refresh->addItem(QString(), entry.milliseconds);
    retranslate();
    connect(pBtn_OK, &QPushButton::clicked, this, &DisplayRefreshSetting::slotChangeDisplayRefresh);
    connect(pBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DisplayRefreshSetting::buildForm()
{
    setObjectName(QStringLiteral("DisplayRefreshSetting"));
    resize(327, 147);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);

    groupBox_refresh = new QGroupBox(this);
    QGroupBox* group = groupBox_refresh;
    group->setObjectName(QStringLiteral("groupBox_refresh"));
    group->setMinimumHeight(100);
    auto* inner = new QGridLayout(group);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setSpacing(6);
    inner->setContentsMargins(11, 11, 11, 11);
    label_refresh = new QLabel(group);
    label_refresh->setObjectName(QStringLiteral("label"));
    comboBox_refresh = new QComboBox(group);
    comboBox_refresh->setObjectName(QStringLiteral("comboBox_refresh"));
    comboBox_refresh->setMinimumWidth(64);
    inner->addWidget(label_refresh, 0, 0);
    inner->addWidget(comboBox_refresh, 0, 1);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    pBtn_OK = new QPushButton(this);
    pBtn_OK->setObjectName(QStringLiteral("pBtn_OK"));
    pBtn_Cancel = new QPushButton(this);
    pBtn_Cancel->setObjectName(QStringLiteral("pBtn_Cancel"));
    outer->addWidget(group, 0, 0, 1, 3);
    outer->addItem(new QSpacerItem(217, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    outer->addWidget(pBtn_OK, 1, 1);
    outer->addWidget(pBtn_Cancel, 1, 2);
}

void DisplayRefreshSetting::retranslate()
{
    setWindowTitle(tr("Display Refresh"));
    groupBox_refresh->setTitle(tr("Display Refresh"));
    label_refresh->setText(tr("Refresh:"));
    for (int entry = 0; entry < comboBox_refresh->count(); ++entry)
        comboBox_refresh->setItemText(entry, tr(kRefreshEntries[entry].text));
    pBtn_OK->setText(tr("OK"));
    pBtn_Cancel->setText(tr("Cancel"));
}

void DisplayRefreshSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// findData() returns -1 for a period that is not listed: 30 selects index 4, while 20 falls back
// to index 3.
void DisplayRefreshSetting::setRefreshValue(int value)
{
    const int entry = comboBox_refresh->findData(value);
    comboBox_refresh->setCurrentIndex(entry >= 0 ? entry : kFallbackEntry);
}

int DisplayRefreshSetting::refreshValue() const
{
    return comboBox_refresh->currentData().toInt();
}

// Cancel leaves the system as it was. OK stores what the box shows, even if untouched: a system at
// 20 opens on "15", and OK then makes its period 15.
int DisplayRefreshSetting::chooseFramePeriod(LedSystem& system)
{
    setRefreshValue(system.framePeriod());
    const int result = exec();
    if (result == QDialog::Accepted)
        system.setFramePeriod(refreshValue());
    return result;
}

void DisplayRefreshSetting::slotChangeDisplayRefresh()
{
    accept();
}

#include "moc_DisplayRefreshSetting.cpp"

#include "FragmentAttrWidget.h"

#include "playback/Act.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

FragmentAttrWidget::FragmentAttrWidget(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    setTexts();
    connectNameEdit(true);
}

void FragmentAttrWidget::buildForm()
{
    setObjectName(QStringLiteral("FragmentAttrWidget"));
    resize(536, 450);
    groupBox_program = new QGroupBox(this);
    groupBox_program->setObjectName(QStringLiteral("groupBox_program"));
    pLineEdit_programName = new QLineEdit(groupBox_program);
    pLineEdit_programName->setObjectName(QStringLiteral("pLineEdit_programName"));
    tableWidget_music = new QTableWidget(0, 2, groupBox_program);
    tableWidget_music->setObjectName(QStringLiteral("tableWidget_music"));
    groupBox_option = new QGroupBox(groupBox_program);
    groupBox_option->setObjectName(QStringLiteral("groupBox_option"));
    groupBox_option->setMaximumHeight(160);

    auto* programLayout = new QVBoxLayout(groupBox_program);
    programLayout->addWidget(pLineEdit_programName);
    programLayout->addWidget(tableWidget_music);
    programLayout->addWidget(groupBox_option);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(groupBox_program);
}

void FragmentAttrWidget::setTexts()
{
    groupBox_program->setTitle(tr("Program Attributes"));
    groupBox_option->setTitle(tr("Play Option"));
}

void FragmentAttrWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void FragmentAttrWidget::setFragment(Act* act)
{
    if (!act)
        return;
    fragment_ = &act->data();
    // Showing the stored name is no edit: it must not rebuild the program tree,
    // whose clicked node is often what loads the program.
    const QSignalBlocker blocker(pLineEdit_programName);
    pLineEdit_programName->setText(QString::fromStdString(fragment_->name));
}

void FragmentAttrWidget::clearFragment()
{
    fragment_ = nullptr;
}

void FragmentAttrWidget::clearMusicTable()
{
    const QSignalBlocker blocker(tableWidget_music);
    tableWidget_music->setRowCount(0);
}

void FragmentAttrWidget::connectNameEdit(bool on)
{
    if (on)
        connect(pLineEdit_programName, &QLineEdit::textChanged, this, &FragmentAttrWidget::slotFragmentNameChanged,
                Qt::UniqueConnection);
    else
        disconnect(pLineEdit_programName, &QLineEdit::textChanged, this, &FragmentAttrWidget::slotFragmentNameChanged);
}

void FragmentAttrWidget::setPlayOptionEnabled(bool enabled)
{
    groupBox_option->setEnabled(enabled);
}

void FragmentAttrWidget::slotFragmentNameChanged(const QString& text)
{
    if (!fragment_)
        return;
    fragment_->name = text.toStdString();
    emit signalRefreshTree();
}

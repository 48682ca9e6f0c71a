/*
 * Builds the dialog that offers a colour channel and a level, and turns its hiding into a signal.
 * The Ok button only closes the dialog; closing hides it through setVisible, so that one override
 * serves the button and direct calls to hide alike.
 */
#include "GraylevelTestPanel.h"

#include "ScreenTestKeys.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

GraylevelTestPanel::GraylevelTestPanel(QWidget* parent)
    : QDialog(parent)
    , m_colourGroup(new QButtonGroup(this))
    , m_levelBox(new QSpinBox(this))
{
    setGeometry(0, 0, 200, 100);
    auto* colourRow = new QHBoxLayout;
    // The position in this array becomes the button's id in the group, so reordering the names
    // changes what listeners receive.
    const char* const colours[] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"), QT_TR_NOOP("White")};
    for (int id = 0; id < 4; ++id) {
        auto* button = new QRadioButton(tr(colours[id]), this);
        m_colourGroup->addButton(button, id);
        colourRow->addWidget(button);
    }
    m_colourGroup->button(0)->setChecked(true);

    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(new QLabel(tr("Color Value"), this));
    m_levelBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_levelBox->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_levelBox->setRange(0, 255);
    m_levelBox->setValue(255);
    levelRow->addWidget(m_levelBox);

    auto* buttonRow = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Ok"), this);
    buttonRow->addWidget(new QLabel(this), 3);
    buttonRow->addWidget(ok, 1);
    ok->setFocus();
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(colourRow);
    rows->addLayout(levelRow);
    rows->addLayout(buttonRow);
    setWindowModality(Qt::WindowModal);
}

void GraylevelTestPanel::setVisible(bool visible)
{
    // Read before the base call changes it, so that hiding an already hidden panel sends nothing.
    const bool wasVisible = isVisible();
    QDialog::setVisible(visible);
    if (!visible && wasVisible)
        emit removeTestWindow();
}

void GraylevelTestPanel::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler is not called, so its closing on Escape does not run.
    if (isMonitorKey(event->key()))
        emit funcKeyPressed(event->key());
}

#include "moc_GraylevelTestPanel.cpp"

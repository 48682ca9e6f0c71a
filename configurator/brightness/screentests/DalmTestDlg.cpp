/*
 * Turns the three colour buttons, hiding and the function keys into signals for whoever draws the
 * test.
 */
#include "DalmTestDlg.h"

#include "ScreenTestKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

DalmTestDlg::DalmTestDlg(QWidget* parent)
    : QDialog(parent)
{
    m_form.setupUi(this);
    setWindowTitle(tr("Dalm Test"));
    for (QRadioButton* button : {m_form.radioButton_red, m_form.radioButton_green, m_form.radioButton_blue})
        connect(button, &QRadioButton::clicked, this, &DalmTestDlg::selectColor);
    connect(m_form.pushButton, &QPushButton::clicked, this, &QDialog::accept);
    // setChecked emits no clicked(), so construction sends no switchColor.
    m_form.radioButton_red->setChecked(true);
}

void DalmTestDlg::selectColor(bool)
{
    const QObject* source = sender();
    if (source == m_form.radioButton_red)
        emit switchColor(Qt::red);
    else if (source == m_form.radioButton_green)
        emit switchColor(Qt::green);
    else if (source == m_form.radioButton_blue)
        emit switchColor(Qt::blue);
}

void DalmTestDlg::setVisible(bool visible)
{
    // Read before the base call changes it, so hiding a hidden dialog sends no second signal.
    const bool wasVisible = isVisible();
    QDialog::setVisible(visible);
    if (!visible && wasVisible)
        emit removeTestWindow();
}

// Other keys stop here; passed on to QDialog, Escape would reject the dialog.
void DalmTestDlg::keyPressEvent(QKeyEvent* event)
{
    if (isMonitorKey(event->key()))
        emit funcKeyPressed(event->key());
}

#include "moc_DalmTestDlg.cpp"

/*
 * Wraps the options form in a dialog of fixed size and carries four numbers in and out of its spin
 * boxes. OK and Cancel close nothing until connectButtons() has been called.
 */
#include "SetTestPropertyDlg.h"

#include <QPushButton>
#include <QSpinBox>

SetTestPropertyDlg::SetTestPropertyDlg(QWidget* parent)
    : QDialog(parent)
{
    m_form.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Freezes the size that setupUi() has given the dialog, so it must come after it.
    setFixedSize(size());
    // Replaces the title the form has just set.
    setWindowTitle(tr("Options"));
}

void SetTestPropertyDlg::connectButtons()
{
    connect(m_form.btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form.btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SetTestPropertyDlg::setValues(int widthLines, int heightLines, int widthModule, int heightModule)
{
    m_form.spinBox_widthGird->setValue(widthLines);
    m_form.spinBox_heightGird->setValue(heightLines);
    m_form.spinBox_widthModule->setValue(widthModule);
    m_form.spinBox_heightModule->setValue(heightModule);
}

void SetTestPropertyDlg::getValues(int& widthLines, int& heightLines, int& widthModule, int& heightModule) const
{
    // Reads the boxes as they stand, even after Cancel, so the caller decides by the dialog's
    // result whether to use the values.
    widthLines = m_form.spinBox_widthGird->value();
    heightLines = m_form.spinBox_heightGird->value();
    widthModule = m_form.spinBox_widthModule->value();
    heightModule = m_form.spinBox_heightModule->value();
}

#include "moc_SetTestPropertyDlg.cpp"

/*
 * Shows a caller's map of names in line edits and hands the edited names back; m_remarks, the map
 * last given, decides which keys come back.
 */
#include "RemarkDialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

RemarkDialog::RemarkDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    const QList<QLineEdit*> edits = {ui.lineEdit_P1, ui.lineEdit_P2, ui.lineEdit_P3, ui.lineEdit_P4,
                                     ui.lineEdit_P5, ui.lineEdit_P6, ui.lineEdit_P7};
    for (int key = 0; key < edits.size(); ++key)
        m_edits.insert(key, edits[key]);
    connect(ui.pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

RemarkDialog::~RemarkDialog() = default;

void RemarkDialog::setRemarkInfo(const QMap<int, QString>& remarks)
{
    m_remarks = remarks;
    // A key without an edit, such as 9, gets a null from value() and is skipped, but stays in
    // m_remarks and returns unchanged.
    for (auto it = m_remarks.cbegin(); it != m_remarks.cend(); ++it) {
        if (QLineEdit* edit = m_edits.value(it.key()))
            edit->setText(it.value());
    }
}

void RemarkDialog::getRemarkInfo(QMap<int, QString>& remarks)
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // The test keeps operator[] from adding keys the caller did not give.
        if (m_remarks.contains(it.key()))
            m_remarks[it.key()] = it.value()->text();
    }
    remarks = m_remarks;
}

void RemarkDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_RemarkDialog.cpp"

#pragma once

#include "RemarkDialogForm.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QLineEdit;

// The names of a multi-function card's seven power channels, edited in seven
// line edits keyed 0 to 6 (channel k + 1). Only the keys last given come back:
// names typed for other channels stay in the dialog. Talks to no device.
class RemarkDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemarkDialog(QWidget* parent = nullptr);
    ~RemarkDialog() override;

    void setRemarkInfo(const QMap<int, QString>& remarks);
    void getRemarkInfo(QMap<int, QString>& remarks);

    const RemarkDialogForm& form() const { return ui; }

protected:
    void changeEvent(QEvent* event) override;

private:
    RemarkDialogForm ui;
    QMap<int, QLineEdit*> m_edits;
    QMap<int, QString> m_remarks;
};

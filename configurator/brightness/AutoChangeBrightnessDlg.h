#pragma once

#include "AutoBrightness.h"

#include <QDialog>
#include <QMessageBox>

#include <memory>

class QTableWidgetItem;
struct AutoChangeBrightnessDlgForm;

// Edits a sending card's automatic-brightness map: the enable switch, the
// sensor's place and up to 16 points (ambient light to screen brightness),
// kept one graduation apart. The record is the opener's and is written only
// by OK, as 16 points in ascending order of ambient light. Talks to no device.
class AutoChangeBrightnessDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPoints = 16;
    static constexpr int kFreeEnvironment = 65000;

    explicit AutoChangeBrightnessDlg(QWidget* parent = nullptr);
    ~AutoChangeBrightnessDlg() override;

    // Called after setAutoBrightness, so that showing the record runs no cell check.
    void initConnect();

public slots:
    void setAutoBrightness(p_sct_autoBrightness record);
    void enableWidget(bool enabled);
    void addItem();
    void clearSelectRow();
    void clearAllRows();
    void slotPreEdit(int row, int column);
    void slotEditItem(QTableWidgetItem* item);
    void slotFinish();

private:
    void setupPlot();
    void fillDefaultRows();
    void appendRow(int environment, const QString& brightness);
    int graduation() const;
    QList<int> environmentValues() const;
    void checkEnvironmentCell(QTableWidgetItem* item);
    void restoreValueBeforeEdit(QTableWidgetItem* item);
    // A box titled "WARAING" with the given buttons; the index of the one pressed.
    int showBox(const QString& text, const QStringList& buttons);

    std::unique_ptr<AutoChangeBrightnessDlgForm> m_form;
    p_sct_autoBrightness m_record = nullptr;
    int m_valueBeforeEdit = 0;
};

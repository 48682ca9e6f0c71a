#pragma once

#include <QDialog>
#include <QMap>
#include <QTime>

class QPushButton;
class QTableWidget;

// Edits the daily brightness curve of a Set Brightness command as a table of
// times of day and brightness values (20 to 100 per cent). The table is only read
// back on OK, which stores one point per distinct time, ordered by time whatever
// the order of the rows; Cancel keeps the stored curve, while the table keeps the
// user's rows for the next run.
class BrightCurveDialog : public QDialog {
    Q_OBJECT
public:
    using Curve = QMap<QTime, int>;

    explicit BrightCurveDialog(QWidget* parent = nullptr);

    // 06:00 60, 12:00 80, 18:00 60, 22:00 40.
    static Curve defaultCurve();

    // Replaces the stored curve and the table's rows.
    void setBrightCurve(const Curve& curve);
    Curve brightCurve() const { return curve_; }
    // The stored curve keyed by seconds since midnight.
    QMap<int, int> brightCurveSeconds() const;

public slots:
    void slotAddOneBrgTask();
    void slotDelOneBrgTask();
    void slotClearAllBrgTask();
    void slotSelectedItemChanged();
    void slotSetBrightCurveOK();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void appendRow(const QTime& time, int brightness);
    void renumberRows();

    Curve curve_;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_add = nullptr;
    QPushButton* pBtn_delete = nullptr;
    QPushButton* pBtn_clear = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
};

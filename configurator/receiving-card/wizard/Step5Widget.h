#pragma once

#include "GuideStep.h"
#include "ui_SettingStep5.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>

class QStandardItemModel;

// The wizard's point-tracing step, the last of both guides. The test window
// lights the pixels of the module's data chain one after another; the operator
// clicks, on a table of the module's rows and columns, the cell where each one
// lights, and the cells take their click numbers. Once every pixel of the broken
// lines is traced (lines x columns clicks) Complete hands the trace, as 1-based
// (column, row) points, to the manager, which derives the module's scan type; a
// trace it rejects, or one the operator does not confirm, starts again. The test
// window follows every click and, on the manager that drives it on the hardware,
// so does the screen.
class Step5Widget : public GuideStep {
    Q_OBJECT
public:
    explicit Step5Widget(QWidget* parent);
    ~Step5Widget() override;

    const QList<QPoint>& points() const { return m_points; }
    QStandardItemModel* gridModel() const { return m_model; }
    const Ui::SettingStep5& form() const { return ui; }

public slots:
    void previousStep();
    void complete();
    void itemClicked(const QModelIndex& index);
    void slotResetDescribleDots();
    void slotBackOneDot();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void setUpTable();
    int expectedClicks() const;
    // Has the manager follow the test window's drawing state.
    void mirrorTestWindow();
    // Shows the test window again and restarts the set-up for a new trace.
    void traceAgain();

    Ui::SettingStep5 ui;
    QStandardItemModel* m_model = nullptr;
    int m_rows = 0;
    int m_columns = 0;
    // The clicked cells in order; a cell shows its place in this list.
    QList<QModelIndex> m_history;
    QList<QPoint> m_points;
};

#pragma once

#include <QColor>
#include <QDialog>

class LedScreenBase;
class ParamSettingDisplayWindow;

namespace dialogs {
class IDialogs;
}

// One step of the set-up wizard: a modal dialog that the wizard's first page
// opens, runs and reads back by its step result. The step ends by Previous, Next
// (or Complete) or a confirmed Cancel; the title bar's close button asks the same
// cancel question, while Escape closes it with the result still Open, which the
// wizard takes as a cancel. Steps reach the hardware through the hub's active
// manager and paint the hub's set-up test window when one is open. GUI thread only.
class GuideStep : public QDialog {
    Q_OBJECT
public:
    enum StepResult { Previous = 0, Next = 1, Cancelled = 2, Open = 3 };
    // How the manager's record goes to every card: while testing, at the start
    // of a set-up and at its end.
    enum SetUpSend { SetUpTesting = 0, SetUpStart = 1, SetUpEnd = 2 };

    int stepResult() const { return m_result; }

public slots:
    // Asks "Do you want to cancel the setting ?"; Yes ends the step as Cancelled.
    void cancel();

protected:
    GuideStep(QWidget* parent, Qt::WindowFlags flags = {});

    // The window icon, and the dialog fixed to the size its form gave it.
    void finishSetUp();
    void finish(StepResult result);
    // Runs before a confirmed cancel closes the step.
    virtual void onCancelled() {}
    void closeEvent(QCloseEvent* event) override;

    static LedScreenBase& screen();
    // The open set-up test window, or null.
    static ParamSettingDisplayWindow* testWindow();
    static dialogs::IDialogs& dialogs();
    // A "Zerur" question with Yes and No, No the default; true for Yes.
    static bool askYes(const QString& text);
    // Fills the test window with colour and has the manager show it too.
    static void showTestColour(const QColor& colour);

private:
    int m_result = Open;
};

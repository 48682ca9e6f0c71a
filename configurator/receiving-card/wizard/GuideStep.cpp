/*
 * Gives the wizard's steps their common ending and their access to the hub. finish records a
 * result and closes; closeEvent then lets the dialog go, or asks the cancel question when no
 * result has been recorded.
 */
#include "GuideStep.h"

#include "CentralHub.h"
#include "ConfiguratorWidgetResources.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "PatternStage.h"

#include <QCloseEvent>
#include <QIcon>

GuideStep::GuideStep(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void GuideStep::finishSetUp()
{
    initConfiguratorWidgetResources();
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setFixedSize(size());
}

void GuideStep::cancel()
{
    if (!askYes(tr("Do you want to cancel the setting ?")))
        return;
    onCancelled();
    finish(Cancelled);
}

// The result is set before close, because closeEvent would otherwise still see Open and ask the
// cancel question.
void GuideStep::finish(StepResult result)
{
    m_result = result;
    close();
}

void GuideStep::closeEvent(QCloseEvent* event)
{
    if (m_result == Open)
        cancel();
    // Still Open after cancel means the operator answered No, so the event is ignored and the step
    // stays on screen. After Yes, finish has already set Cancelled and closing goes on.
    if (m_result == Open) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

LedScreenBase& GuideStep::screen()
{
    return *CentralHub::instance()->getLedScreenBase();
}

ParamSettingDisplayWindow* GuideStep::testWindow()
{
    return CentralHub::instance()->getPatternStage()->getParaSettingWindow();
}

dialogs::IDialogs& GuideStep::dialogs()
{
    return CentralHub::instance()->dialogs();
}

bool GuideStep::askYes(const QString& text)
{
    constexpr int kYes = 0;
    constexpr int kNo = 1;
    return dialogs().choice(nullptr, tr("Zerur"), text, {tr("Yes"), tr("No")}, kNo) == kYes;
}

void GuideStep::showTestColour(const QColor& colour)
{
    if (ParamSettingDisplayWindow* window = testWindow())
        window->setBgColor(colour);
    screen().setParaSettingTestBColor(colour);
}

#include "moc_GuideStep.cpp"

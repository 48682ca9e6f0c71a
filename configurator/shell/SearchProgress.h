#pragma once

#include "CardUpdateDialogForm.h"

#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QWidget;
class SingleShotTimer;

// The search progress dialog of the hardware windows: a bar counting the seconds
// of a search, the lines of what was found, Close and a Stop/Find button. Made
// when a search starts and none exists. A step armed for a search that has since
// been started again does nothing, so a restarted search counts from its own start.
class SearchProgress : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMs = 1000;

    explicit SearchProgress(SingleShotTimer& timer, QObject* parent = nullptr);
    ~SearchProgress() override;

    // Makes the dialog when absent: modal, without parent, the owner's window flags
    // minus the help and close buttons, the bar from 0 to maximum. Close and the
    // dialog's rejection run close, the second button runs stop.
    void ensure(QWidget* owner, int maximum, std::function<void()> close, std::function<void()> stop);
    void destroy();
    bool exists() const { return m_dialog != nullptr; }
    QDialog* dialog() const { return m_dialog; }
    CardUpdateDialogForm* form() const { return m_dialog ? &m_form : nullptr; }

    // A new search: no text, counting from 0, the bar at 0, the step chain renewed,
    // the texts in the language now chosen.
    void restart();
    // Counting from 0 again, in the running step chain.
    void resetCount()
    {
        m_done = false;
        m_count = 0;
    }
    // Counts one second unless done; true once the count has reached maximum.
    bool count(int maximum);
    // Runs step after a second, unless the search is restarted before.
    void armNext(QObject* receiver, std::function<void()> step);

    bool done() const { return m_done; }
    void setDone(bool done) { m_done = done; }
    int seconds() const { return m_count; }
    void setButtonText(const QString& text);
    void clearText();
    void appendLine(const QString& line);

private:
    SingleShotTimer& m_timer;
    QDialog* m_dialog = nullptr;
    mutable CardUpdateDialogForm m_form;
    bool m_done = false;
    int m_count = 0;
    int m_run = 0;
};

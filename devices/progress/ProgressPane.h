#pragma once

#include <QMovie>
#include <QObject>
#include <QString>

#include <memory>

class QDialog;
class QLabel;

namespace dialogs {
class IDialogs;
}

// The process-wide wait window: a modal, frameless, transparent dialog with an
// animated picture and a percentage, shown while the transports and managers
// report progress and hidden when they finish. The hub owns the singleton
// (instance() on start, destroyInstance() on exit); everyone else only reports to
// it. GUI thread only: reports from worker threads must arrive queued.
// Information boxes go through an injected dialogs interface (Qt's message boxes
// unless setDialogs replaces them), so tests never wait on a modal box.
class ProgressPane : public QObject {
    Q_OBJECT
public:
    static ProgressPane* instance();
    static void destroyInstance();

    ~ProgressPane() override;

    void setIsShowProcessBar(bool show);
    bool isShowProcessBar() const { return m_showProcessBar; }
    // Not owned; null restores Qt's message boxes.
    void setDialogs(dialogs::IDialogs* dialogs);

public slots:
    void slotProcessRatio(int max, int ratio);
    void slotProcessFinished();
    void slotAwokeMessage(QString str);
    void getCurrState(QMovie::MovieState state);

signals:
    void signalProgressPaneHide();

protected:
    ProgressPane();

    void startProcessRun();
    void init();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopProcessRun();

    static ProgressPane* s_instance;

    QMovie* m_movie = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QString m_pictureFile = QStringLiteral(":images/wait.gif");
    QLabel* m_textLabel = nullptr;
    QDialog* m_window = nullptr;
    bool m_showProcessBar = true;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    dialogs::IDialogs* m_dialogs = nullptr;
};

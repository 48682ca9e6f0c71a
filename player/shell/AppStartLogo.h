#pragma once

#include <QSplashScreen>
#include <QStringList>

class QProgressBar;

// The start-up splash: a picture with a progress bar and the latest start-up
// messages, alive from before the main window is made until the LED system runs.
class AppStartLogo : public QSplashScreen {
    Q_OBJECT
public:
    // Made on first use, without a parent, centred on the work area.
    static AppStartLogo* instance();
    // Deletes the splash; the next instance() makes a new one.
    static void release();

    // One start-up step: the bar moves on (from 0 again after 8) and the message
    // joins the four latest shown under a blank first line.
    void showStartMessage(const QString& message);

    int progressValue() const;

public slots:
    void progressChanged(int value);

private:
    AppStartLogo();

    int m_step = 0;
    QStringList m_messages;
    QProgressBar* m_progressBar = nullptr;
};

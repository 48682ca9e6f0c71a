/*
 * Keeps one splash object in a global pointer, created on demand and destroyed by release(), and
 * turns each start-up message into a bar step plus a redrawn text block. showStartMessage() moves
 * the bar first; a changed value comes back through valueChanged to progressChanged(), which
 * repaints, and then the joined messages are shown. The resources have to be ensured before
 * construction, because the constructor loads its picture from a resource path.
 */
#include "AppStartLogo.h"

#include "ShellResources.h"
#include "WorkArea.h"

#include <QFont>
#include <QPixmap>
#include <QProgressBar>

namespace {

AppStartLogo* g_splash = nullptr;

constexpr int kLastStep = 8;
constexpr int kShownMessages = 4;
constexpr int kWidth = 400;
constexpr int kHeight = 250;

const char* const kBarStyle = "QProgressBar {border: 2px solid grey;border-radius: 5px;text-align: center;}"
                              "QProgressBar::chunk {background-color: #CD96CD;width: 10px;margin: 0.5px;}";

} // namespace

AppStartLogo* AppStartLogo::instance()
{
    if (!g_splash) {
        ensureShellResources();
        g_splash = new AppStartLogo;
    }
    return g_splash;
}

void AppStartLogo::release()
{
    delete g_splash;
    g_splash = nullptr;
}

AppStartLogo::AppStartLogo()
    : QSplashScreen(QPixmap(QStringLiteral(":/main_page/images/StartUp1.bmp")))
{
    const QSize workArea = fullScreenClientSize();
    setGeometry(workArea.width() / 2 - kWidth / 2, workArea.height() / 2 - kHeight / 2, kWidth, kHeight);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, kLastStep);
    m_progressBar->setValue(0);
    m_progressBar->setGeometry(0, 230, kWidth, 20);
    QFont font = m_progressBar->font();
    font.setPointSize(14);
    m_progressBar->setFont(font);
    m_progressBar->setStyleSheet(QString::fromLatin1(kBarStyle));
    connect(m_progressBar, &QProgressBar::valueChanged, this, &AppStartLogo::progressChanged);
}

void AppStartLogo::showStartMessage(const QString& message)
{
    // The ninth call shows 8 and leaves m_step at 9, so the tenth starts again from 0.
    if (m_step > kLastStep)
        m_step = 0;
    m_progressBar->setValue(m_step);
    ++m_step;

    m_messages.append(message);
    if (m_messages.size() > kShownMessages)
        m_messages.removeFirst();

    QString text = QStringLiteral(" ");
    for (const QString& shown : m_messages)
        text += QLatin1Char('\n') + shown;
    showMessage(tr(text.toUtf8().constData()), Qt::AlignLeft | Qt::AlignTop, Qt::white);
}

int AppStartLogo::progressValue() const
{
    return m_progressBar->value();
}

void AppStartLogo::progressChanged(int)
{
    // repaint() draws at once, where update() would wait for the event loop to get its turn.
    repaint();
}

#include "moc_AppStartLogo.cpp"

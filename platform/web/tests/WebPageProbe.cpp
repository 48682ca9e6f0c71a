// Shows one web page as the player does, in a process of its own: prints "shown"
// and ends with 0 once the page's picture is there, ends with 1 when none comes
// within the milliseconds of the second argument (30000 without).
// The web engine ends the process it cannot start in, so only another process can
// show that it did not.
#include "IPageRenderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    std::unique_ptr<IPageRenderer> renderer = createPageRenderer();
    renderer->load(QUrl(QString::fromLocal8Bit(argv[1])), QSize(80, 60));
    QImage page;
    const int patienceMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30000;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < patienceMs) {
        app.processEvents(QEventLoop::AllEvents, 50);
        if (renderer->takeFrame(0, page) > 0 && (page.pixel(40, 30) & 0xFFFFFF) == 0x00FF00u) {
            QTextStream(stdout) << "shown" << Qt::endl;
            return 0;
        }
        QThread::msleep(10);
    }
    QTextStream(stdout) << renderer->failure() << Qt::endl;
    return 1;
}

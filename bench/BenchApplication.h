#pragma once

#include <QApplication>
#include <QTemporaryDir>

// Data folders live under HOME: a benchmark gets a private one, gone afterwards, and
// the offscreen platform unless one is chosen.
struct PrivateBenchHome {
    PrivateBenchHome()
    {
        qputenv("HOME", folder.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir folder;
};

// The widget application of a benchmark, made after its private HOME.
class BenchApplication : private PrivateBenchHome, public QApplication {
public:
    BenchApplication(int& argc, char** argv) : PrivateBenchHome(), QApplication(argc, argv) {}
};

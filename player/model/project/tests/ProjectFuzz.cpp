/*
 * Turns fuzz input into files and loads them. The engine, the system root and the scratch folder
 * are made once and shared by the inputs, while the model is new for each one and gone when the
 * function returns. An input that cannot be written to the scratch file is skipped.
 */
#include "project/tests/ProjectFuzz.h"

#include "project/ProgramFile.h"
#include "project/TempletActFile.h"
#include "project/tests/ProjectModel.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// What loading needs around it, made once for the whole run.
struct LoadingPlace {
    LoadingPlace() : engine(clock) { engine.init(0); }
    ~LoadingPlace() { engine.shutdown(); }

    // The input as a file, or empty when it cannot be written.
    QString file(const uint8_t* data, size_t size)
    {
        const QString path = scratch.filePath(QStringLiteral("fuzz.xml"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        // The same file is overwritten for each input; truncating it keeps the tail of a longer
        // predecessor out.
        out.write(reinterpret_cast<const char*>(data), qint64(size));
        return path;
    }

    ProjectRoot root;
    QTemporaryDir scratch;
    ManualClock clock{2'200'000'000};
    MessageEngine engine;
};

// Made at the first call and kept until the program ends.
LoadingPlace& place()
{
    static LoadingPlace instance;
    return instance;
}

} // namespace

void fuzzProgramFileInput(const uint8_t* data, size_t size)
{
    const QString path = place().file(data, size);
    if (path.isEmpty())
        return;
    Model model(place().engine);
    ProgramFile(model.screens, model.commands, place().engine).load(path);
    // The root notes plain pointers to loaded screens. They are dropped before the model goes, so
    // none are carried into the next input.
    place().root.screens.clear();
}

void fuzzTemplateInput(const uint8_t* data, size_t size)
{
    const QString path = place().file(data, size);
    if (path.isEmpty())
        return;
    Model model(place().engine);
    TempletActFile templet;
    // The owner is set before loading because the loaded act is added to that screen.
    templet.setOwner(model.addScreen("fuzz"));
    templet.load(path);
}

/*
 * Runs one document through soffice and sorts the result into an Outcome. A conversion looks up
 * the program, starts it with the converter's profile, waits in a local event loop, ends the
 * process group, and only then judges the exit state and looks for the written file. The profile
 * outlives a single call and is dropped after a timeout or a failed run, so the next conversion
 * starts with a fresh one.
 */
#include "OfficeConverter.h"

#include "GroupedProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

namespace {

const int kStartLimitMs = 10000;

QString findOutput(const QString& outDir, const QString& target)
{
    // "html:HTML (StarWriter)" gives "html" and so the pattern "*.html"; a target without a colon
    // is used whole.
    const QString suffix = target.section(QLatin1Char(':'), 0, 0);
    // The first match by name wins, so a file with this extension already in outDir could be taken
    // for the result.
    const QFileInfoList files = QDir(outDir).entryInfoList({QStringLiteral("*.") + suffix}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

// Runs the event loop until the process ends or the limit passes; true when it ended.
bool waitWithinLimit(QProcess& process, int limitMs)
{
    // A process that has already ended sends no further finished signal, and the loop would then
    // sit out the whole limit.
    if (process.state() == QProcess::NotRunning)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(limitMs);
    loop.exec();
    // Asks the process, not which signal stopped the loop, so one that ends just as the timer
    // fires still counts as ended.
    return process.state() == QProcess::NotRunning;
}

} // namespace

OfficeConverter::OfficeConverter(ConverterSettings settings)
    : settings_(std::move(settings))
{
}

QString OfficeConverter::programPath() const
{
    return QStandardPaths::findExecutable(settings_.program);
}

bool OfficeConverter::isInstalled() const
{
    return !programPath().isEmpty();
}

OfficeConverter::Result OfficeConverter::convert(const QString& sourceFile, const QString& target, const QString& outDir)
{
    // Starts out as NotStarted, which the two early returns below rely on.
    Result result;
    const QString program = programPath();
    if (program.isEmpty()) {
        qWarning() << "office converter not found:" << settings_.program;
        return result;
    }

    GroupedProcess process;
    process.setProgram(program);
    // An absolute path never reads as an option or a macro URL.
    process.setArguments({QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                          QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                          profile_.installationArgument(program), QStringLiteral("--convert-to"), target,
                          QStringLiteral("--outdir"), outDir, QFileInfo(sourceFile).absoluteFilePath()});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(kStartLimitMs)) {
        qWarning() << "office converter could not start:" << program << process.errorString();
        return result;
    }

    // Must be taken before endGroup(), after which the process is no longer running in either
    // case.
    const bool ended = waitWithinLimit(process, settings_.timeLimitMs);
    // Sweeps the group too when soffice left something behind.
    process.endGroup();
    if (!ended) {
        qWarning() << "office conversion of" << sourceFile << "ended at the time limit of" << settings_.timeLimitMs << "ms";
        // A killed soffice leaves its lock in the profile.
        profile_.discard();
        result.outcome = Outcome::TimedOut;
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "office conversion of" << sourceFile << "failed with exit code" << process.exitCode();
        profile_.discard();
        result.outcome = Outcome::Failed;
        return result;
    }
    result.outputFile = findOutput(outDir, target);
    // A zero exit code does not prove that a file was written, so the folder decides.
    result.outcome = result.outputFile.isEmpty() ? Outcome::NoOutput : Outcome::Converted;
    return result;
}

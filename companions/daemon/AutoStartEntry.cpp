/*
 * Writes a desktop entry into the user's autostart folder so that a program starts with the
 * session. registerAutoRun() quotes the path with execValue(), takes the file's place from
 * entryPath(), makes the folder and then saves the text. A refused path or a folder that cannot be
 * made stops it before anything is written.
 */
#include "AutoStartEntry.h"

#include "CheckedSaveFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AutoStartEntry {

namespace {

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString execValue(const QString& executablePath)
{
    // A control character such as a line break would end the Exec line early. An accepted path
    // gives at least the two quotes, so an empty result clearly means refusal.
    if (executablePath.isEmpty() || hasControlCharacter(executablePath))
        return {};
    // Inside double quotes '"', '`', '$' and '\' are escaped by a backslash; the
    // string escape of the value then doubles every backslash, and '%' is doubled
    // so that it is no field code.
    QString quoted;
    for (QChar c : executablePath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    // Must follow the loop, so that the backslashes it added are doubled too: $ becomes \$ and
    // then \\$, and a single backslash ends as four.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return '"' + quoted + '"';
}

QString entryPath(const QString& executablePath)
{
    const QString autostart
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    // /opt/kit.v2.bin gives kit.v2.desktop; programs with equal base names share one entry.
    return autostart + '/' + QFileInfo(executablePath).completeBaseName() + QStringLiteral(".desktop");
}

bool registerAutoRun(const QString& executablePath, QString* error)
{
    const auto fail = [error](const QString& why) {
        qWarning().noquote() << "No autostart entry:" << why;
        if (error)
            *error = why;
        return false;
    };
    const QString exec = execValue(executablePath);
    if (exec.isEmpty())
        return fail(QStringLiteral("the program's path has a control character"));
    const QString path = entryPath(executablePath);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(path).path()));
    const QString name = QFileInfo(executablePath).completeBaseName();
    // The two-argument arg() fills both places in one pass, so a %2 inside the name is not
    // replaced.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n")
                              .arg(name, exec);
    return CheckedSaveFile::write(path, entry.toUtf8(), error);
}

} // namespace AutoStartEntry

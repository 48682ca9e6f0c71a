#pragma once

#include "ConverterProfile.h"

#include <QString>

struct ConverterSettings {
    // Found on PATH unless absolute.
    QString program = QStringLiteral("soffice");
    // A conversion still running after this is ended and reported.
    int timeLimitMs = 120000;
};

// Stands in for the office applications' automation: converts one document with
// LibreOffice headless ("soffice --convert-to"), started with an argument list
// (never through a shell) in a process group of its own and a private profile.
// The event loop keeps running while soffice works, so the user interface stays
// alive. Conversions of one converter run one at a time (GUI thread only).
class OfficeConverter {
public:
    enum class Outcome {
        Converted,
        NotStarted, // soffice missing or not executable
        Failed,     // soffice crashed or reported an error
        TimedOut,   // ended at the time limit
        NoOutput,   // soffice ran but could not open or convert the document
    };
    struct Result {
        Outcome outcome = Outcome::NotStarted;
        QString outputFile;
    };

    explicit OfficeConverter(ConverterSettings settings = ConverterSettings());

    // target is soffice's "--convert-to" argument, e.g. "pdf" or "html:HTML (StarWriter)";
    // the part before ":" is the extension of the file written into outDir.
    // Whether the converter program is there to run: what the imports ask before they
    // offer a file (checkOfficeInstalled).
    bool isInstalled() const;

    Result convert(const QString& sourceFile, const QString& target, const QString& outDir);

private:
    QString programPath() const;

    ConverterSettings settings_;
    ConverterProfile profile_;
};

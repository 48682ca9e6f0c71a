#pragma once

#include <QString>
#include <QTranslator>

// Marks every text of one context with a leading "~", so a language change shows
// in what a window translates anew, and what it leaves untranslated stands out.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : context_(context) {}

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, context_) == 0 ? QStringLiteral("~") + QLatin1String(source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char* context_;
};

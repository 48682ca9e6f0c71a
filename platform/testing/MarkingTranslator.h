#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A language in which every text of one translation context reads "<text>", so a
// text left in the former language shows; installed for its lifetime. Each widget
// gets its LanguageChange event once the events posted are sent.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context)
        : m_context(QLatin1String(context))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == m_context ? QStringLiteral("<%1>").arg(QLatin1String(source)) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const QString m_context;
};

#include "video/VlcLog.h"

#include <vlc/vlc.h>

#include <QString>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcVlc, "orvexa.vlc", QtWarningMsg)

namespace {

std::atomic<bool> audioMissing{false};

void logMessage(void*, int level, const libvlc_log_t* context, const char* format, va_list args)
{
    char text[512];
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    const char* module = nullptr;
    const char* header = nullptr;
    uintptr_t id = 0;
    libvlc_log_get_object(context, &module, &header, &id);
    VlcLog::take(level, module, QString::fromUtf8(text));
}

} // namespace

namespace VlcLog {

void route(libvlc_instance_t* instance)
{
    if (instance)
        libvlc_log_set(instance, &logMessage, nullptr);
}

bool noAudioOutput()
{
    return audioMissing;
}

void take(int level, const char* objectKind, const QString& text)
{
    if (level < LIBVLC_ERROR) {
        qCDebug(lcVlc).noquote() << objectKind << text;
        return;
    }
    if (objectKind && std::strcmp(objectKind, "audio output") == 0) {
        if (!audioMissing.exchange(true))
            qCWarning(lcVlc).noquote() << "No audio output can be opened (" << text
                                       << "): videos play their pictures without sound";
        else
            qCDebug(lcVlc).noquote() << objectKind << text;
        return;
    }
    qCWarning(lcVlc).noquote() << objectKind << text;
}

} // namespace VlcLog

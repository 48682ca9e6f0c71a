/*
 * Turns libvlc's printf-style messages into lines of Qt's log and learns from them that sound is
 * unavailable. route installs logMessage, which formats each message and passes it to take; there
 * the decoder's report of a failed audio output sets audioMissing, the flag noAudioOutput reads.
 */
#include "video/VlcLog.h"

#include <vlc/vlc.h>

#include <QString>

#include <atomic>
#include <cstdarg>
#include <cstdio>

Q_LOGGING_CATEGORY(lcVlc, "orvexa.vlc", QtWarningMsg)

namespace {

std::atomic<bool> audioMissing{false};

void logMessage(void*, int level, const libvlc_log_t* context, const char* format, va_list args)
{
    // A longer message is cut to 511 bytes plus the terminator.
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

void takeNoAudioOutput()
{
    // exchange returns the old value, so even with calls from several threads just one logs the
    // warning.
    if (!audioMissing.exchange(true))
        qCWarning(lcVlc) << "No audio output can be opened: videos play their pictures without sound";
}

void take(int level, const char* objectKind, const QString& text)
{
    const QLatin1String kind(objectKind ? objectKind : "");
    // Each audio module that could not open a device says why; whether any could is
    // told by the decoder that wanted one.
    const bool noAudio = kind == QLatin1String("decoder") && text.contains(QLatin1String("failed to create audio output"));
    // Once the flag is set, further reports fall through to the debug branch.
    if (noAudio && !audioMissing) {
        takeNoAudioOutput();
        return;
    }
    if (level < LIBVLC_ERROR || noAudio || kind == QLatin1String("audio output"))
        qCDebug(lcVlc).noquote() << kind << text;
    else
        qCInfo(lcVlc).noquote() << kind << text;
}

} // namespace VlcLog

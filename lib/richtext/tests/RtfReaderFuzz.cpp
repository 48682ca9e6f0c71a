/*
 * Drives the reader and writer in a round trip where refused input ends quietly and only the plain
 * text, not the formatting, is compared.
 */
#include "RtfReaderFuzz.h"

#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

namespace {

// Character formats resolve fonts, which need the application object.
void ensureGuiApplication()
{
    // The application object keeps referring to argc and argv for as long as it lives, so both
    // must be static.
    static int argc = 1;
    static char name[] = "fuzz_rtfreader";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

} // namespace

void fuzzRtfReader(const uint8_t* data, size_t size)
{
    ensureGuiApplication();
    QTextDocument document;
    if (!RtfReader::read(QByteArray(reinterpret_cast<const char*>(data), int(size)), document))
        return;
    QTextDocument again;
    if (!RtfReader::read(RtfWriter::write(document), again) || again.toPlainText() != document.toPlainText())
        std::abort();
}

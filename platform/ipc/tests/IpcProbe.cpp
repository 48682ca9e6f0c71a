// The other process of the ipc tests. Modes:
//   read <block>            open the block as a reader, then answer commands on stdin:
//                           "frame <seed> <timeout ms>", "whole <frames> <timeout ms>",
//                           "state", "quit"
//   write <block> <bytes>   open the block as a writer and wait until killed or stdin closes
//   holdlock <mutex>        lock a named mutex and wait until killed or stdin closes
#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "FramePattern.h"
#include "NamedMutex.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void waitForStdinEnd()
{
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
    }
}

std::string describeFrame(ipc::FrameBlockReader& reader, unsigned seed, int timeoutMs)
{
    if (!reader.waitForFrame(timeoutMs))
        return "frame timeout";
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> pixels;
    if (!reader.readFrame(bitmap, pixels, timeoutMs))
        return "frame unreadable " + reader.errorString();
    std::ostringstream out;
    out << "frame type=" << bitmap.type << " w=" << bitmap.width << " h=" << bitmap.height
        << " bpl=" << bitmap.widthBytes << " planes=" << bitmap.planes << " bpp=" << bitmap.bitsPixel
        << " bits=" << bitmap.bits << " pattern=" << (matchesFramePattern(pixels, seed) ? "ok" : "bad");
    return out.str();
}

// Reads up to count new frames of 32-bit pixels that each hold one value, rising
// from frame to frame: how many came, how many were torn, how many went back.
std::string checkWholeFrames(ipc::FrameBlockReader& reader, int count, int timeoutMs)
{
    int read = 0;
    int torn = 0;
    int older = 0;
    uint32_t last = 0;
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> bytes;
    while (read < count && reader.waitForFrame(timeoutMs) && reader.readFrame(bitmap, bytes, timeoutMs)) {
        std::vector<uint32_t> pixels(bytes.size() / 4);
        std::memcpy(pixels.data(), bytes.data(), pixels.size() * 4);
        ++read;
        torn += std::all_of(pixels.begin(), pixels.end(), [&](uint32_t p) { return p == pixels.front(); }) ? 0 : 1;
        older += !pixels.empty() && pixels.front() < last ? 1 : 0;
        last = pixels.empty() ? last : pixels.front();
    }
    std::ostringstream out;
    out << "whole read=" << read << " torn=" << torn << " older=" << older;
    return out.str();
}

int readBlock(const std::string& name)
{
    ipc::FrameBlockReader reader(name);
    if (!reader.open()) {
        say("open-failed " + reader.errorString());
        return 1;
    }
    std::ostringstream opened;
    opened << "opened size=" << reader.blockSize() << " state=" << reader.state() << " interval=" << reader.interval()
           << " event=" << reader.eventName() << " mutex=" << reader.mutexName();
    say(opened.str());
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "frame") {
            unsigned seed = 0;
            int timeoutMs = 0;
            in >> seed >> timeoutMs;
            say(describeFrame(reader, seed, timeoutMs));
        } else if (command == "whole") {
            int count = 0;
            int timeoutMs = 0;
            in >> count >> timeoutMs;
            say(checkWholeFrames(reader, count, timeoutMs));
        } else if (command == "state") {
            say("state=" + std::to_string(reader.state()));
        } else if (command == "quit") {
            break;
        }
    }
    return 0;
}

int writeBlock(const std::string& name, size_t bytes)
{
    ipc::FrameBlockWriter writer(name);
    if (!writer.open(bytes)) {
        say("write-failed " + writer.errorString());
        return 1;
    }
    say("writing");
    waitForStdinEnd();
    return 0;
}

int holdLock(const std::string& name)
{
    ipc::NamedMutex mutex;
    if (!mutex.open(name) || !mutex.lock()) {
        say("lock-failed " + mutex.errorString());
        return 1;
    }
    say("locked");
    waitForStdinEnd();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "read" && argc == 3)
        return readBlock(argv[2]);
    if (mode == "write" && argc == 4)
        return writeBlock(argv[2], std::strtoul(argv[3], nullptr, 10));
    if (mode == "holdlock" && argc == 3)
        return holdLock(argv[2]);
    std::cerr << "usage: ipc_probe read <block> | write <block> <bytes> | holdlock <mutex>\n";
    return 2;
}

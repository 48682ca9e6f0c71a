// Records frames as a screen's recorder does, then waits to be killed, so a test
// can see what a crash in the middle of a recording leaves behind.
//   record_probe <path> <frames>
// Prints "recorded <frames>" once every frame is in the file; ends when its input closes.
#include "ManualClock.h"
#include "MessageEngine.h"
#include "output/FileOut.h"
#include "output/FrameQueue.h"
#include "output/tests/FramePictures.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_probe <path> <frames>\n");
        return 2;
    }
    ManualClock clock;
    MessageEngine engine(clock);
    engine.init(0);
    FrameQueue queue;
    auto* out = new FileOut();
    out->addRef();
    if (out->open(&engine, &queue, QString::fromLocal8Bit(argv[1]), 0) != 0) {
        std::fprintf(stderr, "cannot record to %s\n", argv[1]);
        return 1;
    }
    engine.registerObject(out, 0);
    engine.runPending();
    const int frames = std::atoi(argv[2]);
    for (int seed = 1; seed <= frames; ++seed) {
        queue.putReady(patternFrame(101, 5, static_cast<unsigned>(seed)));
        out->kick();
        engine.runPending();
    }
    std::printf("recorded %d\n", frames);
    std::fflush(stdout);
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

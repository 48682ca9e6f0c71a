/*
 * Lays one fuzz input into a shared memory block and runs a reader over it. The block is made and
 * removed for each input, while one mutex and event serve the whole run. What the reads return is
 * not checked.
 */
#include "FrameBlockFuzz.h"

#include "FrameBlockReader.h"
#include "NamedEvent.h"
#include "NamedMutex.h"
#include "SharedMemory.h"
#include "UniqueName.h"

#include <cstring>

namespace {

// The block's mutex and event, made once for the whole run and removed at its end.
struct BlockParts {
    BlockParts()
    {
        mutex.create(name + "_mutex");
        event.create(name + "_event");
    }
    ~BlockParts()
    {
        ipc::NamedMutex::remove(name + "_mutex");
        ipc::NamedEvent::remove(name + "_event");
    }

    const std::string name = uniqueName("FZ");
    ipc::NamedMutex mutex;
    ipc::NamedEvent event;
};

void writeNames(unsigned char* block, const std::string& name)
{
    using ipc::FrameBlockLayout;
    // One clear spans both name fields, so the mutex field must directly follow the event field.
    std::memset(block + FrameBlockLayout::EventNameOffset, 0, 2 * FrameBlockLayout::NameFieldSize);
    std::strcpy(reinterpret_cast<char*>(block + FrameBlockLayout::EventNameOffset), (name + "_event").c_str());
    std::strcpy(reinterpret_cast<char*>(block + FrameBlockLayout::MutexNameOffset), (name + "_mutex").c_str());
}

} // namespace

void fuzzFrameBlockInput(const uint8_t* data, size_t size)
{
    static BlockParts parts;
    ipc::SharedMemory block;
    if (!block.create(parts.name, size ? size : 1))
        return;
    std::memcpy(block.data(), data, size);
    // The size test comes first, so an empty input never has its first byte read.
    if (size >= ipc::FrameBlockLayout::PixelOffset && (data[0] & 1))
        writeNames(block.data(), parts.name);
    // Set again for each input, as the event outlives the block and an earlier wait may have taken
    // its signal.
    parts.event.set();

    ipc::FrameBlockReader reader(parts.name);
    if (reader.open()) {
        reader.state();
        reader.interval();
        reader.waitForFrame(0);
        ipc::FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        reader.readFrame(bitmap, pixels, 0);
    }
    block.close();
    ipc::SharedMemory::remove(parts.name);
}

#pragma once

namespace ipc {

// Tells whether anybody changed an open file by a system call since the last look:
// cut it short, grew it, or wrote into it. What goes through a mapping of the file
// is not seen. A cut grown back to the same size leaves the size as it was, and
// zeros where it cut; only a watch shows it.
class ChangeWatch {
public:
    ChangeWatch() = default;
    ~ChangeWatch();

    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Watches the file open at fd from now on. False when the system gives no
    // watch (too many of this user's); every look then says changed.
    bool watch(int fd);
    void stop();
    // Whether the file changed since the last look or the start of the watch.
    bool changedSinceLastLook();

private:
    int inotify_ = -1;
};

} // namespace ipc

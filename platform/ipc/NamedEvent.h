#pragma once

#include <semaphore.h>
#include <string>

namespace ipc {

// An auto-reset event that other processes find by name, over a named semaphore:
// set leaves it signalled (posting only when it is not signalled already), and a
// successful wait resets it. Like shared memory, only an event of this user with
// mode 0600 is opened.
class NamedEvent {
public:
    NamedEvent() = default;
    ~NamedEvent();

    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    // Creates the event not signalled; fails when the name exists.
    bool create(const std::string& name);
    bool open(const std::string& name);
    void close();
    // True also when there was none; false, with error set when given, for an
    // event of another user.
    static bool remove(const std::string& name, std::string* error = nullptr);

    bool isOpen() const { return sem_ != nullptr; }
    void set();
    // Waits at most timeoutMs for the event; true when it was signalled.
    bool wait(int timeoutMs);
    const std::string& errorString() const { return error_; }

private:
    bool openWith(const std::string& name, int flags);

    sem_t* sem_ = nullptr;
    std::string error_;
};

} // namespace ipc

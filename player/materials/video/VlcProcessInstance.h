#pragma once

struct libvlc_instance_t;

// The libvlc instance the player holds from its start to its exit. Nothing plays
// in it: each video makes an instance of its own. libvlc loads its plugins with
// its first instance and unloads them with its last, so while this one lives a
// video's start and stop on the engine's thread load and unload none of them.
class VlcProcessInstance {
public:
    VlcProcessInstance();
    ~VlcProcessInstance();
    VlcProcessInstance(const VlcProcessInstance&) = delete;
    VlcProcessInstance& operator=(const VlcProcessInstance&) = delete;

    // False when libvlc could not be set up.
    bool isValid() const { return instance_ != nullptr; }

private:
    libvlc_instance_t* instance_ = nullptr;
};
